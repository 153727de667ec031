/*
 * Checks the rules that Level::RulesOf gives for a level number, and the raid draws that depend on
 * them, against tables of expected values whose row index is the level. Most tests pass the level
 * in as an argument; the quest test sets the global GameData::gameLevel instead, which the fixture
 * puts back. Random draws are scripted beforehand, so a given number must lead to a given raider.
 */
#include <gmock/gmock.h>

#include "animals/raids/RaidRules.h"
#include "core/GameData.h"
#include "engine/Random.h"
#include "level/LevelRules.h"

namespace {

namespace Random = engine::Random;
using namespace RaiderHomes;

class LevelRulesTest : public testing::Test {
protected:
    // The current level is a global that other tests in the same program share. Restoring it here
    // rather than at the end of a test body also covers a body that stops early.
    void TearDown() override { GameData::gameLevel = kLevelBefore; }

    // Initialised while the fixture is constructed, before the test body runs, so it holds the
    // level from before the test changed it.
    const int kLevelBefore = GameData::gameLevel;
};

/// What the game decided, level by level, before the levels said it themselves.
TEST_F(LevelRulesTest, EachLevelSaysHowItsLandDiffers) {
    using enum Wuping;
    const auto& clean = Constants::boxMap;
    const auto& sea = Constants::boxSeaMap;
    // Thirteen rows for levels 0 to 12. A row's position is its level, so a row put in the middle
    // shifts the expectations of those after it.
    const struct {
        bool lesson, gentle, frozen, snowy, snowField, noHouseZone;
        Wuping leaf;
        // The water tables are compared by address, not by content: a level must point at the very
        // table named here, and an equal copy would fail.
        const Table<Wuping, Wuping>* fresh;
        const Table<Wuping, Wuping>* other;
        bool riverTires, cloth, fur, solo, freeDinner;
        int rainGold;
        RaidAlarm alarm;
    } levels[] = {
        {true, false, false, false, false, false, BigLeaf, &clean, &sea, false, false, false, false, false, 2,
         RaidAlarm::None},
        {false, true, false, false, false, false, BigLeaf, &clean, &sea, false, false, false, false, false, 2,
         RaidAlarm::Wolf},
        {false, false, false, false, false, false, BigLeaf, &clean, &sea, false, false, false, false, false, 6,
         RaidAlarm::Hyena},
        {false, false, false, false, false, false, BigLeaf, &clean, &sea, false, false, false, false, false, 4,
         RaidAlarm::None},
        {false, false, false, false, false, false, BigLeaf, &clean, &sea, false, false, false, false, false, 2,
         RaidAlarm::None},
        {false, false, false, false, false, false, BigLeaf, &clean, &sea, false, false, false, false, false, 4,
         RaidAlarm::Bear},
        {false, false, false, false, false, false, BigLeaf, &clean, &sea, false, false, false, true, false, 6,
         RaidAlarm::None},
        {false, false, false, false, false, false, BigLeaf, &clean, &sea, false, true, false, false, true, 2,
         RaidAlarm::None},
        {false, false, true, true, false, false, BigLeaf, &clean, &sea, false, true, true, false, false, 2,
         RaidAlarm::Wolf},
        {false, false, false, false, false, false, BigLeaf, &Constants::boxPondMap, &sea, true, false, false, false,
         false, 2, RaidAlarm::Bear},
        {false, false, false, false, false, false, BigLeaf, &clean, &sea, false, false, false, true, false, 2,
         RaidAlarm::None},
        {false, false, false, false, false, false, ZonglvLeaf, &clean, &Constants::boxDirtyMap, false, true, false,
         false, false, 2, RaidAlarm::None},
        {false, false, false, true, true, true, BigLeaf, &clean, &Constants::boxDuMap, false, false, false, true, false,
         2, RaidAlarm::None},
    };
    for (int level = 0; level < std::ssize(levels); ++level) {
        const auto& want = levels[level];
        const LevelRules& have = Level::RulesOf(level);
        // Adds the level number to a failure message, since the expectations below are the same
        // lines of code for all rows.
        SCOPED_TRACE(level);
        EXPECT_EQ(have.lesson, want.lesson);
        EXPECT_EQ(have.gentle, want.gentle);
        EXPECT_EQ(have.frozen, want.frozen);
        EXPECT_EQ(have.snowy, want.snowy);
        // Only the presence of the two zones is compared in the loop. Where level 12's zones lie
        // is checked by sample points after it.
        EXPECT_EQ(have.snowField.has_value(), want.snowField);
        EXPECT_EQ(have.noFamilyHouse.has_value(), want.noHouseZone);
        EXPECT_EQ(have.shelterLeaf, want.leaf);
        EXPECT_EQ(have.freshWater, want.fresh);
        EXPECT_EQ(have.otherWater, want.other);
        EXPECT_EQ(have.riverTires, want.riverTires);
        EXPECT_EQ(have.startsWithCloth, want.cloth);
        // The table records only whether the fur is WolfPiyi, so a level that starts with some
        // other fur counts as false here.
        EXPECT_EQ(have.startFur == WolfPiyi, want.fur);
        EXPECT_EQ(have.soloOnly, want.solo);
        EXPECT_EQ(have.seafoodDinnerFree, want.freeDinner);
        EXPECT_EQ(have.rainTaskGold, want.rainGold);
        EXPECT_EQ(have.raidAlarm, want.alarm);
    }
    // The snow of the underworld lies in its north, where no house may stand either.
    const LevelRules& underworld = Level::RulesOf(12);
    EXPECT_TRUE(underworld.snowField->Contains({0, 0, 100}));
    EXPECT_FALSE(underworld.snowField->Contains({0, 0, 0}));
    EXPECT_TRUE(underworld.noFamilyHouse->Contains({0, 0, 100}));
    // Numbers just outside the table, 13 and -1, must still give usable rules: no lesson, and an
    // empty home for the first raider.
    EXPECT_FALSE(Level::RulesOf(13).lesson);
    EXPECT_FALSE(Level::RulesOf(-1).raiders[0].home.size());
}

/// The same for the weather, what a save keeps, and the menus' view of a level.
TEST_F(LevelRulesTest, EachLevelSaysHowItsWeatherAndSaveDiffer) {
    // Again the row index is the level. In the last column 0 stands for a level that sets no
    // width, because value_or(0) turns an empty optional into 0; only level 8 sets one, 35.
    const struct {
        bool afterLesson;
        int dryDays;
        float rainShortest, rainLongest;
        Keepsake keepsake;
        int unfoundStage, shownHalfWidth;
    } levels[] = {
        {false, 0, 75, 150, Keepsake::None, 0, 0},             // 0 training
        {true, 0, 75, 150, Keepsake::None, 0, 0},              // 1 jungle
        {false, 7, 75, 150, Keepsake::None, 0, 0},             // 2 savanna
        {false, 0, 75, 150, Keepsake::None, 0, 0},             // 3 beach
        {false, 0, 75, 150, Keepsake::None, 0, 0},             // 4 swamp
        {false, 0, 75, 150, Keepsake::None, 0, 0},             // 5 mountains
        {false, 0, 75, 150, Keepsake::SwordHooks, 0, 0},       // 6 dream
        {false, 0, 75, 150, Keepsake::None, 0, 0},             // 7 island
        {false, 0, 75, 100, Keepsake::HarpDays, 0, 35},        // 8 snow mountain
        {false, 0, 75, 150, Keepsake::BerriesAndMural, 0, 0},  // 9 steppe
        {false, 0, 75, 150, Keepsake::None, 1, 0},             // 10 homestead
        {false, 0, 75, 150, Keepsake::None, 0, 0},             // 11 delta
        {false, 0, 55, 75, Keepsake::MusicSigns, 0, 0},        // 12 underworld
    };
    for (int level = 0; level < std::ssize(levels); ++level) {
        const auto& want = levels[level];
        const LevelRules& have = Level::RulesOf(level);
        SCOPED_TRACE(level);
        EXPECT_EQ(have.afterLesson, want.afterLesson);
        EXPECT_EQ(have.dryDays, want.dryDays);
        EXPECT_EQ(have.rainSpell.shortest, want.rainShortest);
        EXPECT_EQ(have.rainSpell.longest, want.rainLongest);
        EXPECT_EQ(have.keepsake, want.keepsake);
        EXPECT_EQ(have.unfoundStage, want.unfoundStage);
        EXPECT_EQ(have.shownHalfWidth.value_or(0), want.shownHalfWidth);
    }
    // Snow falls all over the frozen land, and in the underworld only on its snow field.
    EXPECT_TRUE(Level::RulesOf(8).SnowLiesAt({0, 0, 0}));
    // The same point, z = 100, has snow on level 12 and none on level 1, so the answer comes from
    // the level's rules and not from the position alone.
    EXPECT_TRUE(Level::RulesOf(12).SnowLiesAt({0, 0, 100}));
    EXPECT_FALSE(Level::RulesOf(12).SnowLiesAt({0, 0, 0}));
    EXPECT_FALSE(Level::RulesOf(1).SnowLiesAt({0, 0, 100}));
}

TEST_F(LevelRulesTest, RaidersComeFromTheLevelsHomesInTheirShares) {
    // Indexed by level, 0 to 13. The {} entries at 6 and 11 only keep the positions right: the
    // loop skips those two levels, which mix kinds of raiders and are tested by scripted draws
    // below.
    const std::optional<std::string_view> single[] = {std::nullopt, kWolf, kHyena,       kCrocodile,  kCrocodile,
                                                      kBear,        {},    kCrocodile,   kWolf,       kBear,
                                                      kKomodo,      {},    kShadowfiend, std::nullopt};
    for (int level = 0; level <= 13; ++level) {
        if (level == 6 || level == 11) continue;
        // The script holds a single 9. That Range still returns it after the draw shows that a
        // level with one kind of raider, or none, uses up no random number.
        Random::Script({9});
        EXPECT_EQ(RaidRules::DrawRaiderHome(level), single[level]) << level;
        EXPECT_EQ(Random::Range(0, 10), 9) << "level " << level << " drew a number for one kind of raider";
    }
    // These numbers probe the ends of the shares on level 6: 0 and 3 give hyenas, 4 and 6
    // crocodiles, 7 and 9 bears, which makes 4, 3 and 3 parts out of ten.
    Random::Script({0, 3, 4, 6, 7, 9});
    for (const std::string_view home : {kHyena, kHyena, kCrocodile, kCrocodile, kBear, kBear}) {
        EXPECT_EQ(RaidRules::DrawRaiderHome(6), home);
    }
    // Level 11 splits evenly: 4 is the last number for a crocodile and 5 the first for a hippo.
    Random::Script({4, 5});
    EXPECT_EQ(RaidRules::DrawRaiderHome(11), kCrocodile);
    EXPECT_EQ(RaidRules::DrawRaiderHome(11), kHippo);
}

TEST_F(LevelRulesTest, StrongerRaidersComeFewer) {
    // A camp worth 400 draws four raiders, or a half or three quarters of them.
    const int raiders[] = {4, 4, 4, 4, 4, 2, 3, 4, 3, 2, 2, 3, 4};
    for (int level = 0; level < std::ssize(raiders); ++level) {
        // 400 and 100 give the full four. Levels 5, 9 and 10 halve that to 2, and levels 6, 8 and
        // 11 cut it to 3.
        EXPECT_EQ(RaidRules::RaidersFor(400, 100, level), raiders[level]) << level;
    }
}

TEST_F(LevelRulesTest, AQuestLineRunsOnlyOnItsOwnLevel) {
    // HasQuest takes no level, so the answer depends on this global. Moving it from 8 to 0 below
    // turns the same TreasureMap question from true to false.
    GameData::gameLevel = 8;
    EXPECT_TRUE(Level::HasQuest(HideTask::TreasureMap));
    EXPECT_TRUE(Level::HasQuest(HideTask::Odin));
    EXPECT_FALSE(Level::HasQuest(HideTask::CatchTurtle));
    GameData::gameLevel = 0;
    EXPECT_FALSE(Level::HasQuest(HideTask::TreasureMap));
    EXPECT_TRUE(Level::Rules().lesson);
}

}  // namespace
