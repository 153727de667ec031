#include <thread>

#include "account/AccountUtil.h"
#include "account/GameServer.h"
#include "account/RankingUtil.h"
#include "core/AccountRecordsJson.h"
#include "core/GameData.h"
#include "core/tables/Releases.h"
#include "level/AccountBackup.h"
#include "level/BasePlace.h"
#include "level/PlaceUtil.h"
#include "persistence/Prefs.h"
#include "persistence/PrefsUtil.h"
#include "persistence/SqliteUtil.h"
#include "server/Limits.h"
#include "server/testing/ServerProcess.h"
#include "support/MenuTest.h"

namespace {

using namespace std::chrono_literals;
using Field = std::pair<std::string, std::string>;

constexpr const char* kPassword = "pass word";

/// Two devices with a data folder each, and one real velunder-server that approves every application, unless it is
/// told to wait for its operator.
class CloudBackupTest : public MenuTest {
protected:
    explicit CloudBackupTest(bool autoApprove = true)
        : server(autoApprove ? std::vector<std::string>{"--data-dir", serverData.Path().string(), "--auto-approve"}
                             : std::vector<std::string>{"--data-dir", serverData.Path().string()}) {
        options.server = server.Url();
    }

    /// Starts the game on a device; "a" and "b" are the two. On a damaged one the map of level 3 cannot be read.
    void On(const std::string& device, bool damaged = false) {
        Quit();
        options.dataFolder = (device == "a" ? data : second).Path();
        options.assetFolders = {"tests/fixtures/clearing"};
        if (damaged) options.assetFolders.insert(options.assetFolders.begin(), "tests/fixtures/damaged");
        driver.emplace(options);
        Prefs::SetString("velunder_phone_id", "phone-" + device);
        // Each install names its guest after the second it first asked, with a seeded number: two installs made
        // within one second of a test would be taken for one.
        Prefs::SetString("guest_user", "Guest-" + device);
    }

    template <class T>
    Result<T> Post(std::string_view path, const engine::HttpForm& form) {
        const auto request = GameServer::Post(path, form);
        while (!request.Done()) std::this_thread::sleep_for(1ms);
        return GameServer::Read<T>(request);
    }

    template <class T>
    T Ok(std::string_view path, const engine::HttpForm& form) {
        auto result = Post<T>(path, form);
        if (!result.data) throw std::runtime_error(std::string(path) + ": " + result.error);
        return *result.data;
    }

    void SignIn(bool registering, const std::string& userName = "brannoc") {
        const engine::HttpForm form =
            registering ? engine::HttpForm{{"userName", userName},
                                           {"passWord", kPassword},
                                           {"nickName", RankingUtil::Str2HexStr("Brannoc")},
                                           {"goldNum", "10"},
                                           {"gameUserId", PrefsUtil::GetGameCenterUserName()},
                                           {"phoneId", AccountUtil::GetPhoneId()}}
                        : engine::HttpForm{
                              {"userName", userName}, {"passWord", kPassword}, {"phoneId", AccountUtil::GetPhoneId()}};
        AccountUtil::SetAccountInfo(
            Ok<AccountInfo>(registering ? "velunderAccount/add" : "velunderAccount/login", form));
        GameData::accountInfo = AccountUtil::GetAccountInfo();
    }

    using MenuTest::Play;

    /// A started level as a few days of play leave it.
    static void Play(int level, int day, float meat) {
        if (const auto place = PlaceUtil::LoadPlaceData(level)) {
            try {
                ASSERT_TRUE(PlaceUtil::StoreFirstVisit(level, *place));
            } catch (const std::exception&) {
                // A level whose map cannot be read still has its preferences.
            }
        }
        PrefsUtil::SetLevelStatus(level, PrefsUtil::kLevelStarted);
        PrefsUtil::SetGameLevelDay(level, day);
        PrefsUtil::SetPrefsPlayerInfo(PrefsPlayerInfo::PlayerTool, level, "Shiban:" + std::to_string(day));
        PrefsUtil::SetBigAnimalDay(level, day - 1);
        ASSERT_TRUE(
            SqliteUtil::SaveMyFoodHistory(level, {{day - 1, {.meatFoodValue = meat}}, {day, {.meatFoodValue = 1}}}));
    }

