/*
 * Plays the life of an account's backup through the game's own calls, on both database backends: a
 * device stores the account and its levels, a device applies to take them over, and after a
 * decision the import is finished or cancelled. While one device's backup goes on it holds the
 * account, and another is told to wait. The tests step the fixture's clock, `now`, to pass such
 * time limits without sleeping, and take decisions on applications directly in the database
 * instead of through a call.
 */
#include "server/BackupTest.h"

#include <latch>
#include <thread>

#include "server/Limits.h"
#include "server/Review.h"

namespace {

using BackupFlowTest = BackupTest;
RUN_ON_BOTH_BACKENDS(BackupFlowTest);

TEST_P(BackupFlowTest, BacksUpAndImportsOntoAnotherDeviceAfterReview) {
    const Player onPhone = Register("brannoc", "phone-a");
    const json none = Ok("velunderAccount/listBackup", As(onPhone, {}));
    EXPECT_EQ(none.value("status", 0), -2);
    EXPECT_EQ(none.value("id", -1), 0);

    const int bid = BackUp(onPhone, {{1, 7}, {3, 9}});
    const json listed = Ok("velunderAccount/listBackup", As(onPhone, {}));
    EXPECT_EQ(listed["id"], bid);
    EXPECT_EQ(listed["status"], 0);
    EXPECT_EQ(listed["goldNum"], 120);
    EXPECT_EQ(listed["version"], 20230831);
    EXPECT_EQ(listed["phoneId"], "phone-a");
    EXPECT_EQ(listed["backupDate"], "2027-01-15 08:00");
    EXPECT_EQ(listed["backupInfoList"], json::parse(R"([{"level":1,"dayNum":7,"attackLevel":2},
                                                        {"level":3,"dayNum":9,"attackLevel":2}])"));
    // A later backup keeps its id and the levels that it does not send again.
    EXPECT_EQ(BackUp(onPhone, {{3, 10}}), bid);
    // Level 3 is overwritten and level 1 kept, which makes two; the day 10 shows up in the import
    // below.
    EXPECT_EQ(Ok("velunderAccount/listBackup", As(onPhone, {}))["backupInfoList"].size(), 2u);

    const Player onTablet = SignIn(onPhone, "phone-b");
    ExpectRefused("velunderAccount/backupImportNew", ImportFields(onTablet, bid), "YouAreNot");
    Apply(onTablet, 1);
    EXPECT_EQ(Ok("velunderAccount/listBackup", As(onTablet, {}))["status"], 1);
    ExpectRefused("velunderAccount/backupApply", ApplyFields(onTablet, 3), "Hour48Limit");
    // The phone is shut out by the open application and not by the tablet's sign-in: elsewhere
    // both devices may back up after the same sign-in.
    ExpectRefused("velunderAccount/backupMain", MainFields(onPhone), "YouAreNot");

    ApproveLatest();
    const json approved = Ok("velunderAccount/listBackup", As(onTablet, {}));
    EXPECT_EQ(approved["status"], 2);
    EXPECT_EQ(approved["phoneId"], "phone-b");
    ExpectRefused("velunderAccount/backupImportNew", ImportFields(onPhone, bid), "YouAreNot");
    // The right device is still refused when its version, here 20230101, is below the 20230831
    // that the backup was made with.
    ExpectRefused("velunderAccount/backupImportNew", ImportFields(onTablet, bid, 20230101), "UpdateGame");

    const json imported = Ok("velunderAccount/backupImportNew", ImportFields(onTablet, bid));
    EXPECT_EQ(imported["bid"], bid);
    EXPECT_EQ(imported["goldNum"], 120);
    EXPECT_EQ(imported["shopThing"], "Bag:1|Axe:2");
    ASSERT_EQ(imported["levelInfos"].size(), 2u);
    const json& level3 = imported["levelInfos"][1];
    EXPECT_EQ(level3["level"], 3);
    EXPECT_EQ(level3["dayNum"], 10);
    EXPECT_EQ(level3["extraInt"], 132);
    EXPECT_EQ(level3["extraStr"], "雾 <b>");
    EXPECT_EQ(level3["beBuyMap"], 1);
    // The value goes in as bePassTask and comes out as buPassTask, so the two names must not be
    // made alike.
    EXPECT_EQ(level3["buPassTask"], 3);
    EXPECT_FALSE(level3.contains("bePassTask"));
    EXPECT_EQ(level3["playerPrefs"], "level_status_3@2|PlayerTool_3@axe");
    EXPECT_EQ(level3["sqliteBuild"], LevelRows("build", 3));
    EXPECT_EQ(level3["sqliteOnlineRole"], json::parse(R"([{"uid":9,"level":3,"roleType":1,"healthData":"h",
        "toolData":"t","handWupingData":"w","clothesData":"c","position":"1.5,0,2"}])"));

