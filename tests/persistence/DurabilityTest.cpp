/*
 * Breaks the storage at one write after another and checks that the saved state is either the old
 * or the new one, never a mixture. A step such as a save, a first visit or a reset is run with the
 * n-th write failing or killing a child process, and n climbs until a run no longer reaches it.
 * Prepare must come before the sweeps: it keeps a copy of the folder and the texts `before` and
 * `after`, which Rewind and the comparisons use. The last tests look at gold, preferences and play
 * around a SaveWriter that is at work or has failed.
 */
#include <semaphore>
#include <thread>

#include <fmt/format.h>

#include "core/Notices.h"
#include "persistence/SaveWriter.h"
#include "persistence/StorageFixture.h"

namespace {

namespace fs = std::filesystem;
using Fault = WriteFaults::Fault;
using namespace std::chrono_literals;

constexpr int kLevel = 1;

// Keeps the starting folder in `original` and the two allowed outcomes in `before` and `after`.
// Steps return whether they stored their changes, which tells the sweeps which outcome to expect.
class Durability : public StorageFixture {
protected:
    /// Everything that the steps below touch, in one comparable text.
    static std::string Everything() {
        // Whole states are compared as single strings, so data that a new step touches needs its
        // place here, or a half-stored change of it would go unnoticed.
        return fmt::format("status {} gold {} bag {} | {} | {} | {} | {} | {} | open {} finished {} partners {}",
                           PrefsUtil::GetLevelStatus(kLevel), PrefsUtil::GetGoldLuoboNum(),
                           PrefsUtil::GetPrefsPlayerInfo(PrefsPlayerInfo::PlayerHandThings, kLevel).value_or("none"),
                           SqlText("SELECT group_concat(wpTag || status) FROM velunder_wuping_data"),
                           SqliteUtil::GetLevelBackupBuild(kLevel), SqliteUtil::GetLevelBackupHideTask(kLevel),
                           SqliteUtil::GetLevelBackupFoodHistory(kLevel, 1), SqliteUtil::GetLevelBackupPlants(kLevel),
                           SqliteUtil::ListMyTasks(kLevel).size(), SqliteUtil::GetFinishTaskCount(),
                           SqliteUtil::ListOnlineInfoByLevel(kLevel).size());
    }

    // Writes rows and preferences in one transaction. It leaves two trees, a plot and two slates,
    // from which Save goes on.
    static bool FirstVisit() {
        return Storage::Transact([] {
            SqliteUtil::InitSaveLevelNituData(kLevel, Object("tag_2", kPlot, {5, 0, 5}));
            StoreWorld(kLevel, {Object("tag_0", kTree, {1, 0, 1}), Object("tag_1", kTree, {3, 0, 1})});
            PrefsUtil::SetPrefsPlayerInfo(PrefsPlayerInfo::PlayerHandThings, kLevel, "Shiban:2");
        });
    }

    /// The player felled a tree for its wood, built a fire from his two slates and finished a task worth 5 gold.
    static void SnapshotPrefs() {
        PrefsUtil::SetPrefsPlayerInfo(PrefsPlayerInfo::PlayerHandThings, kLevel, "FireWood:1");
        // Added, not set, so that a repeated save shows up: applied twice, the reward would leave
        // 10 gold where 5 is right.
        PrefsUtil::AddGoldLuoboNum(5);
    }

    static void WriteRows() {
        // The first task's reward of 5 matches the gold that SnapshotPrefs adds. One lies in the
        // database and the other in the preferences, so a save cut between the two files would
        // show in Everything.
        SqliteUtil::SaveMyTasks({{.currentNum = 1, .addGoldRadish = 5}, {}}, kLevel);
        SqliteUtil::SavingChangeData(kLevel, {{"tag_0", Taken(kTree, 1, 9)}}, OnDay(1), IsMovable);
        SqliteUtil::SaveMyHideTasks({{HideTask::HelpOldMan, 2}});
        // With SQLite's default page of 4096 bytes, 5000 characters do not fit on one page, so
        // this record takes more than one page to store.
        SqliteUtil::SaveingMyData(kLevel, {{.wpName = "Fire", .saveData = std::string(5000, 'f')}});
        SqliteUtil::SaveMyFoodHistory(kLevel, {{1, {.meatFoodValue = 1.5f}}});
        SqliteUtil::SaveLevelNituData(kLevel, {.wpTag = "tag_2", .status = 3});
        SqliteUtil::SavePlayer2InfoData(7, kLevel, {});
    }

    // Wait has to come first: TakeResult gives nothing while the save runs, and value() would then
    // throw.
    static bool Finish(SaveWriter& writer, std::function<void()> writeRows) {
        writer.Start(std::move(writeRows));
        writer.Wait();
        return writer.TakeResult().value().saved;
    }

