/*
 * Plays the menus through scripts: the level select and its cards, the shop, the settings, the
 * adverts, the task board and the limits for children. A test usually picks a platform, launches,
 * puts the saved state in place and then taps its way through, checking both the screen and what
 * was stored. The clock, the time scale, the advert conditions and the online flag are global, so
 * they are set on purpose and put back where a later test could trip over them.
 */
#include <fstream>

#include <fmt/format.h>

#include "account/RankingUtil.h"
#include "core/Notices.h"
#include "core/OnlineConstants.h"
#include "core/Settings.h"
#include "core/tables/LevelTables.h"
#include "engine/assets/AssetFiles.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Widget.h"
#include "persistence/Prefs.h"
#include "persistence/PrefsUtil.h"
#include "persistence/SqliteUtil.h"
#include "quests/HideTaskContants.h"
#include "support/MenuTest.h"
#include "ui/adverts/AddGoldLuoboManager.h"
#include "ui/adverts/PolyAdsManager.h"

namespace {

using namespace std::chrono;
using engine::PlatformKind;

class MenusTest : public MenuTest {
protected:
    // Undoes what would outlast the test in this process. It stands in the destructor so that it
    // also runs after a failed ASSERT.
    ~MenusTest() override {
        engine::AssetFiles::Withhold({});
        adverts::PolyAdsManager::conditions.clear();
        OnlineConstants::CanOnline = false;
    }

    // The clock stands still until the next call, so a test that needs a later hour has to set it.
    static void SetClock(year_month_day date, minutes time) { engine::LocalClock::Freeze(local_days(date) + time); }

    /// Level 1 has been played to this day.
    static void PlayJungle(int day) {
        PrefsUtil::SetLevelStatus(1, PrefsUtil::kLevelStarted);
        PrefsUtil::SetGameLevelDay(1, day);
        PrefsUtil::SetAnimalAttackLevel(1, 1);
    }

