/*
 * Checks the stored preferences and the game's rules on top of them: defaults, limits, calendar
 * days, hashing and what a level reset removes. Values go in through the setters, through raw keys
 * or straight into the table by SQL, and come back through the getters. Restart reopens the
 * storage, so what is read after it comes from the file.
 */
#include "persistence/StorageFixture.h"

namespace {

using namespace PrefsUtil;
using namespace std::chrono;
using engine::PlatformKind;
using PrefsUtilTest = StorageFixture;

TEST_F(PrefsUtilTest, ValuesKeepTheirTypesAcrossARestart) {
    Prefs::SetString("digits", "007");
    Prefs::SetString("empty", "");
    Prefs::SetInt("number", -5);
    Prefs::SetInt("gone", 1);
    Restart();
    // The key is deleted after a restart, so the row is already in the file and the deletion
    // itself has to be written.
    Prefs::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Prefs::GetString("digits"), "007");
    // Text is not converted even when it looks like a number, so the caller's default of 3 comes
    // back.
    EXPECT_EQ(Prefs::GetInt("digits", 3), 3);
    EXPECT_EQ(Prefs::GetString("empty"), "");
    EXPECT_EQ(Prefs::GetInt("number"), -5);
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(PrefsUtilTest, GoldStartsAtTenAndIsCappedOnlyAbove) {
    AddGoldLuoboNum(-30);
    // A missing count starts at 10, and 10 - 30 is stored as -20 without a lower limit.
    EXPECT_EQ(Prefs::GetInt("velunder_gold_luobo_num"), -20);
    SetStaticGoldLuoboNum(999'800);
    // The plain int sum would overflow here, so the cap has to apply to a wider or checked sum.
    AddGoldLuoboNum(std::numeric_limits<int>::max());
    EXPECT_EQ(GetGoldLuoboNum(), 999'999);
}

TEST_F(PrefsUtilTest, CraftedNumbersAreHeldAtTheEndsInsteadOfWrappingRound) {
    // SQLite itself would hand back the low 32 bits of each: -1, -1 and 0.
    for (const auto& [stored, gold] :
         {std::pair{"1e300", 999'999}, {"9223372036854775807", 999'999}, {"-1e300", 0}, {"-5", 0}}) {
        Restart();  // so that nothing of the last round is still to be written over it
        Sql(fmt::format("INSERT OR REPLACE INTO main.preferences VALUES ('velunder_gold_luobo_num', {})", stored));
        Restart();
        EXPECT_EQ(GetGoldLuoboNum(), gold) << stored;
        AddGoldLuoboNum(-5);
        EXPECT_EQ(GetGoldLuoboNum(), gold == 999'999 ? 999'994 : 0) << stored;
        AddGoldLuoboNum(3);
        // The sum starts from the count as read, not as stored: after the -5 above, a count of 0
        // still reads 0, and adding 3 gives 3 rather than -2.
        EXPECT_EQ(GetGoldLuoboNum(), gold == 999'999 ? 999'997 : 3) << stored;
    }
    for (const auto& [stored, day] :
         {std::pair{"-1", 1}, {"0", 1}, {"-1e300", 1}, {"1e300", std::numeric_limits<int>::max()}}) {
        Sql(fmt::format("INSERT OR REPLACE INTO main.preferences VALUES ('PlayerDay_1', {})", stored));
        Restart();
        EXPECT_EQ(GetGameLevelDay(1), day) << stored;
    }
}

TEST_F(PrefsUtilTest, TheLanguageFollowsTheSystemUntilOneIsChosen) {
    // The script outweighs the region: zh-Hans-HK is simplified Chinese although its region is HK.
    // Other languages and an empty locale give English.
    for (const auto& [locale, language] : {std::pair{"zh_CN.UTF-8", Language::Chinese},
                                           {"zh_TW.UTF-8", Language::ChineseFt},
                                           {"zh-Hans-HK", Language::Chinese},
                                           {"ja_JP", Language::English},
                                           {"", Language::English}}) {
        engine::Platform::Configure({.locale = locale});
        EXPECT_EQ(GetLanguage(), language) << locale;
    }
    SetLanguage(Language::ChineseFt);
    EXPECT_EQ(Prefs::GetString("language"), "ChineseFt");
    // An unknown stored name gives Chinese and does not fall back to the system, whose empty
    // locale would give English at this point.
    Prefs::SetString("language", "Klingon");
    EXPECT_EQ(GetLanguage(), Language::Chinese);
}

TEST_F(PrefsUtilTest, DatesFollowTheLocalCalendar) {
    // So late in the evening, 24 hours on is still 1 September and 25 hours on is already 2
    // September, which tells calendar days from elapsed hours.
    const auto evening = local_days(2023y / 8 / 31) + 23h + 30min + 15s;
    engine::LocalClock::Freeze(evening);
    SetOnlineOpenTempStatus();
    SetLastKaweiDay();
    const std::string guest = GetGameCenterUserName();
    EXPECT_THAT(guest, testing::MatchesRegex("Guest20230831233015_[1-9][0-9]{3}"));
    EXPECT_TRUE(CheckLastKaweiDay());

    engine::LocalClock::Freeze(evening + 24h);
    EXPECT_TRUE(GetOnlineOpenStatus());
    EXPECT_FALSE(CheckLastKaweiDay());
    engine::LocalClock::Freeze(evening + 25h);
    EXPECT_FALSE(GetOnlineOpenStatus());
    // The guest name holds the time of its first use and is then stored, so a later clock does not
    // change it.
    EXPECT_EQ(GetGameCenterUserName(), guest);
}

TEST_F(PrefsUtilTest, YouthModeIsStoredOnlyWhereItAppliesAndItsPasswordIsHashed) {
    // These two calls come before the platform is set to Android and must leave nothing behind:
    // the mode still reads true and no password matches.
    SetPeopleMode(0);
    SetPeopleModeChildPass("2468");
    engine::Platform::Configure({.kind = PlatformKind::Android});
    EXPECT_TRUE(GetPeopleMode());
    EXPECT_FALSE(CheckPeopleModeChildPass("2468") || CheckPeopleModeChildPass(""));

    SetPeopleMode(0);
    SetPeopleModeChildPass("2468");
    const std::string record = GetPeopleModeChildPass();
    EXPECT_FALSE(GetPeopleMode());
    EXPECT_TRUE(CheckPeopleModeChildPass("2468"));
    // The stored record must not work as a password itself.
    EXPECT_FALSE(CheckPeopleModeChildPass("2469") || CheckPeopleModeChildPass(record));
    SetPeopleModeChildPass("2468");
    // The same password gives a different record each time, so records cannot be compared with
    // each other; CheckPeopleModeChildPass has to do it.
    EXPECT_NE(GetPeopleModeChildPass(), record);
}

TEST_F(PrefsUtilTest, AResetClearsOneLevelButNotWhatWasBoughtOrEarned) {
    const char* const cleared[] = {
        "PlayerDay_9",           "animal_attack_9",      "PlayerCamera_9",          "clothes_day_9_Shoe",
        "clothes_detail_9_Piyi", "menggu_bihua_message", "trap_die_animal_count_9", "DieRanking_9"};
    const char* const kept[] = {"ditu_status_9", "pefect_scene_status_9", "time_task_9", "PlayerDay_1",
                                "youming_music_sign"};
    for (const char* key : cleared) Prefs::SetInt(key, 1);
    for (const char* key : kept) Prefs::SetInt(key, 1);
    SetLevelStatus(9, kLevelPerfect);

    ResetLevelData(9);
    // Level 5 was never opened, and a reset must not open it, while the perfect level 9 drops back
    // to open.
    ResetLevelData(5);
    for (const char* key : cleared) EXPECT_FALSE(Prefs::HasKey(key)) << key;
    for (const char* key : kept) EXPECT_TRUE(Prefs::HasKey(key)) << key;
    EXPECT_EQ(GetLevelStatus(9), kLevelOpen);
    EXPECT_EQ(GetLevelStatus(5), kLevelLocked);
    EXPECT_EQ(GetLevelStatus(0), kLevelPassed);
}

TEST_F(PrefsUtilTest, SomeValuesAreRefusedOrRounded) {
    SetFps(50);
    SetAttackAnimalDay(1, 29);
    CostSosTicket();
    SetYoumingMusicSign({"3", "1"});
    // An empty list leaves the stored sign as it was.
    SetYoumingMusicSign({});
    SetPeopleModeShowCount();
    SetPeopleModeShowCount();
    SetGameLevelDay(2, 14);
    EXPECT_EQ(GetFps(), 45);
    EXPECT_EQ(GetAttackAnimalDay(1), 30);
    EXPECT_EQ(GetSosTicketCount(), 0);
    EXPECT_EQ(GetYoumingMusicSign(), "3,1");
    EXPECT_EQ(GetPeopleModeShowCount(), 1);
    // One day for each of the twelve levels, joined by underscores; a level without a stored day
    // counts as day 1.
    EXPECT_EQ(GetAllLevelDateInfo(), "1_1_14_1_1_1_1_1_1_1_1_1");
}

}  // namespace