    static bool Save() {
        SaveWriter writer;
        // The preferences are handed over before the rows are started, so that both belong to the
        // same save. A fresh writer per call carries nothing over from an earlier failure.
        writer.HoldPrefs(SnapshotPrefs);
        return Finish(writer, WriteRows);
    }

    /// Remembers the folder as it is, and what it holds before and after `step`.
    void Prepare(const std::function<bool()>& step) {
        before = Everything();
        // Closed first, so that the files are copied at rest. fs::copy refuses to overwrite, so
        // `original` must still be empty: one Prepare per test.
        Storage::Close();
        fs::copy(folder.Path(), original.Path());
        Restart();
        ASSERT_TRUE(step());
        after = Everything();
        // If the step changed nothing that Everything shows, the sweeps could not tell a stored
        // step from a lost one.
        ASSERT_NE(before, after);
    }

    /// Leaves the folder closed.
    void Rewind() {
        // Deleting the whole folder also removes journals and copies left by the last round.
        // Without a Prepare, `original` is empty and the next start is a first one.
        Storage::Close();
        fs::remove_all(folder.Path());
        fs::copy(original.Path(), folder.Path());
    }

    // Disarm tells whether the n-th write was reached. A step of 12 writes fails at n = 1 to 12,
    // runs untouched at n = 13 and ends the loop there.
    void FailEveryWrite(Fault fault, const std::function<bool()>& step) {
        int failures = 0;
        for (int n = 1, reached = true; reached; ++n) {
            SCOPED_TRACE(fmt::format("failing write {}", n));
            Rewind();
            Restart();
            faults.Arm(fault, n);
            const bool stored = step();
            reached = faults.Disarm();
            failures += !stored;
            // Checked twice: here as the running game sees it, and after Restart as the disk has
            // it. A step that reports failure must have changed neither.
            ASSERT_EQ(Everything(), stored ? after : before);
            Restart();
            ASSERT_EQ(Everything(), stored ? after : before);
        }
        // Guards against a sweep in which the faults hit hardly anything and the comparisons pass
        // for that reason.
        EXPECT_GT(failures, 10);
    }

    // Rewind leaves the storage closed, so the child opens it itself. It arms the fault after its
    // start, so that the step's own writes are counted and not those of the start.
    void KillAtEveryWrite(const std::function<bool()>& step) {
        std::set<std::string> survivors;
        for (int n = 1;; ++n) {
            Rewind();
            const bool killed = RunInChildProcess([&] {
                Restart();
                faults.Arm(Fault::Kill, n);
                step();
                faults.Disarm();
                Storage::Close();
            });
            Restart();
            ASSERT_THAT(Leftovers(), testing::IsEmpty()) << "killed at write " << n;
            // Leaves before the insert, so `survivors` holds killed runs alone. Finding `after`
            // among them means that at least one kill came when the step was already stored.
            if (!killed) break;
            survivors.insert(Everything());
        }
        EXPECT_EQ(Everything(), after);
        EXPECT_THAT(survivors, testing::UnorderedElementsAre(before, after));
    }

    void Sweep(const std::function<bool()>& step) {
        Prepare(step);
        // Swallows the error messages that the failing writes are bound to cause.
        testing::internal::CaptureStderr();
        FailEveryWrite(Fault::FailOnce, step);
        FailEveryWrite(Fault::FailFromThenOn, step);
        testing::internal::GetCapturedStderr();
        KillAtEveryWrite(step);
    }

    /// What cut copies and commits left in the folder that nothing will use again: unfinished copies and their
    /// journals, and a journal that joins journals which are gone. SQLite itself sees to those of the files.
    std::vector<std::string> Leftovers() const {
        // While a file's journal is there, SQLite needs the joining "-mj" file to decide whether
        // to roll back, so it counts as left over only when both journals are gone.
        const bool journalsLeft =
            fs::exists(PrefsFile().string() + "-journal") || fs::exists(DatabaseFile().string() + "-journal");
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".part") || name.ends_with(".part-journal") ||
                (!journalsLeft && name.find("-mj") != name.npos)) {
                found.push_back(name);
            }
        }
        return found;
    }

    /// What a start would find if the game were killed now.
    int GoldOnDisk() const {
        // Opens the file afresh, past the values the running game holds in memory. A missing row
        // gives -1, which cannot be mistaken for 0 gold.
        DbAccess file(PrefsFile());
        auto row = file.SelectWhere("preferences", "value", {{"key", "velunder_gold_luobo_num"}});
        return row.Read() ? row.Int() : -1;
    }

    // Gives the storage up to 2000 frames, at least 10 seconds of sleep in total, to write the
    // amount at some frame's end.
    bool GoldOnDiskBecomes(int gold) const {
        for (int frame = 0; frame < 2000 && GoldOnDisk() != gold; ++frame) {
            Storage::EndOfFrame();
            std::this_thread::sleep_for(5ms);
        }
        return GoldOnDisk() == gold;
    }

    TempFolder original;
    std::string before, after;
};