    // Ends with the tap that asks for the advert; what comes of it is left to the caller. A test
    // therefore sets the platform and the advert conditions before this call, which launches the
    // game.
    void AskForATicket() {
        Launch();
        OnlineConstants::CanOnline = true;
        Play({"scene ChoseLevel", "tap SosBtn", "wait 0.3", "tap WatchBtn"});
    }
};

TEST_F(MenusTest, MinorsPlayForOneEveningHourOnPlayDays) {
    const struct {
        year_month_day date;
        minutes time;
        int superDay;
        // With superDay 0 the date decides: Saturday 9 March is a play day and Tuesday 12 March is
        // not. A 1 opens the Tuesday and a 2 closes the Saturday. The hour includes 20:00 and
        // 20:59 but not 19:59 or 21:00. Monday 7 October is open by its date, the day after it is
        // not.
        bool mayPlay;
    } cases[] = {
        {2024y / March / 9, 20h + 30min, 0, true},   {2024y / March / 9, 19h + 59min, 0, false},
        {2024y / March / 9, 20h + 30min, 2, false},  {2024y / March / 12, 20h, 0, false},
        {2024y / March / 12, 20h, 1, true},          {2024y / March / 12, 21h, 1, false},
        {2024y / October / 7, 20h + 59min, 0, true}, {2024y / October / 8, 20h + 59min, 0, false},
    };
    for (const auto& each : cases) {
        SetClock(each.date, each.time);
        GameData::todaySuperDay = each.superDay;
        // The loop variable is a reference into the array, so the difference of the two pointers
        // is the number of the case.
        EXPECT_EQ(RankingUtil::PeopleModeCanPlayTime(), each.mayPlay) << "case " << &each - cases;
    }
}

TEST_F(MenusTest, ACardRefusesAMinorOutsideThatHour) {
    options.platform = PlatformKind::Android;
    Launch();
    PrefsUtil::SetFcmAuthData(PrefsUtil::kFcmMinor);
    SetClock(2024y / March / 9, 15h);
    Play({"scene ChoseLevel", "tap Training/Face", "expect visible FcmObj", "tap FcmObj/OkBtn"});
    // The very first minute of the hour counts, so the same card now leads into the level.
    SetClock(2024y / March / 9, 20h);
    Play({"tap Training/Face", "until scene Loading"});
}

TEST_F(MenusTest, ALevelPausesWithinAMinuteOfTheHoursEnd) {
    options.platform = PlatformKind::Android;
    Launch();
    PrefsUtil::SetFcmAuthData(PrefsUtil::kFcmMinor);
    // The level has to begin inside the hour, or the card's own refusal could get in the way. The
    // clock then jumps to 21:00, and 61 seconds leave room for a check made once a minute. Tapping
    // resume must not set time going again.
    SetClock(2024y / March / 9, 20h + 59min);
    Play({"level 1"});
    SetClock(2024y / March / 9, 21h);
    Play({"until timeScale == 0 within 61", "expect \"受青少年模式限制\"", "tap ResumeBtn", "expect timeScale == 0"});
}

TEST_F(MenusTest, LevelSelectCountsAChildsMinutesOnRealTime) {
    options.platform = PlatformKind::Android;
    Launch();
    PrefsUtil::SetPeopleMode(static_cast<int>(PeopleMode::Child));
    PrefsUtil::SetChildModeTimeMinute(7);
    Play({"scene ChoseLevel"});
    // Stops game time, so that just a count on real time can move on. After 59 seconds the minute
    // is not full and 7 stands; 2 more make 61, and it becomes 8.
    engine::Time::SetScale(0);
    Play({"wait 59"});
    EXPECT_EQ(PrefsUtil::GetChildModeTimeMinute(), 7);
    Play({"wait 2"});
    EXPECT_EQ(PrefsUtil::GetChildModeTimeMinute(), 8);
}

TEST_F(MenusTest, NoPermissionIsAskedBeforeConsent) {
    // Takes the permission being held as the sign that the game has asked for it.
    const auto asked = [] { return engine::Platform::HasPermission("android.permission.READ_PHONE_STATE"); };
    options.platform = PlatformKind::Android;
    Launch();
    Settings::privacyPolicyUrl = "https://example.com/privacy";
    // Reads the policy, then refuses it: the game quits without having asked. The second launch
    // agrees, and now the permission must be there.
    Play({"scene Home", "tap YinsiZhengce", "expect openedUrl == https://example.com/privacy",
          "expect hidden Yonghuxieyi", "tap HasReadBtn", "tap NotAgreeBtn", "expect quitting"});
    EXPECT_FALSE(asked());

    Launch();
    Play({"scene Home", "tap AgreeBtn", "tap RightContentObj/OkBtn"});
    EXPECT_TRUE(asked());
}

TEST_F(MenusTest, AHandEditedSettingsFileStartsTheGameAndWhatIsIgnoredIsToldOnce) {
    using namespace std::string_literals;
    // Begins with a byte order mark, which must not become part of the first name, and ends its
    // lines with CR LF, which must not become part of a value. The s suffix keeps the text whole
    // beyond the NUL. The 2 after it is written as \x32, because \0 followed by a plain 2 would be
    // read as one octal character.
    const std::string text =
        "\xEF\xBB\xBFsupport_address = help@example.com\r\nsever = http://x/\r\nserver\r\n"
        "community_group = 4\0\x32\r\n# a note\r\nprivacy_policy = https://example.com/p\r\n"s;
    // Binary, so that the bytes reach the file as they are written here.
    std::ofstream(data.Path() / "settings.ini", std::ios::binary) << text;
    options.locale = "zh_TW";
    testing::internal::CaptureStderr();
    Launch();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(testing::HasSubstr("settings.ini:2: 'sever' is not a setting; the line is ignored"),
                               testing::HasSubstr(":3: it is not of the form name = value"),
                               testing::HasSubstr(":4: it holds a NUL byte")));
    EXPECT_EQ(Settings::supportAddress, "help@example.com");
    EXPECT_FALSE(Settings::HttpUrl);
    EXPECT_EQ(Settings::privacyPolicyUrl, "https://example.com/p");
    EXPECT_EQ(Settings::QQGroupNumber, "");
    Play({"scene Home", "until \"settings.ini 有幾行無法識別，已忽略（第 2, 3, 4 行）\"",
          "tap NoticeBoard/Notice/Board/OkBtn", "expect hidden NoticeBoard/Notice", "scene Home", "wait 0.5",
          "expect hidden NoticeBoard/Notice"});
}