    /// What the device holds of a level.
    static std::string LevelState(int level) {
        return fmt::format("status {} day {} tool {} big {} food {}", PrefsUtil::GetLevelStatus(level),
                           PrefsUtil::GetGameLevelDay(level),
                           PrefsUtil::GetPrefsPlayerInfo(PrefsPlayerInfo::PlayerTool, level).value_or("-"),
                           PrefsUtil::GetBigAnimalDay(level),
                           SqliteUtil::GetLevelBackupFoodHistory(level, PrefsUtil::GetGameLevelDay(level)));
    }

    int BackUp(std::initializer_list<int> levels) {
        const auto main = AccountUtil::GetSubmitBackupMain();
        if (!main) throw std::runtime_error("signed out");
        const int bid = Ok<int>("velunderAccount/backupMain", *main);
        for (const int level : levels)
            Ok<bool>("velunderAccount/backupDetail", AccountUtil::GetSubmitBackupDetail(bid, level));
        return bid;
    }

    MyBackupInfo ListBackup() { return Ok<MyBackupInfo>("velunderAccount/listBackup", Signed({})); }

    void ApplyForImport() {
        Ok<bool>("velunderAccount/backupApply",
                 Signed({{"uid", std::to_string(GameData::accountInfo->id)},
                         {"nickName", RankingUtil::Str2HexStr(GameData::accountInfo->nickName)},
                         {"goldNum", std::to_string(PrefsUtil::GetGoldLuoboNum())},
                         {"phoneId", AccountUtil::GetPhoneId()},
                         {"gameUserId", PrefsUtil::GetGameCenterUserName()},
                         {"reasonType", "1"},
                         {"reason", RankingUtil::Str2HexStr("A new phone")},
                         {"phoneType", RankingUtil::GetPhoneType()},
                         {"inGoogle", "0"},
                         {"version", std::to_string(Constants::VersionCurrent)}}));
    }

    ImportInfo FetchImport(int bid) { return Ok<ImportInfo>("velunderAccount/backupImportNew", ImportForm(bid)); }

    static engine::HttpForm ImportForm(int bid) {
        return Signed({{"version", std::to_string(Constants::VersionCurrent)},
                       {"phoneId", AccountUtil::GetPhoneId()},
                       {"gameUserId", PrefsUtil::GetGameCenterUserName()},
                       {"bid", std::to_string(bid)}});
    }

    /// The form with `name` set to `value`.
    static engine::HttpForm With(engine::HttpForm form, std::string_view name, std::string value) {
        const auto field = std::ranges::find(form, name, &Field::first);
        if (field == form.end()) throw std::runtime_error("no field " + std::string(name));
        field->second = std::move(value);
        return form;
    }

    /// The first time since the title was shown, the board asks for a mail address, which the player skips.
    void OpenBoard() {
        Play({"scene Home", "until scene Home within 20", "tap AccountBtn", "await visible BindMailObj",
              "tap CancelBindMailBtn", "until visible BackUpObj"});
    }

    static engine::HttpForm Signed(engine::HttpForm fields) {
        return AccountUtil::SignedForm(*GameData::accountInfo, std::move(fields));
    }