TEST_F(Durability, ASaveIsWholeOrAbsentWhicheverWriteGoesWrong) {
    ASSERT_TRUE(FirstVisit());
    Sweep(Save);
}

TEST_F(Durability, SoIsAFirstVisit) {
    Sweep(FirstVisit);
}

TEST_F(Durability, SoIsALevelReset) {
    ASSERT_TRUE(FirstVisit() && Save());
    Sweep([] { return SqliteUtil::ResetLevel(kLevel); });
}

// Prepare is not called, so each round begins with an empty folder. The fault is armed before
// Restart because here the start itself is under test. Tasks inserted twice would give 72 instead
// of 36.
TEST_F(Durability, AKillDuringTheFirstStartNeitherDoublesNorLosesTheFirstTasks) {
    for (int n = 1, killed = true; killed; ++n) {
        Rewind();
        killed = RunInChildProcess([&] {
            faults.Arm(Fault::Kill, n);
            Restart();
            SqliteUtil::InitDb();
            Storage::Close();
        });
        Restart();
        ASSERT_EQ(SqlText("SELECT count(*) FROM velunder_task_save"), "36") << "killed at write " << n;
        ASSERT_FALSE(fs::exists(PrefsFile().string() + ".damaged"));
    }
}

TEST_F(Durability, ASaveCutOffAndBereftOfItsJournalsGoesBackToTheLastWholeSave) {
    ASSERT_TRUE(FirstVisit() && Save());
    // This is the second save, so `before` is itself a whole save that the start can go back to.
    Prepare(Save);
    int wentBack = 0;
    for (const std::string_view lost : {"-journal", "-mj"}) {
        for (int n = 1, killed = true; killed; ++n) {
            Rewind();
            killed = RunInChildProcess([&] {
                Restart();
                faults.Arm(Fault::Kill, n);
                Save();
                faults.Disarm();
                Storage::Close();
            });
            // Deleting the per-file journals, or only the one that joins them, makes SQLite take what it finds as
            // committed.
            for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
                if (entry.path().filename().string().find(lost) != std::string::npos) fs::remove(entry.path());
            }
            testing::internal::CaptureStderr();
            Restart();
            // Adds 1 for a round whose start reported going back. The check after the loops
            // demands at least one, or the test would pass without having tried the way back.
            wentBack += testing::internal::GetCapturedStderr().find("Going back to save") != std::string::npos;
            ASSERT_THAT(Everything(), testing::AnyOf(before, after)) << "killed at write " << n << ", lost " << lost;
        }
    }
    EXPECT_GT(wentBack, 0);
    EXPECT_THAT(TakeNotices(), testing::Contains(testing::HasSubstr("went back to the last whole save")));
}

TEST_F(Durability, AStartThatGoesBackToTheKeptPairIsWholeWhereverItIsKilled) {
    ASSERT_TRUE(FirstVisit() && Save());
    const std::string saved = Everything();
    Storage::Close();
    fs::remove(PrefsFile());
    fs::remove(DatabaseFile());
    // Copied by hand rather than with Prepare, because each round has to begin with both files
    // already missing.
    fs::copy(folder.Path(), original.Path());
    testing::internal::CaptureStderr();
    for (int n = 1, killed = true; killed; ++n) {
        Rewind();
        killed = RunInChildProcess([&] {
            faults.Arm(Fault::Kill, n);
            Restart();
            faults.Disarm();
            Storage::Close();
        });
        Restart();
        ASSERT_EQ(Everything(), saved) << "killed at write " << n;
        // Even where the kill came after the files were whole again, before the player could read why.
        ASSERT_THAT(TakeNotices(), testing::Contains(testing::HasSubstr("went back to the last whole save")))
            << "killed at write " << n;
    }
    testing::internal::GetCapturedStderr();

    Restart();
    std::vector<Notices::Notice> notices = Notices::Take();
    ASSERT_EQ(notices.size(), 1u);
    // Taking a notice does not settle it: the last round took it too, and this start brought it up
    // again. After told() the next start is silent.
    notices.front().told();
    Restart();
    EXPECT_THAT(TakeNotices(), testing::IsEmpty());
}

