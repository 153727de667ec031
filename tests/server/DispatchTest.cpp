/*
 * Checks what a dispatch answers when its workers, its memory budget or its hashing threads have
 * room or are full. A test builds a rig with the limits it wants and sends a request; the reply
 * comes back through the rig's io_context, which runs on the test's own thread. Refusals for lack
 * of room or for too long a wait close the connection, whereas a sign-in that finds the hashing
 * threads full leaves it open.
 */
#include <chrono>
#include <future>
#include <memory>
#include <optional>

#include <boost/asio/io_context.hpp>
#include <boost/asio/strand.hpp>
#include <gtest/gtest.h>

#include "server/Database.h"
#include "server/Dispatch.h"
#include "server/Mailer.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using server::HttpReply;
using server::HttpRequest;

/// The service over a fresh SQLite file, and one listener's workers, threads that hash and budget around a dispatch.
class DispatchTest : public ::testing::Test {
protected:
    struct Rig {
        Rig(server::Service& service, size_t budgetBytes, size_t waiting, std::chrono::steady_clock::duration longest)
            : budget(budgetBytes, [] {}), work(1, waiting, longest), dispatch(service, budget, work, passwords, io) {}
        // Both pools are joined before any member goes, since their tasks may still use the
        // dispatch, which is destroyed first as the last declared.
        ~Rig() {
            work.Join();
            passwords.Join();
        }

        /// The reply and whether its connection may stay open; none while it is still worked on.
        struct Outcome {
            std::optional<HttpReply> reply;
            bool keepOpen = false;
        };
        /// Sends `request` from the connection's strand, and runs that until it is answered.
        Outcome Send(HttpRequest request) {
            // Shared with the callback, so that a late answer still has somewhere to write after
            // Send has returned.
            auto outcome = std::make_shared<Outcome>();
            dispatch.Send(std::move(request), held, strand, [outcome](HttpReply reply, bool keepOpen) {
                *outcome = {std::move(reply), keepOpen};
            });
            // An io_context that ran out of work stays stopped, and without this a second Send
            // would return from run at once.
            io.restart();
            io.run();
            return *outcome;
        }

        server::MemoryBudget budget;
        server::MemoryBudget::Share held{budget};
        boost::asio::io_context io;
        boost::asio::any_io_executor strand = boost::asio::make_strand(io);
        server::WorkQueue work;
        server::PasswordPool passwords{1, 0};
        server::Dispatch dispatch;
    };

    DispatchTest() {
        settings.dataFolder = folder.Path().string();
        database = server::OpenSqlite(settings.SqliteFile());
        database->CreateSchema();
        mailer = std::make_unique<server::Mailer>(settings);
        service = std::make_unique<server::Service>(settings, *database, *mailer);
    }

    static HttpRequest Unknown() {
        return {.method = "POST", .path = "/PellwickService/nowhere", .address = "10.0.0.1"};
    }
    static std::string NotReady() { return server::Service::NotReady().body; }

    // Declared first and so destroyed last, after the database in it is closed.
    TempFolder folder;
    server::Settings settings;
    std::unique_ptr<server::Database> database;
    std::unique_ptr<server::Mailer> mailer;
    std::unique_ptr<server::Service> service;
};

TEST_F(DispatchTest, AWorkerAnswersWhatFitsAndWhatFindsNoRoomOrWaitedTooLongOrFindsTheWorkersFullIsNotReady) {
    {
        Rig rig(*service, 1 << 20, 4, 8s);
        const auto answered = rig.Send(Unknown());
        ASSERT_TRUE(answered.reply);
        EXPECT_NE(answered.reply->body.find("Not found"), std::string::npos) << answered.reply->body;
        EXPECT_TRUE(answered.keepOpen);
        // The connection's share holds the reply until it is written.
        EXPECT_EQ(rig.held.Held(), answered.reply->body.size());
    }
    struct Case {
        const char* what;
        size_t budgetBytes, waiting;
        std::chrono::steady_clock::duration longest;
    };
    // The Not found reply is longer than 16 bytes, a limit of -1ns is exceeded by any wait, and 0
    // leaves no place to wait.
    const Case cases[] = {
        {"a reply over the budget", 16, 4, 8s},
        {"waited longer than the game does", 1 << 20, 4, -1ns},
        {"no room to wait", 1 << 20, 0, 8s},
    };
    for (const Case& one : cases) {
        Rig rig(*service, one.budgetBytes, one.waiting, one.longest);
        const auto refused = rig.Send(Unknown());
        ASSERT_TRUE(refused.reply) << one.what;
        EXPECT_EQ(refused.reply->body, NotReady()) << one.what;
        EXPECT_FALSE(refused.keepOpen) << one.what;
    }
}

TEST_F(DispatchTest, ASignInFindsTheThreadsThatHashFullAndIsToldAtOnceToWaitOnAConnectionThatStaysOpen) {
    Rig rig(*service, 1 << 20, 4, 8s);
    // Declared after the rig, so on an early return the promise goes first, which wakes the task
    // before the rig joins its thread.
    std::promise<void> release;
    ASSERT_TRUE(rig.passwords.TryPost([hold = release.get_future().share()] { hold.wait(); }));
    const auto told =
        rig.Send({.method = "POST", .path = "/PellwickService/velunderAccount/login", .address = "10.0.0.1"});
    // Released only after Send has returned, which shows that the answer did not wait for the
    // hashing thread.
    release.set_value();
    ASSERT_TRUE(told.reply);
    EXPECT_NE(told.reply->body.find("WaitSomeTimeFive"), std::string::npos) << told.reply->body;
    EXPECT_TRUE(told.keepOpen);
}

}  // namespace
