/*
 * Starts the server as a process of its own on the fixture's storage and checks what a client, the
 * exit status and the database show afterwards. The tests kill it during uploads, run its review
 * command, and end it with SIGTERM while requests are half sent, queued or trickling in. Since
 * Db() reads the same storage as the process, a test can watch rows appear while the server runs
 * and inspect them once it is gone.
 */
#include <future>

#include "server/BackupTest.h"
#include "server/testing/ServerProcess.h"

namespace {

using namespace std::chrono_literals;
using server::testing::RunServer;
using server::testing::ServerProcess;
using testing::HasSubstr;

class ProcessTest : public BackupTest {
protected:
    // The storage arguments come first in each command line, so that the process opens the
    // database that Db() reads.
    std::vector<std::string> With(std::vector<std::string> more) const {
        std::vector<std::string> arguments = StorageArguments();
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }

    /// A level record of about 1.5 MB, different for every level.
    static Fields LargeLevel(const Player& player, int bid, int level) {
        Fields fields = LevelFields(player, bid, level, 30 + level);
        for (auto& [name, value] : fields) {
            // The field's name and the level go into the text, so a value stored in the wrong
            // column or under another level can't compare equal.
            if (name.starts_with("sqlite") && name != "sqliteOnline") value = Rows(name, level);
        }
        return fields;
    }

    // Port 0 lets the system choose a free port, so the relay can't collide with one already in
    // use.
    std::vector<std::string> WithRelay() const {
        return With({"--relay", "--relay-address", "127.0.0.1", "--relay-port", "0"});
    }
    /// A host's game and its partner's through the relay of `process`.
    void PairThroughRelay(const ServerProcess& process) {
        server::testing::Client game(process.Url());
        const std::string token = RelayToken(game);
        const json pair = game.Post("velunderRelay/allocate", {{"token", token}})["data"];
        EXPECT_EQ(game.Post("velunderRelay/join", {{"token", token}, {"joinCode", pair["joinCode"]}})["code"], 200);
        // The count is over the whole table, so the test must not have made a pair before.
        EXPECT_EQ(RelayPairs(), 1);
    }
    std::int64_t RelayPairs() { return Db().Query("SELECT COUNT(*) FROM relay_allocations").at(0).Int(0); }

