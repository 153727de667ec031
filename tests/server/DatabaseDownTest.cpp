#include "server/ServerTest.h"
#include "server/testing/TempPostgres.h"

namespace {

/// A server whose database goes down: a SQLite file that does not open, or a PostgreSQL of its own that stops.
class DatabaseDownTest : public ServerTest {
protected:
    void ServeFrom(std::unique_ptr<server::Database> storage) {
        client.reset();
        listener.reset();
        other = std::move(storage);
        service = std::make_unique<server::Service>(settings, *other, *mailer, [this] { return now.load(); });
        settings.publicUrl.clear();
        listener = std::make_unique<server::Listener>(settings, *service);
        listener->Start();
        client = std::make_unique<server::testing::Client>(settings.publicUrl);
    }

    std::optional<server::testing::TempPostgres> postgres;
    std::unique_ptr<server::Database> other;
};
RUN_ON_BOTH_BACKENDS(DatabaseDownTest);

TEST_P(DatabaseDownTest, TheGameIsToldOfMaintenance) {
    if (GetParam() == Backend::kSqlite) {
        ServeFrom(server::OpenSqlite((folder.Path() / "unmounted" / "velunder-server.db").string()));
    } else {
        postgres.emplace();
        auto storage = server::OpenPostgres(postgres->NewDatabase());
        storage->CreateSchema();
        ServeFrom(std::move(storage));
        Register("brannoc");
        postgres.reset();
    }
    // On a connection that broke, then on none.
    for (int i = 0; i < 2; ++i) {
        const json reply =
            Post("velunderAccount/login", {{"userName", "brannoc"}, {"passWord", "pass-word"}, {"phoneId", "p"}});
        EXPECT_EQ(reply.value("msg", ""), "ServiceNotReady") << reply.dump();
    }
}

}  // namespace
