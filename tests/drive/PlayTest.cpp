/*
 * Tests the driver that plays scripts against the game. ComplaintAbout writes a short script into
 * a folder, plays it and returns what the driver printed to standard error, or an empty string
 * when the play passed. The tests then compare that text, or look in the folder for the
 * screenshots of a failed play.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "drive/Play.h"
#include "support/TempFolder.h"

namespace {

/// What the driver complains of, playing the lines as a script of that name there; empty when the play passes.
std::string ComplaintAbout(const std::string& lines, const std::filesystem::path& folder,
                           const std::string& name = "test.play") {
    std::ofstream(folder / name) << "assets tests/fixtures\nscene Targets\n" << lines;
    testing::internal::CaptureStderr();
    const bool passed = drive::Play(folder / name, {.screenshotFolder = folder});
    const std::string complaint = testing::internal::GetCapturedStderr();
    return passed ? "" : complaint;
}

// The folder goes when this returns. A test that wants to look at the files passes a folder of its
// own to the other form.
std::string ComplaintAbout(const std::string& lines) {
    const TempFolder folder;
    return ComplaintAbout(lines, folder.Path());
}

TEST(PlayTest, ReachesTheWorldWithASecondFinger) {
    // The first finger stays down on Over while a second one taps the bush, so the two touches
    // must be kept apart.
    EXPECT_EQ(ComplaintAbout("hold Over\ntap Bush/Pick\nrelease\nexpect Bush:Object.x >= 2\nexpect hidden FarBush"),
              "");
}

// A bare name and its index, which starts at 1, see active objects only: there is one Stone, at 8.
// The inactive one, at 7, is still reached by its full path.
TEST(PlayTest, FindsTheActiveOneOfANameBeforeAnEarlierInactiveOne) {
    EXPECT_EQ(ComplaintAbout("expect Stone:Object.x == 8\nexpect Stone[1]:Object.x == 8\nexpect exists Shed/Stone\n"
                             "expect Shed/Stone:Object.x == 7\nexpect count Stone == 1\nexpect Object.active == true"),
              "");
    EXPECT_THAT(ComplaintAbout("expect exists Stone[2]"), testing::HasSubstr("expect exists Stone[2]"));
}

TEST(PlayTest, FailsWithTheLineAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap Under", "is covered by Screen/Over"},
        {"tap Hidden", "Hidden is hidden"},
        {"until Bush:Object.x > 10 within 0.1", "it is 2"},
        {"expect Button.interactible != true", "no field 'interactible'"},
        {"expect Nothing.here != 1", "nothing has that component"},
        {"restart killed\nscene Targets\nexpect visible Hidden", "test.play:5: expect visible Hidden"},
    };
    for (const auto& [lines, reason] : cases) EXPECT_THAT(ComplaintAbout(lines), testing::HasSubstr(reason));
}

TEST(PlayTest, TakesOptionsAtTheStartAndAfterARestartOnly) {
    // A restart opens a new stretch for options, which ends at the next command.
    EXPECT_EQ(ComplaintAbout("restart\nsize 960x720\nscene Targets\nexpect visible Over"), "");
    EXPECT_THAT(ComplaintAbout("expect visible Over\nsize 960x720"),
                testing::HasSubstr("options go before the first command"));
}

TEST(PlayTest, KeepsTheFailuresOfBothHalvesOfAPlayForTwo) {
    const TempFolder folder;
    // The picture is named after the script's folder and its stem: test.play in folder abc gives
    // failed-abc-test.png.
    const std::string stem = "failed-" + folder.Path().filename().string() + "-test";
    EXPECT_THAT(ComplaintAbout("tap Hidden", folder.Path()), testing::HasSubstr(stem + ".png"));
    // The second play shares folder and stem with the first, so without the added "-partner" its
    // picture would overwrite the other one.
    EXPECT_THAT(ComplaintAbout("tap Hidden", folder.Path(), "test.partner"), testing::HasSubstr(stem + "-partner.png"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / (stem + ".png")));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / (stem + "-partner.png")));
}

}  // namespace
