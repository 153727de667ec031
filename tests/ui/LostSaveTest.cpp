/*
 * Plays the game, saves it, spoils its files between two launches and checks that the last whole
 * save comes back and that the player is told. The save lies in two files of the data folder, the
 * database and the preferences, and either or both may be lost. Files are changed only after Quit
 * and before the next start, while no game is running.
 */
#include <filesystem>
#include <fstream>

#include "core/Notices.h"
#include "drive/Play.h"
#include "support/MenuTest.h"

namespace {

namespace fs = std::filesystem;

class LostSaveTest : public MenuTest {
protected:
    LostSaveTest() { Notices::Take(); }  // Those of an earlier test in this process.

    // Opened for reading and writing, the file is not cut short: the first 64 bytes are
    // overwritten and the rest stays. So the file still exists but no longer begins as it should.
    static void Damage(const fs::path& file) {
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary) << std::string(64, 'x');
    }

    // The file has to go first, since a folder cannot be made under a name that is taken. What is
    // left can't be opened as a file.
    static void PutFolder(const fs::path& file) {
        fs::remove(file);
        fs::create_directory(file);
    }

    // Waits for the message, so that the save has succeeded before a test quits and touches the
    // files.
    void SaveFromThePauseBoard() {
        Play({"key Escape", "until visible PauseBoard", "tap SaveBtn", "until \"Save the game successfully!\""});
    }
};

TEST_F(LostSaveTest, APlayerWhoseFilesWereLostFindsHisLastSaveAgain) {
    const fs::path prefs = data.Path() / "preferences.db", database = data.Path() / "velunder_with_brannoc.db";
    const std::pair<std::string_view, std::function<void()>> losses[] = {
        {"database gone", [&] { fs::remove(database); }},
        {"preferences gone", [&] { fs::remove(prefs); }},
        {"both gone",
         [&] {
             fs::remove(prefs);
             fs::remove(database);
         }},
        {"preferences damaged", [&] { Damage(prefs); }},
        {"a folder in place of the database", [&] { PutFolder(database); }},
        {"a folder in place of the preferences", [&] { PutFolder(prefs); }},
    };
    for (const auto& [name, inflict] : losses) {
        SCOPED_TRACE(name);
        Launch();
        // The 10 given come on top of 2 that he already holds, hence 12. Gold and things held are
        // both checked, so that neither comes back without the other.
        Play({"level 1", "gold 77", "give Shiban 10", "expect held Shiban == 12"});
        SaveFromThePauseBoard();
        Quit();
        inflict();

        Launch();
        Play({"scene Home", "until \"The game went back to the last whole save.\"",
              "tap NoticeBoard/Notice/Board/OkBtn", "level 1", "expect gold == 77", "expect held Shiban == 12"});
        // Saves once more after the recovery. Both files are then removed, so the third launch
        // shows that a game that was recovered can be recovered again.
        SaveFromThePauseBoard();
        Quit();
        fs::remove(prefs);
        fs::remove(database);

        // That save kept its own copies.
        Launch();
        Play({"level 1", "expect gold == 77", "expect held Shiban == 12"});
        Quit();
        // Empties the folder, copies included, so that the next loss starts from a new game.
        fs::remove_all(data.Path());
        fs::create_directories(data.Path());
    }
}

TEST_F(LostSaveTest, TheGameSaysThatItWentBackEvenWhenItWasKilledBeforeThePlayerHadRead) {
    Launch();
    Play({"level 1", "gold 77"});
    SaveFromThePauseBoard();
    Quit();
    fs::remove(data.Path() / "velunder_with_brannoc.db");

    // Killed once right after the start went back, before a frame was drawn, and once with the notice on screen.
    const TempFolder scripts;
    // Lies in a folder of its own, so that the script and the screenshots do not mix with the
    // save.
    const fs::path script = scripts.Path() / "killed.play";
    // The notice has to outlive a kill until the player taps OK, and must not come back after
    // that, even if the game is killed again. The wait of 0.5 gives a wrong notice time to appear
    // before its absence is checked.
    std::ofstream(script) << "assets tests/fixtures/clearing\n"
                             "restart killed\n"
                             "scene Home\n"
                             "until \"The game went back to the last whole save.\"\n"
                             "restart killed\n"
                             "scene Home\n"
                             "until \"The game went back to the last whole save.\"\n"
                             "tap NoticeBoard/Notice/Board/OkBtn\n"
                             "expect hidden NoticeBoard/Notice\n"
                             "restart killed\n"
                             "scene Home\n"
                             "wait 0.5\n"
                             "expect hidden NoticeBoard/Notice\n"
                             "level 1\n"
                             "expect gold == 77\n";
    // Keeps what the script run prints, to show it with the failure.
    testing::internal::CaptureStderr();
    const bool passed = drive::Play(script, {.dataFolder = data.Path(), .screenshotFolder = scripts.Path()});
    const std::string complaint = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(passed) << complaint;
}

}  // namespace
