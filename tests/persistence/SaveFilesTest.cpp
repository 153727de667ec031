/*
 * Checks what happens to the two save files, preferences and world database, when one is new, old,
 * missing, damaged or cut off halfway. A test usually fills both, closes the storage, harms a file
 * and restarts, then looks at the notices, the files set aside and what the player still holds.
 * Closing first matters, so that the harm is done to files at rest. A save through SaveWriter also
 * keeps a copy of the pair, which a later start can go back to; storing a world alone does not.
 */
#include <fstream>

#include "core/Notices.h"
#include "core/tables/Releases.h"
#include "persistence/SaveWriter.h"
#include "persistence/StorageFixture.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Most helpers are static, so that the loss tables can call them from lambdas that capture
// nothing.
class SaveFilesTest : public StorageFixture {
protected:
    static void Scribble(const fs::path& file, int offset) {
        // Opening for reading as well as writing keeps the rest of the file, where writing alone
        // would empty it. Offset 0 destroys the SQLite header; 4096 leaves the header whole and
        // hits a later part.
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << std::string(64, 'x');
    }
    static std::string Bytes(const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    static std::string TaskCount() { return SqlText("SELECT count(*) FROM velunder_task_save"); }

    /// A level's save, with what the player holds at the time.
    static bool SaveHolding(int gold, std::string_view bag) {
        PrefsUtil::SetStaticGoldLuoboNum(gold);
        PrefsUtil::SetPrefsPlayerInfo(PrefsPlayerInfo::PlayerHandThings, 1, std::string(bag));
        SaveWriter writer;
        // The gold and the bag belong to the preferences and this stage to the database, so one
        // save covers both files.
        writer.Start([] { SqliteUtil::SaveMyHideTasks({{HideTask::HelpOldMan, 2}}); });
        writer.Wait();
        // Wait has to come first, so that there is a result to take; value() throws if there is
        // none.
        return writer.TakeResult().value().saved;
    }
    static std::string Holdings() {
        // Gold and bag come from the preferences and the world from the database, so one text
        // shows whether both files belong together. A world without objects leaves the last part
        // empty.
        return fmt::format("gold {}, bag {}, world {}", PrefsUtil::GetGoldLuoboNum(),
                           PrefsUtil::GetPrefsPlayerInfo(PrefsPlayerInfo::PlayerHandThings, 1).value_or("none"),
                           SqlText("SELECT group_concat(wpTag) FROM velunder_wuping_data"));
    }
    /// A folder with something in it, as a player may leave in the place of a file.
    static void PutFolder(const fs::path& file) {
        // The file has to go first, as a folder cannot be created over it. The note inside makes a
        // plain remove of the folder fail.
        fs::remove(file);
        fs::create_directory(file);
        std::ofstream(file / "notes.txt") << "mine";
    }
    void RemoveBothFiles() const {
        fs::remove(PrefsFile());
        fs::remove(DatabaseFile());
    }
};

TEST_F(SaveFilesTest, AFirstStartSeedsThreeTasksForEachLevel) {
    ASSERT_TRUE(SqliteUtil::InitDb());
    EXPECT_EQ(Prefs::GetInt("game_version"), 20230831);
    // Twelve levels with three tasks make the 36 rows that later tests expect of a freshly seeded
    // database.
    for (int level = 1; level <= 12; ++level) EXPECT_EQ(SqliteUtil::ListMyTasks(level).size(), 3u);
    EXPECT_EQ(
        SqliteUtil::ListMyTasks(1)[1],
        (TaskParam{.taskType = TaskType::BuildSomeThing, .bt = BuildThing::GreenHouse, .diff = 3, .addGoldRadish = 8}));
    EXPECT_EQ(SqliteUtil::ListMyTasks(12)[0], (TaskParam{.wp = Wuping::PutiGuo, .totalNum = 6, .addGoldRadish = 2}));
}

TEST_F(SaveFilesTest, AnUpdateAddsOnlyWhatLaterReleasesBrought) {
    Sql("DELETE FROM velunder_task_save WHERE level >= 9");
    Sql("DROP TABLE velunder_online_role");
    // The stored version decides what an update adds, so it is set back before the restart.
    PrefsUtil::SetGameVersion(Constants::Version2_0_1);
    Restart();
    ASSERT_TRUE(SqliteUtil::InitDb());
    EXPECT_TRUE(SqliteUtil::ListMyTasks(9).empty());
    // Deleting levels 9 to 12 left 24 rows and the update adds 9. Level 9 stays empty, since it is
    // not among what came after that version.
    EXPECT_EQ(TaskCount(), "33");
    EXPECT_TRUE(SqliteUtil::ListOnlineInfoByLevel(1).empty());
}

TEST_F(SaveFilesTest, ADeletedDatabaseMakesAFirstVisitThatKeepsTheLevelPassed) {
    StoreWorld(1, {Object("tag_0", kTree, {})});
    PrefsUtil::SetLevelStatus(1, PrefsUtil::kLevelPassed);
    ASSERT_TRUE(SqliteUtil::IfLevelHasInit(1) && SqliteUtil::IfLevelPlantsHasInit(1));
    Restart();
    // The preferences stay and still remember the level, so the marks of a visit have to be
    // checked against the new database.
    fs::remove(DatabaseFile());

    EXPECT_EQ(TaskCount(), "36");
    EXPECT_FALSE(SqliteUtil::IfLevelHasInit(1) || SqliteUtil::IfLevelPlantsHasInit(1));
    StoreWorld(1, {Object("tag_0", kTree, {})});
    // Storing a first visit opens a locked level, but must not lower one that is already passed.
    EXPECT_EQ(PrefsUtil::GetLevelStatus(1), PrefsUtil::kLevelPassed);
}

TEST_F(SaveFilesTest, OnAndroidADeletedDatabaseWaitsForARestore) {
    engine::Platform::Configure({.kind = engine::PlatformKind::Android});
    ASSERT_TRUE(SqliteUtil::InitDb());
    fs::remove(DatabaseFile());
    // The preferences still hold a game version, so the missing file is not quietly replaced by an
    // empty one.
    EXPECT_FALSE(SqliteUtil::InitDb() || SqliteUtil::DbFileExists());
    // With the stored version set back to 20180101, InitDb creates the file again.
    PrefsUtil::SetGameVersion(20180101);
    EXPECT_TRUE(SqliteUtil::InitDb() && SqliteUtil::DbFileExists());
}

TEST_F(SaveFilesTest, ADamagedDatabaseIsReportedAndLeftAlone) {
    for (const int offset : {0, 4096}) {
        // The file damaged in the round before is still there, because the game does not replace
        // it.
        fs::remove(DatabaseFile());
        ASSERT_TRUE(SqliteUtil::InitDb());
        Restart();
        Scribble(DatabaseFile(), offset);
        const std::string damaged = Bytes(DatabaseFile());

        EXPECT_FALSE(SqliteUtil::InitDb());
        EXPECT_FALSE(StoreWorld(1, {Object("tag_0", kTree, {})}));
        EXPECT_THAT([] { SqliteUtil::ListMyTasks(1); },
                    testing::ThrowsMessage<DatabaseError>(HasSubstr("velunder_with_brannoc.db")));
        // The preferences must go on working beside a broken database. The offset serves as a
        // value that differs between the rounds.
        PrefsUtil::SetLastPlayLevel(offset);
        Restart();
        // The failed StoreWorld must not have opened the level either.
        EXPECT_EQ(PrefsUtil::GetLevelStatus(1), PrefsUtil::kLevelLocked);
        EXPECT_EQ(PrefsUtil::GetLastPlayLevel(), offset);
        EXPECT_EQ(Bytes(DatabaseFile()), damaged);
    }
}

TEST_F(SaveFilesTest, DamagedPreferencesAreSetAsideEachTime) {
    // The file from the first round still holds the name .damaged, so the second gets a number and
    // neither is overwritten.
    for (const auto& [offset, suffix] : {std::pair{0, ".damaged"}, {4096, ".damaged2"}}) {
        ASSERT_TRUE(SqliteUtil::InitDb());
        Storage::Close();
        Scribble(PrefsFile(), offset);
        const std::string damaged = Bytes(PrefsFile());

        testing::internal::CaptureStderr();
        Restart();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(suffix));
        EXPECT_EQ(Bytes(PrefsFile().string() + suffix), damaged);
        // The game version is lost with the preferences, yet the tasks are not seeded a second
        // time, which would give 72.
        EXPECT_EQ(TaskCount(), "36");
    }
}

