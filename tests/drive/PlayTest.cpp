#include <fstream>

#include <gmock/gmock.h>

#include "drive/Play.h"
#include "support/TempFolder.h"

namespace {

/// What the driver complains of; empty when the play passes.
std::string ComplaintAbout(const std::string& lines) {
    const TempFolder folder;
    std::ofstream(folder.Path() / "test.play") << "assets tests/fixtures\nscene Targets\n" << lines;
    testing::internal::CaptureStderr();
    const bool passed = drive::Play(folder.Path() / "test.play", {.screenshotFolder = folder.Path()});
    const std::string complaint = testing::internal::GetCapturedStderr();
    return passed ? "" : complaint;
}

TEST(PlayTest, ReachesTheWorldWithASecondFinger) {
    EXPECT_EQ(ComplaintAbout("hold Over\ntap Bush/Pick\nrelease\nexpect Bush:Object.x >= 2\nexpect hidden FarBush"),
              "");
}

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

}  // namespace