    // Finishing closes the import but keeps the backup, now under the tablet's ids; with the
    // approval used up, a second finish is refused.
    Ok("velunderAccount/finishImport", As(onTablet, {{"bid", std::to_string(bid)}}));
    const json finished = Ok("velunderAccount/listBackup", As(onTablet, {}));
    EXPECT_EQ(finished["status"], 0);
    EXPECT_EQ(finished["gameUserId"], "guest-phone-b");
    EXPECT_EQ(finished["phoneId"], "phone-b");
    ExpectRefused("velunderAccount/finishImport", As(onTablet, {{"bid", std::to_string(bid)}}), "YouAreNot");
}

TEST_P(BackupFlowTest, TwoDevicesThatBackUpAtOnceLeaveOneDevicesWholeBackup) {
    const Player phone = Register("brannoc", "phone-a");
    const Player tablet = SignIn(phone, "phone-b");
    // The days run over 100 to 111 for the phone and 200 to 211 for the tablet, so a level left by
    // the other device or by an earlier round cannot pass for one of the winner's. Twelve is also
    // the highest level that the server takes.
    constexpr int kRounds = 12, kLevels = 12;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // Each device marks its level records with a day of its own.
        const std::pair<const Player*, int> devices[] = {{&phone, 100 + round}, {&tablet, 200 + round}};
        // Each thread writes just its own element, and the block below joins both before these are
        // read, so no lock is needed.
        std::string refusals[2];
        std::latch start(2);
        {
            std::vector<std::jthread> racers;
            for (int i = 0; i < 2; ++i) {
                racers.emplace_back([&, i] {
                    const auto& [player, day] = devices[i];
                    server::testing::Client device(settings.publicUrl);
                    start.arrive_and_wait();
                    const json main = device.Post("velunderAccount/backupMain", MainFields(*player));
                    refusals[i] = main.value("msg", "");
                    if (main.value("code", 0) != 200) return;
                    for (int level = 1; level <= kLevels; ++level) {
                        device.Post("velunderAccount/backupDetail",
                                    LevelFields(*player, main["data"].get<int>(), level, day));
                    }
                });
            }
        }
        // The one that came second was told to wait a moment.
        EXPECT_THAT(refusals, ::testing::UnorderedElementsAre("", "WaitSomeTimeFive"));
        const json stored = Ok("velunderAccount/listBackup", As(phone, {}));
        const auto& [winner, day] = devices[stored["phoneId"] == tablet.phoneId ? 1 : 0];
        EXPECT_EQ(refusals[winner == &phone ? 0 : 1], "");
        ASSERT_EQ(stored["backupInfoList"].size(), size_t{kLevels});
        for (const json& level : stored["backupInfoList"]) EXPECT_EQ(level["dayNum"], day) << level.dump();
        // Past the winner's backup, and the moment after it in which the winner would hold the account not at all.
        now += 2 * server::limits::kBackupIdle;
    }
}

TEST_P(BackupFlowTest, TheLevelsOfABackupThatAnotherDeviceOvertookAreRefused) {
    const Player phone = Register("brannoc", "phone-a");
    const Player tablet = SignIn(phone, "phone-b");
    const int bid = BackUp(phone, {{1, 7}});
    ExpectRefused("velunderAccount/backupMain", MainFields(tablet), "WaitSomeTimeFive");
    now += server::limits::kBackupIdle;
    EXPECT_EQ(BackUp(tablet, {{2, 30}}), bid);
    // Both devices got the same backup id, so the id cannot tell that the phone lost its turn;
    // taking its level would mix two devices' games.
    ExpectRefused("velunderAccount/backupDetail", LevelFields(phone, bid, 3, 8), "WaitSomeTimeFive");
    // The same device goes on at once.
    BackUp(tablet, {{3, 31}});
}

TEST_P(BackupFlowTest, AnotherDeviceBacksUpASecondAfterASuccess) {
    const Player phone = Register("brannoc", "phone-a");
    const Player tablet = SignIn(phone, "phone-b");
    BackUp(phone, {{1, 7}, {3, 9}});
    // Another device's look at the list does not end the phone's backup.
    Ok("velunderAccount/listBackup", As(tablet, {}));
    ExpectRefused("velunderAccount/backupMain", MainFields(tablet), "WaitSomeTimeFive");
    // With "Success!" the phone asks for the list.
    Ok("velunderAccount/listBackup", As(phone, {}));
    // The phone's look at the list ended its hold, so one second is enough, where otherwise the
    // tablet would wait out kBackupIdle.
    now += 1;
    const int bid = BackUp(tablet, {{2, 30}});
    ExpectRefused("velunderAccount/backupMain", MainFields(phone), "WaitSomeTimeFive");
    ExpectRefused("velunderAccount/backupDetail", LevelFields(phone, bid, 3, 10), "WaitSomeTimeFive");
}