    // Builds the same text for the same arguments, which lets a check recreate what was uploaded
    // instead of keeping it. Rows("sqliteFood", 3) begins
    // "sqliteFood,3,0.5,0,0|sqliteFood,3,1.5,0,7|" and stops with the first whole row that reaches
    // 250,000 bytes.
    static std::string Rows(const std::string& table, int level) {
        std::string rows;
        for (int i = 0; rows.size() < 250'000; ++i) rows += fmt::format("{},{},{}.5,0,{}|", table, level, i, i * 7);
        return rows;
    }
};
RUN_ON_BOTH_BACKENDS(ProcessTest);

TEST_P(ProcessTest, AKilledServerLeavesEveryLevelRecordWholeOrAbsent) {
    auto process = std::make_unique<ServerProcess>(StorageArguments());
    server::testing::Client game(process->Url());
    const json added =
        game.Post("velunderAccount/add",
                  {{"userName", "brannoc"}, {"passWord", "pass-word"}, {"nickName", "42"}, {"phoneId", "phone-a"}});
    const Player player{added["data"]["id"].get<int>(), added["data"]["sign"].get<std::string>(), "phone-a"};
    const int bid = game.Post("velunderAccount/backupMain", MainFields(player))["data"].get<int>();

    // The game sends every level at once; the server dies while they arrive.
    std::vector<std::future<bool>> uploads;
    for (int level = 1; level <= 12; ++level) {
        // The level is copied because the loop changes it while the thread runs. The process is
        // captured by reference, so the futures must be collected before the pointer is replaced
        // below.
        uploads.push_back(std::async(std::launch::async, [&, level] {
            server::testing::Client own(process->Url());
            // A reply without a code counts as unconfirmed, like any code other than 200.
            return own.Post("velunderAccount/backupDetail", LargeLevel(player, bid, level)).value("code", 0) == 200;
        }));
    }
    const auto stored = [&] { return Db().Query("SELECT COUNT(*) FROM backup_levels").at(0).Int(0); };
    // Waits for the first committed record, so that the kill comes after one level is stored and,
    // as a rule, while others are still on their way. The number of tries keeps a server that
    // stores nothing from hanging the test.
    for (int tries = 0; tries < 20'000 && stored() == 0; ++tries) std::this_thread::sleep_for(1ms);
    process->Kill();
    std::vector<int> unconfirmed;
    for (int level = 1; level <= 12; ++level) {
        if (!uploads[level - 1].get()) unconfirmed.push_back(level);
    }

    // Looks only at the rows that exist: a missing level is allowed here, a partly written one is
    // not.
    const auto checkStored = [&] {
        for (const server::Row& row :
             Db().Query("SELECT level, sqlite_wuping, sqlite_build, sqlite_food, day_num FROM backup_levels")) {
            const int level = static_cast<int>(row.Int(0));
            EXPECT_EQ(row.Text(1), Rows("sqliteWuping", level)) << level;
            EXPECT_EQ(row.Text(2), Rows("sqliteBuild", level)) << level;
            EXPECT_EQ(row.Text(3), Rows("sqliteFood", level)) << level;
            EXPECT_EQ(row.Int(4), 30 + level);
        }
    };
    // The new process opens the storage as the kill left it, and the records are compared before
    // anything is sent again.
    process = std::make_unique<ServerProcess>(StorageArguments());
    checkStored();

    // The levels whose upload was not confirmed are sent again by the next backup.
    server::testing::Client again(process->Url());
    // The same bid must come back, or the levels sent again would join a different backup from
    // those already stored.
    EXPECT_EQ(again.Post("velunderAccount/backupMain", MainFields(player))["data"], bid);
    for (const int level : unconfirmed) {
        EXPECT_EQ(again.Post("velunderAccount/backupDetail", LargeLevel(player, bid, level))["code"], 200);
    }
    // A level may have been stored although its confirmation was lost. Sending it again must
    // replace the record, not add one, so the count is exactly 12.
    EXPECT_EQ(stored(), 12);
    checkStored();
}

TEST_P(ProcessTest, TheOperatorReviewsApplicationsWithTheCommand) {
    const Player player = Register("brannoc", "phone-a");
    BackUp(player, {{1, 7}});
    const Player onTablet = SignIn(player, "phone-b");
    Apply(onTablet, 4);

    const auto [listed, list] = RunServer(With({"review", "list"}));
    EXPECT_EQ(listed, 0);
    EXPECT_THAT(list, HasSubstr("\"brannoc\""));
    EXPECT_THAT(list, HasSubstr("device phone-b"));
    EXPECT_THAT(list, HasSubstr("reason 4: A new phone?and an old one"));
    // The id is read before the approval, because an approved application is no longer pending.
    const std::string id = std::to_string(server::PendingApplications(Db()).at(0).id);

    EXPECT_EQ(RunServer(With({"review", "approve", id})).first, 0);
    EXPECT_EQ(Ok("velunderAccount/listBackup", As(onTablet, {}))["status"], 2);
    // A second approval of the same id finds nothing to decide, which the command reports through
    // its exit status as well as its text.
    const auto [again, why] = RunServer(With({"review", "approve", id}));
    EXPECT_EQ(again, 1);
    EXPECT_THAT(why, HasSubstr("No such application"));
    EXPECT_THAT(RunServer(With({"review", "list"})).second, HasSubstr("No application waits"));
}

TEST_P(ProcessTest, OnSigtermItFinishesWhatIsUnderWayForgetsItsRelayPairsAndExits) {
    auto process = std::make_unique<ServerProcess>(WithRelay());
    PairThroughRelay(*process);

    // The game's connection stays open, another has sent half a head, and a third half its body.
    RawConnection halfHead("127.0.0.1", process->Port()), halfBody("127.0.0.1", process->Port());
    // The blank line that would end the head is never sent, so this request can't be completed.
    halfHead.Send("POST /PellwickService/velunderOnline/readyOnline HTTP/1.1\r\n");
    const std::string request = FormRequest("velunderOnline/readyOnline", "uid=0&version=20230831");
    // The last 8 bytes, the version's digits 20230831, are held back until the server has been
    // told to stop.
    halfBody.Send(request.substr(0, request.size() - 8));
    // Gives the server time to read both fragments, so that the signal finds the requests begun.
    std::this_thread::sleep_for(200ms);

    const auto signalled = std::chrono::steady_clock::now();
    // Terminate returns the exit status and so has to wait for the end; on a thread of its own it
    // leaves the test free to send the rest of the body.
    auto stopped = std::async(std::launch::async, [&] { return process->Terminate(); });
    std::this_thread::sleep_for(500ms);
    halfBody.Send(request.substr(request.size() - 8));
    EXPECT_THAT(halfBody.ReadAll(3s), HasSubstr("\"code\":200"));
    EXPECT_EQ(stopped.get(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, 3s);
    halfHead.ReadAll(1s);
    EXPECT_TRUE(halfHead.Closed());
    // The relay's pairs end with it: a host's next keep-alive elsewhere learns that its game is broken.
    EXPECT_EQ(RelayPairs(), 0);
}

TEST_P(ProcessTest, OnSigtermItAnswersTheRequestsThatHaveArrivedOnEveryConnection) {
    // Each connection sends its requests one after another without waiting, and the only worker takes them in turn:
    // fewer connections than requests may wait for it.
    constexpr int kConnections = 4, kEach = 100;
    ServerProcess process(With({"--threads", "1"}));
    std::vector<std::unique_ptr<RawConnection>> players;
    // Keep-alive is needed here: the connection has to stay open after a reply for the next of its
    // 100 requests.
    const std::string ready = FormRequest("velunderOnline/readyOnline", "uid=0&version=20230831", kKeepAlive);
    std::string requests;
    for (int i = 0; i < kEach; ++i) requests += ready;
    for (int i = 0; i < kConnections; ++i) {
        players.push_back(std::make_unique<RawConnection>(fmt::format("127.0.0.{}", 10 + i).c_str(), process.Port()));
    }
    // The 400 requests are handed over before the signal is sent, so each of them is owed a reply.
    for (auto& player : players) player->Send(requests);
    auto stopped = std::async(std::launch::async, [&] { return process.Terminate(); });

    for (int i = 0; i < kConnections; ++i) {
        const std::string replies = players[i]->ReadAll(5s);
        int answered = 0;
        // Replies arrive as one run of text, so they are counted by their success code; a refusal
        // would leave the count below 100.
        for (size_t at = replies.find("\"code\":200"); at != replies.npos; at = replies.find("\"code\":200", at + 1)) {
            ++answered;
        }
        EXPECT_EQ(answered, kEach) << "connection " << i;
    }
    EXPECT_EQ(stopped.get(), 0);
}

TEST_P(ProcessTest, OnSigtermABodyThatTricklesIsClosedAndTheServerEndsWithinSecondsAndForgetsItsRelayPairs) {
    ServerProcess process(WithRelay());
    PairThroughRelay(process);
    RawConnection slow("127.0.0.1", process.Port());
    const std::string request = FormRequest("velunderOnline/readyOnline", std::string(4000, 'x'));
    // Only the head goes out here, announcing a body of 4000 bytes that the thread below feeds in
    // singly.
    slow.Send(request.substr(0, request.size() - 4000));
    // At one byte per wait of up to 300 ms the body would need about 4000 * 0.3 s = 20 minutes, so
    // the server can't end in time by waiting for it. Being declared after the connection, the
    // thread is stopped and joined before the connection is destroyed.
    std::jthread trickle([&](std::stop_token stop) {
        while (!stop.stop_requested() && !slow.Closed(300ms)) slow.Send("x");
    });
    std::this_thread::sleep_for(1s);

    const auto signalled = std::chrono::steady_clock::now();
    EXPECT_EQ(process.Terminate(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, 4s);
    EXPECT_EQ(RelayPairs(), 0);
}

TEST_P(ProcessTest, ServesPlainHttpOnlyOnLoopback) {
    const auto [status, output] = RunServer(With({"--address", "0.0.0.0", "--port", "0"}));
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, HasSubstr("loopback"));
}

}  // namespace