    TempFolder serverData, second;
    server::testing::ServerProcess server;
};

TEST_F(CloudBackupTest, ABackupMovesToAnotherDeviceWithEveryLevelAsItWas) {
    On("a");
    SignIn(true);
    Play(1, 7, 2.5f);
    Play(8, 12, 4);
    PrefsUtil::SetStaticGoldLuoboNum(77);
    PrefsUtil::SetShopThingStatus(ShopThing::PackageAdd5, 1);
    const std::string one = LevelState(1), eight = LevelState(8);
    const int bid = BackUp({1, 8});

    On("b");
    SignIn(false);
    Play(1, 2, 9);
    ApplyForImport();
    MyBackupInfo record = ListBackup();
    EXPECT_GE(record.status, MyBackupInfo::kImportAllowed);
    EXPECT_EQ(record.phoneId, "phone-b");

    const ImportInfo info = FetchImport(bid);
    ASSERT_EQ(info.levelInfos.size(), 2u);
    ASSERT_EQ(AccountUtil::CountUnimportable(info), 0);
    ASSERT_TRUE(AccountUtil::ImportBackupMain(info));
    for (const ImportLevelInfo& level : info.levelInfos) {
        EXPECT_TRUE(AccountUtil::ImportBackupDetail(level)) << level.level;
        EXPECT_TRUE(AccountUtil::ImportBackupDetailStep2(level)) << level.level;
    }
    EXPECT_EQ(LevelState(1), one);
    EXPECT_EQ(LevelState(8), eight);
    EXPECT_EQ(PrefsUtil::GetGoldLuoboNum(), 77);
    EXPECT_EQ(PrefsUtil::GetShopThingStatus(ShopThing::PackageAdd5), 1);
    EXPECT_TRUE(SqliteUtil::IfLevelHasInit(1));

    Ok<bool>("velunderAccount/finishImport", Signed({{"bid", std::to_string(bid)}}));
    record = ListBackup();
    EXPECT_EQ(record.status, MyBackupInfo::kNormal);
    EXPECT_EQ(record.phoneId, "phone-b");
}

TEST_F(CloudBackupTest, TheLargestBackupThatTheServerTakesIsImportedWhole) {
    using server::limits::kMaxLevelReplyBytes;
    On("a");
    // What each level takes of an import while it holds no rows, from another account's backup.
    SignIn(true, "measured");
    const std::initializer_list<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const int measured = BackUp(all);
    ApplyForImport();
    std::map<int, size_t> room;
    for (const ImportLevelInfo& level : FetchImport(measured).levelInfos) {
        room[level.level] = kMaxLevelReplyBytes - nlohmann::json(level).dump().size();
    }
    ASSERT_EQ(room.size(), all.size());

    SignIn(true);
    // Every number and text of the account record at its longest, the shop's in control characters, six bytes of JSON
    // each.
    auto main =
        With(*AccountUtil::GetSubmitBackupMain(), "goldNum", std::to_string(std::numeric_limits<std::int32_t>::max()));
    const int bid = Ok<int>("velunderAccount/backupMain",
                            With(std::move(main), "shopThing", std::string(server::limits::kMaxShopThing, '\x01')));
    for (const int level : all) {
        // `over` bytes of JSON more than the level's share.
        const auto filled = [&](size_t over) {
            const size_t controls = room[level] / 12, plain = room[level] - 6 * controls + over;
            auto form =
                With(AccountUtil::GetSubmitBackupDetail(bid, level), "sqliteWuping", std::string(controls, '\x01'));
            form = With(std::move(form), "sqliteBuild", std::string(plain / 2, 'b'));
            return With(std::move(form), "sqlitePlants", std::string(plain - plain / 2, 'p'));
        };
        Ok<bool>("velunderAccount/backupDetail", filled(0));
        EXPECT_EQ(Post<bool>("velunderAccount/backupDetail", filled(1)).msg, "ParamError") << level;
        // Three of its tables as long as the form takes each.
        auto longest = AccountUtil::GetSubmitBackupDetail(bid, level);
        for (const char* table : {"sqliteWuping", "sqliteBuild", "sqlitePlants"}) {
            longest = With(std::move(longest), table, std::string(server::limits::kMaxLevelRows, 'x'));
        }
        EXPECT_EQ(Post<bool>("velunderAccount/backupDetail", longest).msg, "ParamError") << level;
    }
    ApplyForImport();

    // The backup is as large as the game reads.
    const auto request = GameServer::Post("velunderAccount/backupImportNew", ImportForm(bid));
    while (!request.Done()) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(request.Ok()) << request.Error();
    EXPECT_GT(request.Text().size(), kMaxImportReplyBytes - server::limits::kImportReplyRest);

    // Not one level of it was played on this device before.
    for (const int level : all) ASSERT_LT(PrefsUtil::GetLevelStatus(level), PrefsUtil::kLevelStarted) << level;
    Play({"until scene Home within 20"});
    OpenBoard();
    Play({"await \"Can import\"", "tap DoImportBtn", "await \"Success!\""});
    for (const int level : all) EXPECT_EQ(PrefsUtil::GetLevelStatus(level), PrefsUtil::kLevelStarted) << level;
    EXPECT_EQ(ListBackup().status, MyBackupInfo::kNormal);
}

TEST_F(CloudBackupTest, AnImportThatCannotBeWholeChangesNothingAndCanBeRepeated) {
    On("a");
    SignIn(true);
    Play(1, 7, 2.5f);
    Play(3, 5, 1);
    const int bid = BackUp({1, 3});

    On("b", true);
    SignIn(false);
    Play(1, 2, 9);
    Play(3, 4, 6);
    const std::string before = LevelState(1) + LevelState(3);
    ApplyForImport();
    ImportInfo info = FetchImport(bid);
    EXPECT_EQ(AccountUtil::CountUnimportable(info), 1);
    for (const ImportLevelInfo& level : info.levelInfos) {
        if (level.level == 3) EXPECT_FALSE(AccountUtil::ImportBackupDetail(level));
    }
    EXPECT_EQ(LevelState(1) + LevelState(3), before);

    // The approval is not used up, so the import may be tried again.
    info = FetchImport(bid);
    info.levelInfos.push_back({.level = 13});
    info.levelInfos.push_back({.level = 0});
    EXPECT_EQ(AccountUtil::CountUnimportable(info), 3);
    EXPECT_FALSE(AccountUtil::ImportBackupDetail(info.levelInfos.back()));
    EXPECT_EQ(LevelState(1) + LevelState(3), before);
}

TEST_F(CloudBackupTest, EveryAccountRecordEndsInTheLoginToken) {
    On("a");
    EXPECT_FALSE(AccountUtil::GetSubmitBackupMain());
    SignIn(true);
    const auto main = AccountUtil::GetSubmitBackupMain();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->front(), Field("uid", std::to_string(GameData::accountInfo->id)));
    EXPECT_EQ(main->back(), Field("sign", GameData::accountInfo->sign));
    const auto detail = AccountUtil::GetSubmitBackupDetail(5, 1);
    EXPECT_EQ(detail.back().first, "sign");
    EXPECT_EQ(detail[1], Field("bid", "5"));