TEST_F(Durability, ARetryAfterAnyFailedWriteStoresEverythingExactlyOnce) {
    ASSERT_TRUE(FirstVisit());
    Prepare(Save);
    testing::internal::CaptureStderr();
    for (int n = 1, reached = true; reached; ++n) {
        Rewind();
        Restart();
        {
            SaveWriter writer;
            writer.HoldPrefs(SnapshotPrefs);
            faults.Arm(Fault::FailFromThenOn, n);
            const bool saved = Finish(writer, WriteRows);
            reached = faults.Disarm();
            // The same writer tries again without a second HoldPrefs, so it must have kept the
            // held preferences. The fault is disarmed by now, and a first try that succeeded is
            // not repeated.
            EXPECT_TRUE(saved || Finish(writer, WriteRows));
        }
        Restart();
        EXPECT_EQ(Everything(), after) << "failing write " << n;
    }
    testing::internal::GetCapturedStderr();
}

// The game shows 10 + 5 - 3 = 12, reward included. The disk gets 10 - 3 = 7, because the reward
// belongs to the save that failed, and reaches 12 when the second try stores it.
TEST_F(Durability, GoldSpentAfterAFailedSaveReachesTheDiskWithoutTheSavesReward) {
    PrefsUtil::SetStaticGoldLuoboNum(10);
    SaveWriter writer;
    writer.HoldPrefs(SnapshotPrefs);
    ASSERT_FALSE(Finish(writer, [] { throw std::runtime_error("no room"); }));

    PrefsUtil::AddGoldLuoboNum(-3);
    EXPECT_EQ(PrefsUtil::GetGoldLuoboNum(), 12);
    EXPECT_TRUE(GoldOnDiskBecomes(7));

    ASSERT_TRUE(Finish(writer, WriteRows));
    EXPECT_EQ(GoldOnDisk(), 12);
}

// Two semaphores hold the save in the middle: `writing` shows that it has begun, and `mayFinish`
// keeps it there while the test spends gold, ends a frame and tries a second Start.
TEST_F(Durability, PlayGoesOnWhileASaveRuns) {
    SaveWriter writer;
    std::binary_semaphore writing(0), mayFinish(0);
    PrefsUtil::SetStaticGoldLuoboNum(10);
    writer.HoldPrefs([] {
        SnapshotPrefs();
        PrefsUtil::SetTaskTime(4, kLevel);
    });
    writer.Start([&] {
        writing.release();
        mayFinish.acquire();
    });
    writing.acquire();

    PrefsUtil::AddGoldLuoboNum(-3);
    PrefsUtil::SetTaskTime(5, kLevel);
    Storage::EndOfFrame();
    // Until mayFinish is released, the checks are EXPECT and not ASSERT: leaving the test here
    // would leave the writer waiting for good.
    EXPECT_FALSE(writer.TakeResult());
    EXPECT_THROW(writer.Start([] {}), std::logic_error);
    mayFinish.release();
    writer.Wait();

    EXPECT_TRUE(writer.TakeResult().value().saved);
    Restart();
    // 10 + 5 from the save - 3 spent meanwhile. The task time ends at 5, since the later change
    // wins over the 4 held by the save.
    EXPECT_EQ(PrefsUtil::GetGoldLuoboNum(), 12);
    EXPECT_EQ(PrefsUtil::GetTaskTime(kLevel), 5);
}

// The exception is caught inside the transaction, which then ends normally, and still nothing is
// kept: the hidden task stays at 0 and the day at 1 instead of 9.
TEST_F(Durability, AFailureThatIsCaughtStillFailsTheTransaction) {
    EXPECT_FALSE(Storage::Transact([] {
        SqliteUtil::SaveMyHideTasks({{HideTask::HelpOldMan, 2}});
        PrefsUtil::SetGameLevelDay(kLevel, 9);
        EXPECT_ANY_THROW(SqliteUtil::ImportBackupDataUpdate(kLevel, {.sqliteFood = "1,x,0,0"}));
    }));
    EXPECT_EQ(SqliteUtil::GetOneHideTaskEnd(HideTask::HelpOldMan), 0);
    EXPECT_EQ(PrefsUtil::GetGameLevelDay(kLevel), 1);
}

TEST_F(Durability, PreferencesThatCouldNotBeWrittenAreNotForgotten) {
    faults.Arm(Fault::FailFromThenOn, 1);
    PrefsUtil::SetStaticGoldLuoboNum(42);
    // Fails although it changes nothing itself, because the waiting gold is written along with it.
    // The amount must stay waiting, so that a later frame can store it once writes work again.
    EXPECT_FALSE(Storage::Transact([] {}));
    faults.Disarm();
    EXPECT_TRUE(GoldOnDiskBecomes(42));
}

}  // namespace
