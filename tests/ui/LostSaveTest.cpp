#include <filesystem>
#include <fstream>

#include "support/MenuTest.h"

namespace {

namespace fs = std::filesystem;

class LostSaveTest : public MenuTest {
protected:
    static void Damage(const fs::path& file) {
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary) << std::string(64, 'x');
    }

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
    };
    for (const auto& [name, inflict] : losses) {
        SCOPED_TRACE(name);
        Launch();
        Play({"level 1", "gold 77", "give Shiban 10", "expect held Shiban == 12"});
        SaveFromThePauseBoard();
        Quit();
        inflict();

        Launch();
        Play({"scene Home", "until \"The game went back to the last whole save.\"",
              "tap NoticeBoard/Notice/Board/OkBtn", "level 1", "expect gold == 77", "expect held Shiban == 12"});
        SaveFromThePauseBoard();
        Quit();
        fs::remove(prefs);
        fs::remove(database);

        // That save kept its own copies.
        Launch();
        Play({"level 1", "expect gold == 77", "expect held Shiban == 12"});
        Quit();
        fs::remove_all(data.Path());
        fs::create_directories(data.Path());
    }
}

}  // namespace
