/*
 * Checks how memory is shared out between requests, first on the budget alone and then through a
 * server with a tiny one. A share grows and shrinks by Resize(), which either fits the new size
 * into the total or refuses and leaves the share as it was. Large shares stop at three quarters of
 * the total, so that small ones still find room. The server tests spend the budget with padded
 * bodies, replies and an unfinished upload, and check that service resumes afterwards.
 */
#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "server/BackupTest.h"
#include "server/MemoryBudget.h"

namespace {

using namespace std::chrono_literals;
using server::MemoryBudget;
constexpr size_t kKiB = 1 << 10, kMiB = 1 << 20;

TEST(MemoryBudget, SharesFitUpToTheTotalAndALargeOneOnlyWithinItsPart) {
    MemoryBudget budget(4 * kMiB, [] {});
    MemoryBudget::Share large(budget), more(budget);
    // Exactly three quarters of the 4 MiB, which is still allowed for a large share.
    EXPECT_TRUE(large.Resize(3 * kMiB));
    // Past three quarters a large share is refused, and holds what it held.
    EXPECT_FALSE(more.Resize(MemoryBudget::kSmallShare + 1));
    EXPECT_EQ(more.Held(), 0u);
    // The rest is the small requests' and replies'.
    std::vector<std::unique_ptr<MemoryBudget::Share>> small;
    // Four small shares fill the remaining quarter to the byte, so the total itself can be used
    // up.
    for (int i = 0; i < 4; ++i) {
        small.push_back(std::make_unique<MemoryBudget::Share>(budget));
        EXPECT_TRUE(small.back()->Resize(MemoryBudget::kSmallShare)) << i;
    }
    EXPECT_EQ(budget.Used(), 4 * kMiB);
    EXPECT_FALSE(more.Resize(1));
    // Shrinking always fits, and makes room.
    EXPECT_TRUE(large.Resize(kMiB));
    // Now 1 MiB is held by `large`, 1 by the four small shares and 1 by `more`: 3 MiB, again
    // exactly three quarters. One byte more is refused, and `more` keeps its 1 MiB.
    EXPECT_TRUE(more.Resize(kMiB));
    EXPECT_FALSE(more.Resize(kMiB + 1));
    EXPECT_EQ(budget.Used(), 3 * kMiB);
}

TEST(MemoryBudget, AShareGivesBackWhatItHeldWhenItEnds) {
    MemoryBudget budget(kMiB, [] {});
    {
        MemoryBudget::Share share(budget);
        ASSERT_TRUE(share.Resize(100 * kKiB));
        EXPECT_EQ(budget.Used(), 100 * kKiB);
    }
    EXPECT_EQ(budget.Used(), 0u);
}

TEST(MemoryBudget, TheHeapIsGivenBackOnceABurstIsOverAndNotForSmallUpsAndDowns) {
    int givenBack = 0;
    MemoryBudget budget(32 * kMiB, [&] { ++givenBack; });
    MemoryBudget::Share share(budget);
    // Ten times up to 2 of 32 MiB and back to nothing does not count as a burst.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(share.Resize(2 * kMiB));
        ASSERT_TRUE(share.Resize(0));
    }
    EXPECT_EQ(givenBack, 0);
    ASSERT_TRUE(share.Resize(20 * kMiB));
    // After the peak of 20 MiB, falling to 2 MiB is not yet low enough; falling to 1 MiB calls the
    // callback, and falling further does not call it again.
    ASSERT_TRUE(share.Resize(2 * kMiB));
    EXPECT_EQ(givenBack, 0);
    ASSERT_TRUE(share.Resize(kMiB));
    EXPECT_EQ(givenBack, 1);
    ASSERT_TRUE(share.Resize(0));
    EXPECT_EQ(givenBack, 1);
}

/// A server whose budget is small enough for a test to spend it.
class MemoryBudgetServerTest : public BackupTest {
protected:
    void SetUp() override {
        BackupTest::SetUp();
        // Takes effect with the restart, as the base class has already started a server.
        settings.memoryBudgetMb = 1;
        Restart();
    }

    static Fields WithBuild(Fields fields, size_t bytes) {
        return With(std::move(fields), "sqliteBuild", std::string(bytes, 'b'));
    }
};
RUN_ON_BOTH_BACKENDS(MemoryBudgetServerTest);

TEST_P(MemoryBudgetServerTest, ABodyThatFindsNoRoomIsAnsweredNotReadyAndTheNextIsServed) {
    const Player player = Register("brannoc");
    const int bid = BackUp(player, {});
    // 900 KiB is more than three quarters of the budget and 500 KiB is less. That the smaller one
    // fits right afterwards shows that the refused body left nothing reserved.
    ExpectRefused("velunderAccount/backupDetail", WithBuild(LevelFields(player, bid, 1, 9), 900 * kKiB),
                  "ServiceNotReady");
    Ok("velunderAccount/backupDetail", WithBuild(LevelFields(player, bid, 1, 9), 500 * kKiB));
    Ok("velunderAccount/backupDetail", LevelFields(player, bid, 2, 9));
}

TEST_P(MemoryBudgetServerTest, AReplyCountsAgainstTheBudgetToo) {
    const Player player = Register("brannoc");
    const int bid = BackUp(player, {});
    // Each upload fits by itself, but an import of both levels needs about 1000 KiB, more than a
    // large share may take.
    for (const int level : {1, 2}) {
        Ok("velunderAccount/backupDetail", WithBuild(LevelFields(player, bid, level, 9), 500 * kKiB));
    }
    Apply(player, 3);
    ApproveLatest();
    ExpectRefused("velunderAccount/backupImportNew", ImportFields(player, bid), "ServiceNotReady");

    // The refusal did not use up the approval: with twice the budget, and after a restart, the
    // same import goes through.
    settings.memoryBudgetMb = 2;
    Restart();
    EXPECT_EQ(Ok("velunderAccount/backupImportNew", ImportFields(player, bid))["levelInfos"].size(), 2u);
}

TEST_P(MemoryBudgetServerTest, AnImportFindsRoomForItsWorkBeforeItIsWorkedOn) {
    const Player player = Register("brannoc");
    const int bid = BackUp(player, {{1, 9}});
    Apply(player, 3);
    ApproveLatest();
    {
        // A large body that has not come whole leaves too little of the budget for an import's work, though its reply
        // is small.
        RawConnection unfinished("127.0.0.2", listener->Port());
        const std::string body = "sqliteBuild=" + std::string(300 * kKiB, 'b');
        // The announced length is one byte more than what is sent, so the server goes on waiting
        // and holds the memory for the body.
        unfinished.Send(
            fmt::format("POST /PellwickService/velunderAccount/backupDetail HTTP/1.1\r\nHost: x\r\n"
                        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                        body.size() + 1, body));
        // Gives the server time to read what was sent; an import asked for sooner might still find
        // room.
        std::this_thread::sleep_for(200ms);
        ExpectRefused("velunderAccount/backupImportNew", ImportFields(player, bid), "ServiceNotReady");
    }
    // Once that body is let go of, the import's work finds its room.
    json reply = json::object();
    // The server notices the closed connection in its own time, so the import is tried for up to
    // 40 times 50 ms, two seconds. `reply` starts as an empty object because value() throws on a
    // null json.
    for (int tries = 0; tries < 40 && reply.value("code", 0) != 200; ++tries) {
        std::this_thread::sleep_for(50ms);
        reply = Post("velunderAccount/backupImportNew", ImportFields(player, bid));
    }
    EXPECT_EQ(reply["data"]["levelInfos"].size(), 1u) << reply.dump();
}

}  // namespace