    // A token of an earlier login no longer backs up.
    GameData::accountInfo->sign = "0123456789abcdef";
    EXPECT_EQ(Post<int>("velunderAccount/backupMain", *AccountUtil::GetSubmitBackupMain()).msg, "SignNotMatch");
    EXPECT_FALSE(GameData::accountInfo);
}

/// The backup board as a player uses it, on a server whose operator approves each application by its command.
class ReviewedBackupTest : public CloudBackupTest {
protected:
    ReviewedBackupTest() : CloudBackupTest(false) {}

    /// Plays a level to that day with that many big leaves in the bag, and saves on the way out.
    void PlayLevel(int level, int day, int leaves) {
        Play({"scene ChoseLevel"});
        driver->Run(fmt::format("level {}", level));
        driver->Run(fmt::format("day {}", day));
        driver->Run(fmt::format("give BigLeaf {}", leaves));
        Play({"key Escape", "tap SaveAndBackBtn", "until not scene GamePlayNew within 30"});
    }

    void ExpectLevel(int level, int day, int leaves) {
        Play({"scene ChoseLevel"});
        driver->Run(fmt::format("level {}", level));
        driver->Run(fmt::format("expect day == {}", day));
        // Beside the one leaf that he begins with.
        driver->Run(fmt::format("expect held BigLeaf == {}", leaves + 1));
        Play({"key Escape", "tap BackBtn", "until not scene GamePlayNew within 30"});
    }

    /// A new account plays levels 1 and 3 on device "a" and opens the board.
    void PlayOnTheFirstDevice() {
        On("a");
        SignIn(true);
        Play({"until scene Home within 20"});
        PlayLevel(1, 6, 4);
        PlayLevel(3, 5, 7);
        OpenBoard();
    }

    /// What the server's operator does: `velunder-server review approve` for the one application that waits.
    std::string Review(const std::string& action, const std::string& id = {}) {
        std::vector<std::string> arguments{"--data-dir", serverData.Path().string(), "review", action};
        if (!id.empty()) arguments.push_back(id);
        const auto [status, output] = server::testing::RunServer(arguments);
        EXPECT_EQ(status, 0) << output;
        return output;
    }

    /// Device "b" plays level 1 to day 2, applies for the import with that reason, is approved and opens the board.
    void ApprovedOnTheSecondDevice(const std::string& reason, bool damaged = false) {
        On("b", damaged);
        SignIn(false);
        Play({"until scene Home within 20"});
        PlayLevel(1, 2, 1);
        OpenBoard();
        Play({"tap DoApplyImportBtn", "tap " + reason, "tap SubmitApplyBtn", "await \"In review\""});
        ApproveTheApplication();
        On("b", damaged);
        SignIn(false);
        OpenBoard();
    }