TEST_P(BackupFlowTest, ABackupHoldsTheAccountTenSecondsAfterItsLastLevelAndHalfAMinuteAtMost) {
    enum Record { kAccount, kLevel };
    // What the phone sends after its account record, at seconds from it, and when the tablet's backup gets in.
    struct Case {
        const char* name;
        std::vector<std::pair<int, Record>> sends;
        int freeAt;
    };
    // The last level at 2 and ten seconds more give 12. Account records do not extend the hold, so
    // the level at 0 gives 10. Levels every five seconds would stretch it to 40, but half a minute
    // from the start ends it at 30.
    const Case cases[] = {
        {"dies after three levels", {{0, kLevel}, {1, kLevel}, {2, kLevel}}, 12},
        {"sends its account record again and again", {{0, kLevel}, {4, kAccount}, {8, kAccount}, {10, kAccount}}, 10},
        {"sends a level again and again",
         {{0, kLevel}, {5, kLevel}, {10, kLevel}, {15, kLevel}, {20, kLevel}, {25, kLevel}, {30, kLevel}},
         30},
    };
    int account = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new account for each case, so that a hold left by the case before does not count.
        const Player phone = Register("brannoc" + std::to_string(++account), "phone-a");
        const Player tablet = SignIn(phone, "phone-b");
        const std::int64_t start = now;
        const int bid = Ok("velunderAccount/backupMain", MainFields(phone)).get<int>();
        int level = 0;
        for (int second = 0; second <= test.freeAt; ++second) {
            now = start + second;
            for (const auto& [at, record] : test.sends) {
                if (at != second) continue;
                if (record == kAccount) {
                    Ok("velunderAccount/backupMain", MainFields(phone));
                } else {
                    // Counts through the levels from 1 and wraps after 12, as 13 would be refused
                    // for its number.
                    Ok("velunderAccount/backupDetail", LevelFields(phone, bid, level++ % 12 + 1, 7));
                }
            }
            // One second before the hold should end the tablet is still refused, which makes the
            // limit exact: in the first case at 11 no, at 12 yes.
            if (second == test.freeAt - 1) {
                ExpectRefused("velunderAccount/backupMain", MainFields(tablet), "WaitSomeTimeFive");
            }
        }
        // What the phone sends in the second freeAt goes out before this, and even so does not
        // renew its hold: in the last case the level at 30 comes first and the tablet still gets
        // in.
        BackUp(tablet, {{1, 30}});
    }
}

TEST_P(BackupFlowTest, ARejectionShowsItsReasonAndACancelLeavesTheBackupAsItWas) {
    const Player player = Register("brannoc", "phone-a");
    const int bid = BackUp(player, {{1, 7}});
    Apply(player, 3);
    {
        // Rejects the one pending application directly; without the Commit the rejection would not
        // last beyond this block.
        server::Transaction transaction(Db());
        ASSERT_TRUE(server::Reject(Db(), server::PendingApplications(Db()).at(0).id, "Not the same player"));
        transaction.Commit();
    }
    const json rejected = Ok("velunderAccount/listBackup", As(player, {}));
    EXPECT_EQ(rejected["status"], -1);
    EXPECT_EQ(rejected["reason"], "Not the same player");

    // An application too soon after another gets Hour48Limit; exactly 48 hours later the next is
    // taken.
    now += 48 * 3600;
    Apply(player, 2);
    ApproveLatest();
    Ok("velunderAccount/backupImportCancel", As(player, {{"bid", std::to_string(bid)}}));
    const json cancelled = Ok("velunderAccount/listBackup", As(player, {}));
    EXPECT_EQ(cancelled["status"], 0);
    EXPECT_EQ(cancelled["gameUserId"], "");
    EXPECT_EQ(cancelled["backupInfoList"].size(), 1u);
}

TEST_P(BackupFlowTest, ApprovesAtOnceOnAServerOfOnesOwn) {
    settings.autoApprove = true;
    // The setting is changed first, so that the server which starts here runs with it.
    Restart();
    const Player player = Register("brannoc", "phone-a");
    BackUp(player, {{1, 7}});
    Apply(SignIn(player, "phone-b"), 1);
    const json approved = Ok("velunderAccount/listBackup", As(player, {}));
    EXPECT_EQ(approved["status"], 2);
    EXPECT_EQ(approved["phoneId"], "phone-b");
}

TEST_P(BackupFlowTest, RefusesLevelRecordsThatDoNotFit) {
    const Player player = Register("brannoc");
    const int bid = BackUp(player, {});
    // Each case changes one field of an otherwise fitting record of level 3. The numbers 0 and 13
    // lie just outside the levels 1 to 12, 99999999999 is beyond 32 bits, the byte 0xff does not
    // occur in UTF-8, and a row of level 4 contradicts the record's own level.
    const std::pair<const char*, std::string> cases[] = {
        {"level", "0"},
        {"level", "13"},
        {"dayNum", "seven"},
        {"dayNum", "99999999999"},
        {"beBuyMap", "2"},
        {"playerPrefs", std::string(100'000, 'p')},
        {"sqliteBuild", "Fire,1,2\xff"},
        {"sqliteOnline", R"({"target":[{"uid":"nine"}]})"},
        {"sqliteOnline", R"({"target":[{"level":4}]})"},
        {"sqliteOnline", R"({"target":[[[[[[[[1]]]]]]]]})"},
        {"sqliteOnline", "{not json"},
    };
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        ExpectRefused("velunderAccount/backupDetail", With(LevelFields(player, bid, 3, 9), name, value), "ParamError");
    }
}

}  // namespace
