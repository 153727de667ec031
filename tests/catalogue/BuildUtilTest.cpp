/*
 * Checks the texts and icons of the catalogue: that they exist in all three languages, can be
 * drawn with the game's fonts, agree on their numbers and point to shipped pictures. Most tests
 * walk whole tables or enums, so a new row is covered without touching this code. Lookups by
 * BuildUtil depend on the global GameData::lang, which the fixture puts back after each test.
 */
#include <gmock/gmock.h>

#include "catalogue/BuildUtil.h"
#include "catalogue/CatalogueRows.h"
#include "catalogue/IconPaths.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "engine/Strings.h"
#include "engine/assets/AssetFiles.h"
#include "engine/render/Fonts.h"

namespace {

using engine::EnumValues;
using engine::NameOf;
using testing::ElementsAre;

// Needs at least one Han character and no Latin letter, while digits and punctuation don't matter:
// "体力 +5" passes and "HP体力" fails. An empty text fails too, as it has no Han character.
bool IsChinese(std::string_view text) {
    const std::u32string letters = engine::DecodeUtf8(text);
    const auto isHan = [](char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; };
    const auto isLatin = [](char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return std::ranges::any_of(letters, isHan) && std::ranges::none_of(letters, isLatin);
}

void ExpectTranslated(const Phrase& text) {
    EXPECT_TRUE(IsChinese(text.chinese) && IsChinese(text.chineseFt)) << text.english;
    EXPECT_FALSE(text.english.empty()) << text.chinese;
    // A character missing from the fonts would not be drawn, so every form is checked letter by
    // letter.
    for (const std::string_view form : {text.chinese, text.chineseFt, text.english}) {
        EXPECT_TRUE(std::ranges::all_of(engine::DecodeUtf8(form), engine::Fonts::HasGlyph)) << form;
    }
}

// A text may be missing in all languages but not in some: a single filled form makes all three
// required.
void ExpectTranslatedOrEmpty(const Phrase& text) {
    if (!text.chinese.empty() || !text.chineseFt.empty() || !text.english.empty()) ExpectTranslated(text);
}

// Runs the digits together in their order, so "2 logs, 10 ropes" becomes "210". Two translations
// therefore have to name their numbers in the same order to compare equal.
std::string DigitsOf(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return digits;
}

class BuildUtilTest : public testing::Test {
    void TearDown() override { GameData::lang = languageBefore; }

    // Read when the fixture is built, before the test body can change the language.
    Language languageBefore = GameData::lang;
};

TEST_F(BuildUtilTest, EveryTextCanBeShownInAllThreeLanguages) {
    for (const ItemRow& row : ItemRows()) {
        ExpectTranslated(row.name);
        ExpectTranslatedOrEmpty(row.message);
    }
    for (const BuildThing thing : EnumValues<BuildThing>()) {
        ExpectTranslated(RowOf(thing).name);
        // ProtectFire is the one kind that may lack a description, though it still needs a name.
        if (thing != BuildThing::ProtectFire) ExpectTranslated(RowOf(thing).description);
    }
    for (const TinengChange stat : EnumValues<TinengChange>()) {
        ExpectTranslated(RowOf(stat).name);
        ExpectTranslated(RowOf(stat).help);
    }
}

TEST_F(BuildUtilTest, DescriptionsPromiseTheSameNumbersInEveryLanguage) {
    for (const BuildRow& row : BuildRows()) {
        EXPECT_EQ(DigitsOf(row.description.chinese), DigitsOf(row.description.english)) << NameOf(row.thing);
        EXPECT_EQ(DigitsOf(row.description.chineseFt), DigitsOf(row.description.english)) << NameOf(row.thing);
    }
}

TEST_F(BuildUtilTest, TextsFollowTheLanguageOfTheMoment) {
    GameData::lang = Language::English;
    EXPECT_EQ(BuildUtil::GetBuildName(BuildThing::PiwuHouse), "Green Shack");
    // The space at the end belongs to the expected text.
    EXPECT_EQ(BuildUtil::GetWupingName(Wuping::FloorStone), "Heavy Stone ");
    EXPECT_EQ(BuildUtil::GetWupingMsg(Wuping::Pobu), "A piece of rag.");
    GameData::lang = Language::Chinese;
    EXPECT_EQ(BuildUtil::GetBuildName(BuildThing::PiwuHouse), "披屋");
    EXPECT_EQ(BuildUtil::GetTinengName(TinengChange::TiliChange), "体力");
    GameData::lang = Language::ChineseFt;
    EXPECT_EQ(BuildUtil::GetWupingName(Wuping::GoldLuobo), "黃金蘿蔔");
}

TEST_F(BuildUtilTest, NoRowIsNotTheSameAsNoText) {
    std::vector<Wuping> unnamed;
    for (const Wuping item : EnumValues<Wuping>()) {
        if (!BuildUtil::GetWupingName(item)) unnamed.push_back(item);
    }
    using enum Wuping;
    // ElementsAre also fixes the order, which is that of the enum.
    EXPECT_THAT(unnamed, ElementsAre(GaoshanFloorStone1, GaoshanFloorStone2, None, Barrior));
    // An item without a row gives nullopt, and one whose row has no message gives an empty text.
    // Callers can tell the two apart.
    EXPECT_EQ(BuildUtil::GetWupingMsg(None), std::nullopt);
    EXPECT_EQ(BuildUtil::GetWupingMsg(BigMeatCanEat), "");
    EXPECT_EQ(BuildUtil::GetPrefabName(BuildThing::CookPidan), std::nullopt);
    EXPECT_EQ(BuildUtil::GetPrefabName(BuildThing::Boat), "Prefab/Build/SeaBoat");
}

TEST(IconPathsTest, NumbersAreCheckedAtBothEnds) {
    // -1 is a valid head with a picture of its own, so the refused numbers start at -2 below and
    // at 3 above.
    EXPECT_EQ(IconPaths::OfOnlineHead(-1), "OnlineUI/brn");
    for (const int role : {0, 2}) EXPECT_TRUE(IconPaths::OfOnlineHead(role));
    for (const int role : {-2, 3}) EXPECT_FALSE(IconPaths::OfOnlineHead(role));
    for (const int raidLevel : {0, 3}) EXPECT_TRUE(IconPaths::OfRaidLevel(raidLevel));
    for (const int raidLevel : {-1, 4}) EXPECT_FALSE(IconPaths::OfRaidLevel(raidLevel));
    for (const int level : {1, 12}) EXPECT_TRUE(IconPaths::OfLevel(level));
    for (const int level : {0, 13}) EXPECT_FALSE(IconPaths::OfLevel(level));
    EXPECT_FALSE(IconPaths::Of(static_cast<Wuping>(-1)));
    // The number of values, cast back, is one past the last kind. A bad kind throws, whereas the
    // bad item above just gives no path.
    EXPECT_THROW(IconPaths::Of(static_cast<BuildThing>(engine::EnumCount<BuildThing>())), std::out_of_range);
}

TEST(IconPathsTest, WhatIsMadeInTheHandLooksLikeItsMenuEntry) {
    for (const auto& [thing, item] : Constants::stayBuildMap) {
        EXPECT_EQ(IconPaths::Of(item), IconPaths::Of(thing)) << NameOf(thing);
    }
}

TEST(IconPathsTest, EveryIconIsShipped) {
    for (const std::string_view path : IconPaths::All()) {
        // Either format will do.
        EXPECT_TRUE(engine::AssetFiles::Find(path, ".svg") || engine::AssetFiles::Find(path, ".png")) << path;
    }
}

}  // namespace