    void ApproveTheApplication() {
        const std::string list = Review("list");
        const size_t mark = list.find('#');
        ASSERT_NE(mark, std::string::npos) << list;
        Review("approve", list.substr(mark + 1, list.find(' ', mark) - mark - 1));
    }
};

TEST_F(ReviewedBackupTest, ABackupIsAppliedForReviewedAndImportedOnAnotherDevice) {
    PlayOnTheFirstDevice();
    Play({"expect hidden BackUpObj/Board/Status", "tap DoBackupBtn", "await \"Success!\"",
          "await BackDay/Day[1]:Text.text == \"6\"", "expect BackDay/Day[2]:Text.text == \"5\"", "expect hidden MyDay",
          "wait 0.2", "screenshot backup-board-done",
          // Once a day is enough.
          "await hidden JinduBox", "tap DoBackupBtn", "expect \"Tomorrow Try!\""});

    On("b");
    SignIn(false);
    Play({"until scene Home within 20"});
    PlayLevel(1, 2, 1);
    OpenBoard();
    Play({"expect BackDay/Day[1]:Text.text == \"6\"", "expect MyDay/Day[1]:Text.text == \"2\"", "tap DoApplyImportBtn",
          "until visible ApplyBoxObj", "tap SubmitApplyBtn",
          "expect ApplyBoxObj/Board/ErrorText:Text.text == \"Give your reason...\"", "tap ApplyChangePhoneBtn",
          "screenshot backup-apply", "tap SubmitApplyBtn", "await \"In review\"", "expect \"Check within 24 hours\"",
          "wait 0.2", "screenshot backup-in-review"});

    ApproveTheApplication();
    On("b");
    SignIn(false);
    OpenBoard();
    Play({"await \"Can import\"", "screenshot backup-can-import", "tap DoImportBtn", "await \"Success!\"",
          "expect hidden BackUpObj/Board/Status"});
    ExpectLevel(1, 6, 4);
    ExpectLevel(3, 5, 7);
    const MyBackupInfo record = ListBackup();
    EXPECT_EQ(record.status, MyBackupInfo::kNormal);
    EXPECT_EQ(record.phoneId, "phone-b");
    EXPECT_EQ(PrefsUtil::GetLastBackupUser(), GameData::accountInfo->id);
}

TEST_F(ReviewedBackupTest, AFailedImportLeavesTheLevelsAndTheApprovalForAnotherTry) {
    PlayOnTheFirstDevice();
    Play({"tap DoBackupBtn", "await \"Success!\""});

    // On this device the map of level 3 cannot be read, so its record cannot be imported.
    ApprovedOnTheSecondDevice("ApplyFileLoseBtn", true);
    Play({"await \"Can import\"", "tap DoImportBtn", "await \"[1]Error!\"", "screenshot backup-import-failed",
          "await hidden JinduBox", "expect \"Can import\""});
    ExpectLevel(1, 2, 1);
    EXPECT_GE(ListBackup().status, MyBackupInfo::kImportAllowed);

    On("b");
    SignIn(false);
    OpenBoard();
    Play({"tap DoImportBtn", "await \"Success!\""});
    ExpectLevel(1, 6, 4);
}

TEST_F(ReviewedBackupTest, ACancelledImportLeavesTheLevelsAndEndsTheApproval) {
    PlayOnTheFirstDevice();
    Play({"tap DoBackupBtn", "await \"Success!\""});

    ApprovedOnTheSecondDevice("ApplyChangePhoneBtn");
    Play({"await \"Can import\"", "tap CancelImportBtn", "await hidden CancelImportBtn", "expect hidden DoImportBtn",
          "expect hidden BackUpObj/Board/Status", "wait 0.2", "screenshot backup-import-cancelled"});
    ExpectLevel(1, 2, 1);
    EXPECT_EQ(ListBackup().status, MyBackupInfo::kNormal);
    // The approval is spent: the backup can no longer be fetched for import, and a new application may be made.
    EXPECT_FALSE(Post<ImportInfo>("velunderAccount/backupImportNew", ImportForm(ListBackup().id)).data);
    OpenBoard();
    Play({"tap DoApplyImportBtn", "until visible ApplyBoxObj"});
}

}  // namespace