TEST_F(SaveFilesTest, PreferencesLostBesideAWorldAreToldAndTheDatabaseIsCopiedAside) {
    struct Loss {
        std::string_view name;
        std::function<void(const fs::path& prefs, const fs::path& database)> inflict;
        // Whether the preferences file held enough to be worth keeping: a missing, empty or
        // one-byte file is not set aside.
        bool setAside;
    };
    const Loss losses[] = {
        {"deleted", [](const fs::path& prefs, const fs::path&) { fs::remove(prefs); }, false},
        {"emptied", [](const fs::path& prefs, const fs::path&) { std::ofstream(prefs, std::ios::trunc); }, false},
        {"one byte", [](const fs::path& prefs, const fs::path&) { std::ofstream(prefs, std::ios::trunc) << 'x'; },
         false},
        {"another file",
         [](const fs::path& prefs, const fs::path& database) {
             // This is a sound SQLite file with the wrong tables, so opening it is not enough to
             // accept it.
             fs::copy_file(database, prefs, fs::copy_options::overwrite_existing);
         },
         true},
        {"another shape",
         [](const fs::path& prefs, const fs::path&) {
             fs::remove(prefs);
             // Here the table has the right name but other columns, so its name alone proves
             // nothing.
             DbAccess(prefs).ExecuteNonQuery("CREATE TABLE preferences (name text, number integer)");
         },
         true},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.name);
        ASSERT_TRUE(StoreWorld(1, {Object("tag_0", kTree, {})}));
        Storage::Close();
        loss.inflict(PrefsFile(), DatabaseFile());

        testing::internal::CaptureStderr();
        ASSERT_NO_THROW(Restart());
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(fs::exists(PrefsFile().string() + ".damaged"), loss.setAside);
        // The copy is opened as a database, which shows that it is whole and still holds the
        // player's world.
        DbAccess copy(DatabaseFile().string() + ".damaged");
        auto copied = copy.ExecuteQuery("SELECT wpTag FROM velunder_wuping_data");
        EXPECT_TRUE(copied.Read() && copied.Text() == "tag_0");
        const std::vector<std::string> notices = TakeNotices();
        EXPECT_THAT(notices, testing::Contains(HasSubstr("velunder_with_brannoc.db.damaged")));
        // The copied database gives one notice, and preferences that were set aside give a second.
        EXPECT_EQ(notices.size(), loss.setAside ? 2u : 1u);
        EXPECT_EQ(PrefsUtil::GetLevelStatus(1), PrefsUtil::kLevelLocked);
        EXPECT_EQ(TaskCount(), "36");

        Storage::Close();
        // The folder is emptied so that the next round finds the plain .damaged names free.
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry.path());
        Restart();
    }
}