TEST_F(MenusTest, AFileOfOtherLinesIsToldInAFewWords) {
    std::ofstream file(data.Path() / "settings.ini");
    for (int line = 1; line <= 20000; ++line) file << "line" << line << " = x\n";
    // Writes out what is still buffered, before the game reads the file.
    file.close();
    Notices::Take();  // Those of an earlier test.
    testing::internal::CaptureStderr();
    Launch();
    // Ends the capture and drops the text, since just the notice matters here.
    testing::internal::GetCapturedStderr();
    const std::vector<Notices::Notice> notices = Notices::Take();
    ASSERT_EQ(notices.size(), 1u);
    // Five lines are named and the rest are counted: 20000 - 5 = 19995. However many lines are
    // wrong, they make one notice.
    EXPECT_EQ(notices.front().text,
              "These lines of settings.ini could not be read and are ignored: 1, 2, 3, 4, 5 and "
              "19995 more. The game's log says why.");
}

TEST_F(MenusTest, TheHelpLineOpensTheChatOnlyInEnglish) {
    Launch();
    // Both contacts are filled in, so it is the language alone that decides which one the help
    // line offers.
    Settings::communityChatUrl = "https://example.com/chat";
    Settings::QQGroupNumber = "42";
    Play({"scene Home", "tap FaqTipText", "tap ShareBtn", "expect sharedText == https://example.com/chat", "key Escape",
          "tap SettingsBtn", "tap LangCnObj", "key Escape", "tap \"42\"", "expect hidden Telegaram"});
}

TEST_F(MenusTest, TheShopSellsEveryUpgradeOnceForItsPrice) {
    Launch();
    // Exactly the price of all upgrades together, as the last line expects nothing to be left. A
    // new upgrade or a changed price needs a new sum here.
    Play({"gold 1960", "scene ChoseLevel", "tap ShopBtn"});
    for (const ShopThing thing : engine::EnumValues<ShopThing>()) {
        // The rows in the scene bear the names of the enum's values, so the two must be renamed
        // together.
        const std::string_view row = engine::NameOf(thing);
        EXPECT_EQ(PrefsUtil::GetShopThingStatus(thing), 0) << row;
        Play({fmt::format("tap {}/BuyBtnObj", row), fmt::format("expect hidden {}/BuyBtnObj", row)});
        EXPECT_EQ(PrefsUtil::GetShopThingStatus(thing), 1) << row;
    }
    Play({"expect gold == 0"});
}

TEST_F(MenusTest, AndroidRefusesSomeoneElsesSaveFile) {
    options.platform = PlatformKind::Android;
    Launch();
    // Called for what it does, not for its answer, and before guest_user changes. After that the
    // save belongs to another user than the one playing, and the card answers with an error
    // instead of opening the level.
    SqliteUtil::GetDbSign();
    Prefs::SetString("guest_user", "another");
    Play({"scene ChoseLevel", "tap Training/Face", "until \"Error database...\"", "expect scene ChoseLevel"});
}

TEST_F(MenusTest, ALevelWithoutItsMapTakesNoGold) {
    Launch();
    engine::AssetFiles::Withhold({"GameData/GameDataPlace12.txt"});
    // Gold and the levels required before are both provided, so the missing map is the one thing
    // that can stand in the way. The card looks buyable all the same, and it is the tap that is
    // refused.
    PrefsUtil::SetStaticGoldLuoboNum(5000);
    for (const int before : Constants::sceneNeedFinishMap.at(12))
        PrefsUtil::SetLevelStatus(before, PrefsUtil::kLevelPassed);
    Play({"scene ChoseLevel", "tap Level12/Face", "expect Level12:SceneItem.look == Buyable",
          "until \"not been mapped\"", "expect hidden Level12/BuyBox"});
    // The same steps with the map in place do open the box, which shows that nothing else held it
    // back.
    engine::AssetFiles::Withhold({});
    Play({"scene ChoseLevel", "tap Level12/Face", "expect visible Level12/BuyBox"});
}

