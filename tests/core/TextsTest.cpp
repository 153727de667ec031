/*
 * Checks the texts of the game in its three languages: that each key is translated with the same
 * markup, that lookups follow the current language, and that settings are woven in. A last test
 * scans the sources and assets on disk for characters that the font cannot draw. The language and
 * the settings are global, so the fixture resets them after each test.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/LangValue.h"
#include "core/Settings.h"
#include "engine/Strings.h"
#include "engine/render/Fonts.h"

namespace {

class Texts : public testing::Test {
protected:
    void TearDown() override {
        GameData::lang = Language::English;
        Settings::QQGroupNumber = Settings::supportAddress = Settings::resetPassword = "";
    }

    // Leaves the language set. Later calls in the same test that read or format a text therefore
    // use the language of the last call to In.
    static std::string In(Language language, LangKey key) {
        GameData::lang = language;
        return LangUtil::GetValue(key);
    }
};

// Lists the placeholders and colour tags in order of appearance, so "<color=red>{}</color>" gives
// three entries. A translation that drops, adds or reorders one then differs from the English
// list.
std::vector<std::string> Markup(const std::string& text) {
    static const std::regex markup(R"(\{[^}]*\}|</?color[^>]*>)");
    return {std::sregex_token_iterator(text.begin(), text.end(), markup), std::sregex_token_iterator()};
}

// One Han character is enough; it shows that the text was translated and not left in English.
bool HasHan(std::string_view text) {
    return std::ranges::any_of(engine::DecodeUtf8(text), [](char32_t c) { return c >= U'一' && c <= U'龥'; });
}

TEST_F(Texts, EveryKeyHasThreeFormsWithTheSameMarkup) {
    for (const LangKey key : engine::EnumValues<LangKey>()) {
        SCOPED_TRACE(engine::NameOf(key));
        const std::string english = In(Language::English, key);
        EXPECT_NE(english, "");
        for (const Language language : {Language::Chinese, Language::ChineseFt}) {
            EXPECT_TRUE(HasHan(In(language, key)));
            EXPECT_EQ(Markup(In(language, key)), Markup(english));
        }
        // The language is ChineseFt by now, but since the markup is the same in all three, one
        // language stands for the others. One argument has to be enough for each key.
        EXPECT_NO_THROW(LangUtil::Format(key, 1));
    }
    // A number outside the enumeration gives an empty text instead of reading past the table.
    EXPECT_EQ(LangUtil::GetValue(static_cast<LangKey>(-1)), "");
    EXPECT_EQ(LangUtil::GetValue(static_cast<LangKey>(engine::EnumCount<LangKey>())), "");
}

TEST_F(Texts, FollowTheLanguageOfTheMoment) {
    EXPECT_EQ(In(Language::Chinese, LangKey::HomeSettings), "选项设置");
    EXPECT_EQ(In(Language::ChineseFt, LangKey::HomeSettings), "選項設定");
    EXPECT_EQ(In(Language::English, LangKey::HomeSettings), "Settings");

    constexpr Phrase kGot{"得到{}个{}", "得到{}個{}", "Got {} {}"};
    EXPECT_EQ(LangUtil::Format(LangKey::TheNumDay, 12), "Day 12");
    // Braces inside an argument are plain text and must not be taken for another placeholder.
    EXPECT_EQ(LangUtil::Format(kGot, 2, "{eggs}"), "Got 2 {eggs}");
    GameData::lang = Language::ChineseFt;
    EXPECT_EQ(LangUtil::Format(LangKey::TheNumDay, 12), "第 12 天");
    EXPECT_EQ(LangUtil::Format(kGot, 2, "蛋"), "得到2個蛋");
}

TEST_F(Texts, NameTheContactDetailsOfTheSettings) {
    // With no group number set, the label remains and simply ends after the colon.
    EXPECT_EQ(In(Language::Chinese, LangKey::HomeFaqTip), "官方QQ群:");

    Settings::QQGroupNumber = "42";
    Settings::supportAddress = "help@example.org";
    Settings::resetPassword = "sample";
    // The same key leads to a different contact in each language: the group number, the mail
    // address, or a text that uses neither setting.
    EXPECT_EQ(In(Language::Chinese, LangKey::HomeFaqTip), "官方QQ群:42");
    EXPECT_EQ(In(Language::ChineseFt, LangKey::HomeFaqTip), "官方郵箱:help@example.org");
    EXPECT_EQ(In(Language::English, LangKey::HomeFaqTip), "Click to Join Telegram Chat");
    EXPECT_EQ(In(Language::English, LangKey::SurePassWordWillReset), "Password will be reset to sample ,OK?");
}

// Texts are written all over the sources and templates, so this looks at every character in them.
TEST(Font, HasEveryCharacterThatTheGameWrites) {
    engine::Fonts::SetScript(engine::Screen::Script::Simplified);

    const std::set<std::filesystem::path> textFiles = {".cpp", ".h", ".yaml"};
    // These paths are relative, so the test has to be run from the folder that holds both.
    for (const char* folder : {"src", "assets"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!textFiles.contains(entry.path().extension())) continue;
            std::ifstream file(entry.path());
            for (const char32_t c : engine::DecodeUtf8(std::string(std::istreambuf_iterator(file), {}))) {
                // Plain ASCII is skipped without asking the font.
                if (c <= U'~' || engine::Fonts::HasGlyph(c)) continue;
                // Does not stop the scan, so one run names each missing character and the file it
                // is in.
                ADD_FAILURE() << entry.path() << " has " << engine::EncodeUtf8({&c, 1});
            }
        }
    }
}

}  // namespace