TEST_F(SaveFilesTest, FilesLostBesideAWholeKeptPairComeBackFromIt) {
    struct Loss {
        std::string_view name;
        std::function<void(const fs::path& prefs, const fs::path& database)> inflict;
        // The file whose harmed version must be kept aside; empty when the file is simply gone.
        std::string_view setAside;
    };
    const Loss losses[] = {
        {"database gone", [](const fs::path&, const fs::path& database) { fs::remove(database); }, ""},
        {"preferences gone", [](const fs::path& prefs, const fs::path&) { fs::remove(prefs); }, ""},
        {"both gone",
         [](const fs::path& prefs, const fs::path& database) {
             fs::remove(prefs);
             fs::remove(database);
         },
         ""},
        {"preferences damaged", [](const fs::path& prefs, const fs::path&) { Scribble(prefs, 0); }, "preferences.db"},
        {"database damaged", [](const fs::path&, const fs::path& database) { Scribble(database, 0); },
         "velunder_with_brannoc.db"},
        {"a folder in place of the database", [](const fs::path&, const fs::path& database) { PutFolder(database); },
         "velunder_with_brannoc.db"},
        {"a folder in place of the preferences", [](const fs::path& prefs, const fs::path&) { PutFolder(prefs); },
         "preferences.db"},
    };
    const std::string held = "gold 77, bag Shiban:12, world tag_0";
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.name);
        ASSERT_TRUE(StoreWorld(1, {Object("tag_0", kTree, {})}));
        ASSERT_TRUE(SaveHolding(77, "Shiban:12"));
        Storage::Close();
        loss.inflict(PrefsFile(), DatabaseFile());

        testing::internal::CaptureStderr();
        Restart();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Going back to save"));
        // Exactly one notice, whichever file was harmed and even when both are gone.
        EXPECT_THAT(TakeNotices(), testing::ElementsAre("A save file was lost or damaged. The game went back to the "
                                                        "last whole save."));
        EXPECT_EQ(Holdings(), held);
        // With an empty name this is just ".damaged", which must not exist, so one check serves
        // both cases.
        const fs::path aside = folder.Path() / fmt::format("{}.damaged", loss.setAside);
        EXPECT_EQ(fs::exists(aside), !loss.setAside.empty());
        // A folder is moved aside whole, with what the player had in it.
        if (fs::is_directory(aside)) EXPECT_TRUE(fs::exists(aside / "notes.txt"));

        // The save after it keeps a whole pair of its own.
        ASSERT_TRUE(SaveHolding(77, "Shiban:12"));
        Storage::Close();
        // With both files gone, the holdings can come only from a kept pair.
        RemoveBothFiles();
        Restart();
        EXPECT_EQ(Holdings(), held);

        Storage::Close();
        // The folder set aside is not empty, so it takes remove_all where the test above could use
        // remove.
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        Restart();
    }
}