TEST_F(MenusTest, ACardSaysWhatALevelStillNeeds) {
    Launch();
    // One less than the 10 a new game starts with, and too little for this level.
    PrefsUtil::SetStaticGoldLuoboNum(9);
    Play({"scene ChoseLevel", "tap Level1/Face", "until \"Please recharge\"", "expect hidden Level1/BuyBox"});

    PrefsUtil::SetLevelStatus(0, PrefsUtil::kLevelStarted);
    PlayJungle(3);
    Play({"scene ChoseLevel", "tap Level1/Face", "until \"Must complete the main task\""});
}

// Looks the object up by its path and dereferences it at once, so it must exist and have a Widget.
engine::Rect Area(std::string_view name) {
    return engine::Scenes::Find(name)->Get<engine::Widget>()->ScreenRect();
}

// Two opposite corners are enough, since both areas are upright rectangles.
bool OnScreen(const engine::Rect& area) {
    const engine::Rect whole = engine::Placement::OfScreen().ScreenRect();
    return whole.Contains(area.min) && whole.Contains(area.max);
}

TEST_F(MenusTest, TheTipThatAsksForTheRaidsCoversNoneOfTheirButtons) {
    Launch();
    PrefsUtil::SetLevelStatus(1, PrefsUtil::kLevelOpen);
    Play({"scene ChoseLevel", "tap Level1/Face", "tap GoBtn", "wait 0.5", "expect \"Chose beast attack!\""});
    // Measured once and used again after RaidEasy is tapped, when the tip still shows and must
    // leave the sure board free too.
    const engine::Rect tip = Area("Tip/Plate");
    EXPECT_TRUE(OnScreen(tip));
    for (const std::string_view button :
         {"RaidNone", "RaidEasy", "RaidHard", "RaidHell", "RaidCloseBtn", "ClickOutObj/Board/Ribbon"}) {
        EXPECT_FALSE(tip.Overlaps(Area(button))) << button;
    }
    Play({"tap RaidEasy", "wait 0.3", "expect visible RaidSureBtn", "expect \"Chose beast attack!\""});
    EXPECT_FALSE(tip.Overlaps(Area("WillSureBoard/Board")));
}

// Norway's, scrolled half out at the left edge.
TEST_F(MenusTest, ACardHalfOutOfTheStripOpensItsBuyBoxWholeOnTheScreen) {
    Launch();
    PrefsUtil::SetStaticGoldLuoboNum(5000);
    for (const int before : Constants::sceneNeedFinishMap.at(8))
        PrefsUtil::SetLevelStatus(before, PrefsUtil::kLevelPassed);
    Play({"scene ChoseLevel", "wait 0.1", "wheel ScenesObjs -32", "wait 1"});
    // Makes sure that the card is cut by the left edge and yet reaches beyond x = 40, so that the
    // tap at 30, 200 falls on the part that can be seen.
    ASSERT_LT(Area("Level8").min.x, 0);
    ASSERT_GT(Area("Level8").max.x, 40);
    Play({"tap 30 200", "wait 0.3", "expect visible Level8/BuyBox"});
    EXPECT_TRUE(OnScreen(Area("Level8/BuyBox")));
}

TEST_F(MenusTest, TheStripStartsNearTheLastLevelPlayed) {
    Launch();
    // Shares of the way the strip can scroll: level 4 leaves it at its start, level 5 lies at 0.65
    // and level 9 brings it to its end.
    for (const auto& [level, share] : {std::pair(4, "0"), {5, "0.65"}, {9, "1"}}) {
        PrefsUtil::SetLastPlayLevel(level);
        Play({"scene ChoseLevel", "wait 0.1", fmt::format("expect SelectManager.scrolled == {}", share)});
    }
}

