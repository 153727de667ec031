/*
 * Drives the backup board through the real menu while a loopback server plays the account service.
 * A test launches the game, then OpenBoard stores the sign-in and the level's progress, sets the
 * server's reply and taps its way from Home to the board. After that the tests tap the board's
 * buttons and compare the text shown and the number of requests the server has counted. The count
 * is what tells a refusal made on the device from one that went through the server.
 */
#include <functional>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "account/AccountUtil.h"
#include "account/LoopbackServer.h"
#include "account/RankingUtil.h"
#include "core/GameData.h"
#include "core/tables/Releases.h"
#include "persistence/PrefsUtil.h"
#include "support/MenuTest.h"

namespace {

using namespace std::chrono_literals;

constexpr int kAccount = 9;

/// The backup board before a server that answers every call with one record of the account's backup.
class BackupBoardTest : public MenuTest {
protected:
    BackupBoardTest() { options.server = server.Address(); }

    // The parts of the server's record that the cases vary. Left alone, it is a normal backup by
    // the current version, with no ids and no levels.
    struct Record {
        int status = MyBackupInfo::kNormal;
        std::string phoneId;
        std::string gameUserId;
        int version = Constants::VersionCurrent;
        bool listsLevel1 = false;
    };

    /// Signed in on the launched device, where level 1 is at `day`, with the board open on `record`.
    void OpenBoard(const Record& record, int day, int lastBackupUser = 0) {
        // The account, preferences and reply must all be in place before the menu is driven,
        // because the board is opened on them. The wait at the end holds the test back until the
        // record has arrived.
        AccountUtil::SetAccountInfo({kAccount, RankingUtil::Str2HexStr("Brannoc"), "0123456789abcdef"});
        AccountUtil::SetTempUsername("brannoc");
        GameData::accountInfo = AccountUtil::GetAccountInfo();
        PrefsUtil::SetLastBackupUser(lastBackupUser);
        PrefsUtil::SetLevelStatus(1, PrefsUtil::kLevelStarted);
        PrefsUtil::SetGameLevelDay(1, day);
        nlohmann::json data = {{"id", 3},
                               {"goldNum", 0},
                               {"status", record.status},
                               {"version", record.version},
                               {"backupDate", "2026-12-01 10:00"},
                               {"gameUserId", record.gameUserId},
                               {"phoneId", record.phoneId},
                               {"reason", ""},
                               {"bindMail", true},
                               {"backupInfoList", nlohmann::json::array()}};
        if (record.listsLevel1) data["backupInfoList"].push_back({{"level", 1}, {"dayNum", 8}, {"attackLevel", 1}});
        server.ReplyWith({nlohmann::json{{"code", 200}, {"success", true}, {"msg", ""}, {"data", data}}.dump()});
        Play({"scene Home", "until scene Home within 20", "tap AccountBtn", "until visible BackUpObj"});
        WaitFor([] { return GameData::myBackupInfo.has_value(); });
    }

    LoopbackServer server;
};

TEST_F(BackupBoardTest, EachRefusalSaysWhyAndSendsNothing) {
    struct Case {
        const char* why;
        Record record;
        int day, lastBackupUser;
        std::vector<std::string> taps;
        const char* shown;
    };
    const Case cases[] = {
        {"backed up under another account", {}, 6, 7, {"DoBackupBtn"}, "Not yours!"},
        {"no level has lasted five days", {}, 4, 0, {"DoBackupBtn"}, "Need 5 days!"},
        {"a fresh install beside a backup", {.listsLevel1 = true}, 4, 0, {"DoBackupBtn"}, "Apply import?"},
        {"approved for another device",
         {.status = MyBackupInfo::kImportAllowed, .phoneId = "another"},
         6,
         0,
         {"DoImportBtn"},
         "Not match!"},
        {"made by a newer game",
         {.status = MyBackupInfo::kImportAllowed, .phoneId = "", .version = Constants::VersionCurrent + 1},
         6,
         0,
         {"DoImportBtn"},
         "Low version!"},
        {"no reason chosen", {}, 6, 0, {"DoApplyImportBtn", "SubmitApplyBtn"}, "Give your reason..."},
        {"a new device, from the install that made the backup",
         {.gameUserId = "self"},
         6,
         0,
         {"DoApplyImportBtn", "ApplyChangePhoneBtn", "SubmitApplyBtn"},
         "It's not the new one"},
        {"installed again, from the install that made the backup",
         {.gameUserId = "self"},
         6,
         0,
         {"DoApplyImportBtn", "ApplyDeleteGameBtn", "SubmitApplyBtn"},
         "Error Operation!"},
    };
    // Taken as a copy because the ids filled in below can be asked for only after the launch.
    // "self" becomes this install's own user name.
    for (Case each : cases) {
        SCOPED_TRACE(each.why);
        Launch();
        if (each.record.gameUserId == "self") each.record.gameUserId = PrefsUtil::GetGameCenterUserName();
        // An approved record without a phone id gets this device's. Otherwise the case of the
        // newer game could be refused for the wrong device before its version mattered.
        if (each.record.phoneId.empty() && each.record.status >= MyBackupInfo::kImportAllowed)
            each.record.phoneId = AccountUtil::GetPhoneId();
        OpenBoard(each.record, each.day, each.lastBackupUser);
        // Counted after the board is open, so the requests that opened it do not matter.
        const int sent = server.RequestCount();
        for (const std::string& button : each.taps) Play({"tap " + button});
        Play({fmt::format("expect \"{}\"", each.shown)});
        // A request sent by the last tap gets a moment to reach the server; without the pause the
        // counts could match too early.
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(server.RequestCount(), sent);
    }
}

// Day 6 is past the five days that a backup needs, and level 1 is marked as having nothing to back
// up. The wait ends at the second request, and the count is compared again after the message, so a
// level sent in between would show as a third.
TEST_F(BackupBoardTest, ABackupOfUnchangedLevelsEndsOnceTheAccountRecordIsTaken) {
    Launch();
    OpenBoard({}, 6);
    PrefsUtil::SetLevelCanBackup(1, 0);
    server.ReplyWith({R"({"code": 200, "success": true, "msg": "", "data": 5})"});
    const int sent = server.RequestCount();
    Play({"tap DoBackupBtn"});
    WaitFor([&] { return server.RequestCount() == sent + 2; });
    Play({"expect \"Success!\""});
    EXPECT_EQ(server.LastRequest().path, "/PellwickService/velunderAccount/listBackup");
    // The account record, then the record of the backup fetched again; no level was sent.
    EXPECT_EQ(server.RequestCount(), sent + 2);
}

}  // namespace