TEST_F(SaveFilesTest, AKeptPairThatCouldNotBeCopiedBackIsNeverReplaced) {
    ASSERT_TRUE(SaveHolding(77, "Shiban:12"));
    Storage::Close();
    const auto keptCopies = [&] {
        // The map is sorted by name, which std::ranges::includes needs below, and holds the bytes,
        // so a copy rewritten under the same name would show.
        std::map<std::string, std::string> copies;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".kept-") != std::string::npos) copies.emplace(name, Bytes(entry.path()));
        }
        return copies;
    };
    const auto kept = keptCopies();
    ASSERT_EQ(kept.size(), 2u);
    fs::remove(DatabaseFile());
    // As a start that was killed while it went back leaves: this one does not go back either.
    std::ofstream(folder.Path() / "went_back_after_loss");

    testing::internal::CaptureStderr();
    // Writes fail from the first one on, so the copying back cannot succeed. Disarm has to follow
    // before the next save, which must work.
    faults.Arm(WriteFaults::Fault::FailFromThenOn, 1);
    Restart();
    faults.Disarm();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Could not go back to save"));
    EXPECT_THAT(TakeNotices(), testing::Not(testing::Contains(HasSubstr("went back"))));
    ASSERT_TRUE(SaveHolding(5, ""));
    const auto after = keptCopies();
    EXPECT_TRUE(std::ranges::includes(after, kept)) << "the copies of the earlier save were replaced";
    // The new save adds its own two copies beside the earlier two, which are now the sole trace of
    // the 77 gold.
    EXPECT_EQ(after.size(), 4u);
}

TEST_F(SaveFilesTest, AReturnCutOffHalfwayIsToldOnceAsItBegan) {
    ASSERT_TRUE(SaveHolding(77, "Shiban:12"));
    Storage::Close();
    // A start went back after a disagreement and was killed once it had copied the preferences back: the database
    // is still the one that disagreed, so this start finds it lost beside a whole kept pair.
    std::ofstream(folder.Path() / "went_back_after_disagreement");
    fs::remove(DatabaseFile());

    testing::internal::CaptureStderr();
    Restart();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Going back to save"));
    // The marker decides the wording: the database is missing, yet the player is told of the
    // disagreement that began the return.
    EXPECT_THAT(TakeNotices(), testing::ElementsAre("The last save was cut off and its two files disagreed. The game "
                                                    "went back to the last whole save."));
    EXPECT_EQ(Holdings(), "gold 77, bag Shiban:12, world ");
    // The return goes on under its first marker and does not leave one for a loss beside it.
    EXPECT_FALSE(fs::exists(folder.Path() / "went_back_after_loss"));
}