TEST_F(MenusTest, TheLevelPagePromotesOnlyWhatWasEarned) {
    Launch();
    const auto [first, second] = Constants::sceneHideTaskMap.at(1);
    const auto end = [](HideTask task) { return HideTaskContants::Of(task).hideTaskEnd; };
    // Opening the level's page is what promotes it, so a status is read only after this.
    const auto look = [&] { Play({"scene ChoseLevel", "tap Level1/Face", "expect visible SceneDetailIndex"}); };

    PlayJungle(4);
    look();
    EXPECT_EQ(PrefsUtil::GetLevelStatus(1), PrefsUtil::kLevelStarted);

    PlayJungle(5);
    // Day 5 with one hidden task done and the other a single step short: passed, but not perfect.
    // Day 4 above was not enough to pass.
    SqliteUtil::SaveMyHideTasks({{first, end(first)}, {second, end(second) - 1}});
    look();
    EXPECT_EQ(PrefsUtil::GetLevelStatus(1), PrefsUtil::kLevelPassed);
    EXPECT_EQ(PrefsUtil::GetPefectStatus(1), 0);
    Play({"expect visible Hidden1/Gou", "expect hidden Hidden2/Gou", "expect hidden Reward/Gou"});

    // Saves the second task alone. The level becomes perfect, so the first one's count must have
    // been kept.
    SqliteUtil::SaveMyHideTasks({{second, end(second)}});
    look();
    EXPECT_EQ(PrefsUtil::GetLevelStatus(1), PrefsUtil::kLevelPerfect);
    EXPECT_EQ(PrefsUtil::GetPefectStatus(1), 1);

    // Cancelling leaves day 5 as it is. Confirming takes the day back to 0, and the counts of the
    // hidden tasks with it.
    Play({"tap ResetBtn", "tap CancelResetBtn", "expect DayTitle:Text.text == 5", "tap ResetBtn", "tap SureResetBtn",
          "expect DayTitle:Text.text == 0", "expect hidden Level1/DayNumObj", "tap GoBtn",
          "until visible ClickOutObj"});
    EXPECT_EQ(SqliteUtil::GetOneHideTaskEnd(first), 0);
}

TEST_F(MenusTest, AStuckPlayerIsShiftedOnceADay) {
    Launch();
    PlayJungle(2);
    // The position is kept as text, x first. ToLeftBtn takes 2.5 from x, 1.25 to -1.25, and must
    // leave the other two numbers as they were written.
    PrefsUtil::SetPrefsPlayerInfo(PrefsPlayerInfo::PlayerInfo, 1, "1.25,0,-7.50");
    SetClock(2024y / March / 9, 15h);
    Play({"scene ChoseLevel", "tap Level1/Face", "tap KaweiBtn", "tap ToLeftBtn", "expect hidden KaweiBtn"});
    EXPECT_EQ(PrefsUtil::GetPrefsPlayerInfo(PrefsPlayerInfo::PlayerInfo, 1), "-1.25,0,-7.50");
    // Nine hours later but on the next date, so the day is that of the calendar and not 24 hours.
    SetClock(2024y / March / 10, 0h);
    Play({"key Escape", "tap Level1/Face", "expect visible KaweiBtn"});
}

TEST_F(MenusTest, ListsFinishedTasksWithTheirDates) {
    Launch();
    Play({"scene ChoseLevel", "tap TaskBtn", "expect hidden MengBanObj"});
    // Comes before the save, which stamps the finished task with the date that the list shows.
    SetClock(2024y / August / 31, 12h + 5min);
    SqliteUtil::SaveMyTasks({{.taskType = TaskType::GetSomeThing, .wp = Wuping::BigLeaf, .currentNum = 1}}, 1);
    Play({"scene ChoseLevel", "tap TaskBtn", "until \"2024-08-31\""});
}

TEST_F(MenusTest, AFreeSlotOfTheTaskBoardIsFilledForTwoCarrots) {
    Launch();
    Play({"level 1"});
    PlayJungle(1);
    // One task is stored, so the level that is entered next has free slots. A new game has 10
    // gold, and the slot costs 2, which leaves 8.
    SqliteUtil::SaveMyTasks({{.taskType = TaskType::GetSomeThing, .wp = Wuping::BigLeaf, .totalNum = 9}}, 1);
    Play({"level 1", "expect TaskManager.tasks == 1", "tap SmallTimeRect", "tap CanBuyBtn", "expect gold == 8",
          "expect TaskManager.tasks == 2"});
}