TEST_F(SaveFilesTest, ASaveRemovesWhatCutCopiesLeftAndNothingElse) {
    ASSERT_TRUE(SaveHolding(77, "Shiban:12"));
    // Unfinished copies, their journals and a journal that SQLite writes for a commit across
    // several files. The name of the last ends in six hex digits, a 9 and two more: 123456, 9, 9A.
    const std::string_view leftovers[] = {
        "preferences.db.kept-3.part", "preferences.db.kept-3.part-journal", "velunder_with_brannoc.db.kept-3.part",
        "velunder_with_brannoc.db.damaged.part-journal", "preferences.db-mj12345699A"};
    // Each comes close to a leftover but is not one: a finished copy, a .part of some other file
    // and an ending that does not fit SQLite's pattern.
    const std::string_view others[] = {"velunder_with_brannoc.db.damaged", "notes.part", "preferences.db-mjx"};
    for (const std::string_view name : leftovers) std::ofstream(folder.Path() / name) << "cut";
    for (const std::string_view name : others) std::ofstream(folder.Path() / name) << "mine";

    ASSERT_TRUE(SaveHolding(78, "Shiban:12"));
    for (const std::string_view name : leftovers) EXPECT_FALSE(fs::exists(folder.Path() / name)) << name;
    for (const std::string_view name : others) EXPECT_TRUE(fs::exists(folder.Path() / name)) << name;
    Storage::Close();
    RemoveBothFiles();
    Restart();
    // The 78 shows that the cleaning save also kept its own pair and removed nothing that was
    // needed.
    EXPECT_EQ(Holdings(), "gold 78, bag Shiban:12, world ");
}

TEST_F(SaveFilesTest, AFolderThatCannotBeUsedIsAnError) {
    EXPECT_THROW(Storage::Open(folder.Path() / "missing"), DatabaseError);
    // After the failed opening, a save reports false and does not throw.
    EXPECT_FALSE(SqliteUtil::SaveMyTasks({}, 1));
}

TEST_F(SaveFilesTest, ATextThatLeavesTheGameCallsTheDataFolderData) {
    const std::string file = SaveFiles::Current().DatabasePath().string();
    // Just the folder part is replaced; the file name and the reason stay readable.
    EXPECT_EQ(Storage::WithoutFolder("Cannot use the save database " + file + ": disk I/O error"),
              "Cannot use the save database <data>/velunder_with_brannoc.db: disk I/O error");
}

TEST_F(SaveFilesTest, TheSignStaysWithTheFile) {
    engine::Platform::Configure({.deviceId = "phone"});
    const std::string sign = SqliteUtil::GetDbSign();
    EXPECT_EQ(sign, "phone|" + PrefsUtil::GetGameCenterUserName());
    // The sign is built from the device and the guest name when first asked for, then kept, so a
    // later change of the name must not alter it.
    Prefs::SetString("guest_user", "somebody else");
    Restart();
    EXPECT_EQ(SqliteUtil::GetDbSign(), sign);
}

TEST_F(SaveFilesTest, TheSecondPlayerStoresNoWorld) {
    OnlineConstants::OnlineType = OnlineConstants::kSecondPlayer;
    // Each of these calls would normally write something; for the second player neither a database
    // file nor a preference may appear.
    SqliteUtil::InitDb();
    StoreWorld(1, {Object("tag_0", kTree, {})});
    SqliteUtil::SaveMyTasks({}, 1);
    SqliteUtil::SaveMyHideTasks({{HideTask::CatchTurtle, 2}});
    PrefsUtil::AddTrapAnimalDieCount(1);
    EXPECT_FALSE(SqliteUtil::DbFileExists());
    EXPECT_FALSE(Prefs::HasKey("level_status_1") || Prefs::HasKey("trap_die_animal_count_1"));
}

}  // namespace