TEST_F(MenusTest, EarnedCarrotsAreStoredBeforeTheyAreCounted) {
    Launch();
    Play({"level 1"});
    AddGoldLuoboManager::instance->SetAddGoldShow(7);
    // With game time stopped, the stored gold must be 10 + 7 = 17 at once, while the number on the
    // screen counts up to it and then goes away on real time.
    engine::Time::SetScale(0);
    Play({"expect gold == 17", "expect \"+7\"", "until AddGoldLuobo/NumText:Text.text == 17 within 4",
          "until hidden AddGoldLuobo/Content within 3"});
    // The scale is global and would leave a later test standing still.
    engine::Time::SetScale(1);
}

TEST_F(MenusTest, AnAdvertEarnsOneTicketADay) {
    SetClock(2024y / March / 9, 15h);
    AskForATicket();
    // Time stops while the advert shows and goes on after it. The clock has not moved to another
    // day, so the second request is put off until tomorrow.
    Play({"expect timeScale == 0", "key Escape", "until hidden Poster", "expect timeScale == 1",
          "expect SosNumText:Text.text == 1", "wait 2", "tap WatchBtn", "until \"Tomorrow try angin!\""});

    // A new day would allow another advert, but 30 tickets are already too many, and that is what
    // the player is told.
    PrefsUtil::SetSosTicketCount(30);
    SetClock(2024y / March / 10, 15h);
    Play({"tap WatchBtn", "until \"Too Many!\""});
}

TEST_F(MenusTest, AnAdvertClosedEarlyPaysOnlyOnChineseAndroid) {
    for (const PlatformKind platform : {PlatformKind::Linux, PlatformKind::Android}) {
        options.platform = platform;
        AskForATicket();
        Play({"tap SkipAdBtn", "expect timeScale == 1"});
        // The advert is skipped in both runs, and the ticket comes on Android alone.
        EXPECT_EQ(PrefsUtil::GetSosTicketCount(), platform == PlatformKind::Android ? 1 : 0);
    }
}

TEST_F(MenusTest, TheFirstNetworkAsksForConsentOnlyInEurope) {
    for (const bool inEurope : {false, true}) {
        // Set before Launch, so that the network finds it when it starts. Outside Europe nobody is
        // asked, so consent stays undetermined.
        adverts::PolyAdsManager::conditions[VelunderAdsType::PrimaryAds].inEurope = inEurope;
        Launch();
        Play({"scene ChoseLevel", "wait 0.1"});
        EXPECT_EQ(adverts::PolyAdsManager::instance->Network(VelunderAdsType::PrimaryAds).IsConsentDetermined(),
                  inEurope);
    }
}

TEST_F(MenusTest, TheChooserFallsBackAndNeverLeavesTimeStopped) {
    auto& first = adverts::PolyAdsManager::conditions[VelunderAdsType::PrimaryAds];
    auto& second = adverts::PolyAdsManager::conditions[VelunderAdsType::SecondaryAds];

    // Neither network has a video, so the player is told so and time must be running.
    first = second = {.hasNoVideos = true};
    AskForATicket();
    Play({"until \"The ad is gone\"", "expect timeScale == 1"});

    // The first network now fails while playing, and the second still has no video from the case
    // before. The poster must go and time must run on.
    first = {.playFails = true};
    AskForATicket();
    Play({"expect hidden Poster", "expect timeScale == 1", "until \"The ad is gone\""});

    first = {.startFails = true};
    // The second network works again and takes over from the first, which does not start. Skipping
    // its advert earns nothing, and a tap right after it opens no other. Two seconds later a tap
    // does, and that advert, seen to its end, pays one ticket.
    second = {};
    AskForATicket();
    Play({"tap SkipAdBtn", "tap WatchBtn", "expect hidden Poster", "wait 2"});
    EXPECT_EQ(PrefsUtil::GetSosTicketCount(), 0);
    Play({"tap WatchBtn", "expect visible Poster", "until hidden Poster", "expect SosNumText:Text.text == 1"});
}

}  // namespace
