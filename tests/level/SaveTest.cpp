/*
 * Enters a level, changes it, saves, ends it and starts again, then checks what came back, also
 * after writes that failed, processes that were killed and files that were lost. Many tests
 * squeeze the state into one line of text, so that a mixture of two saves matches neither the line
 * from before nor the one from after. They swap the save folder on disk, which needs the level
 * left and the storage closed first, and the storage opened again before a level reads from it.
 */
#include <deque>
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

#include "core/Notices.h"
#include "level/DayManager.h"
#include "level/ExitManager.h"
#include "level/LevelFixture.h"
#include "level/PlaceUtil.h"
#include "level/WeatherManager.h"
#include "persistence/PrefsUtil.h"
#include "persistence/Storage.h"
#include "persistence/store/SaveFiles.h"
#include "player/tools/ToolDefaultManager.h"
#include "player/tools/ToolManager.h"
#include "progress/HideTaskManager.h"
#include "support/HeapFigures.h"
#include "support/WriteFaults.h"
#include "tasks/TaskManager.h"
#include "world_objects/farming/NituWupi.h"

namespace {

namespace fs = std::filesystem;
using Fault = WriteFaults::Fault;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Empties `folder` first, so that no file of the older state outlives the copy. Without the
// recursive option, fs::copy takes the files directly in `by` and not what lies in subfolders.
void Replace(const fs::path& folder, const fs::path& by) {
    fs::remove_all(folder);
    fs::copy(by, folder);
}

/// So that a start has no whole save to go back to.
void RemoveKeptCopies(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".kept-") != std::string::npos) fs::remove(entry.path());
    }
}

class LevelSaveTest : public LevelFixture {
protected:
    // The members of this class are destroyed before those of its base, so the game has to end
    // here, while `faults` and `original` still exist.
    ~LevelSaveTest() override { game.reset(); }

    static NituWupi& Plot() { return *Wupi("tag_8").As<NituWupi>(); }

    /// Something for every part of a save: wood moves from the world to the bag, a task and a quest step are done,
    /// a plot is dug, gold is found and a meal eaten.
    static void Play() {
        Gather("tag_0");
        TaskParam& task = tasks::TaskManager::instance->tasks.at(0);
        task.currentNum = task.totalNum;
        HideTaskManager::instance->SetTaskToEndNoTip(HideTask::HelpOldMan, 1);
        Plot().plantState = Soil::kDug;
        Plot().needUpdate = true;
        Place().AddCarvingGold(100);
        Place().AddFoodHistory(PlaceManager::kMeat, 30);
    }

    /// Ends the level unsaved and lets go of both files, with all that was known of them. Unlike quitting it keeps
    /// the templates loaded, which is most of what a start costs.
    void Leave() {
        // The level has to be gone before the storage closes, and it goes when another scene takes
        // its place.
        WriteAsset("Scenes/Nowhere.yaml", "{}");
        engine::Scenes::Load("Nowhere");
        Frames();
        Storage::Close();
    }

    void ComeBack() {
        Storage::Open(data.Path());
        EnterLevel();
    }

    std::string AfterRestart() {
        Leave();
        ComeBack();
        return Found();
    }

    /// All that Play touches.
    static std::string Found() {
        float meat = 0;
        for (const PlaceFood& day : SqliteUtil::ListMyFoodHistory(1, 0, 9)) meat += day.meatFoodValue;
        // One line for everything shows at once when parts come from different saves: wood that is
        // in the world and in the bag too, for instance, is a save cut in half.
        return fmt::format(
            "in the world {}, in the bag {}, slates {}, gold {}, tasks done {}, quest {}, meat {}, plot {}",
            IsPresent("tag_0"), Carried(Wuping::FireWood), Carried(Wuping::Shiban), PrefsUtil::GetGoldLuoboNum(),
            SqliteUtil::GetFinishTaskCount(), SqliteUtil::GetOneHideTaskEnd(HideTask::HelpOldMan), meat,
            Plot().plantState);
    }

    /// Notes the two states that a save may leave, and keeps the folder of the first.
    void Prepare() {
        EnterLevel();
        // Read after a restart, so that it has gone through saving and loading just as `after`
        // will have.
        before = AfterRestart();
        Leave();
        Replace(original.Path(), data.Path());
        ComeBack();
        Play();
        Save();
        after = AfterRestart();
        // If the two states were alike, the tests that accept either would prove nothing. A failed
        // ASSERT merely returns from here, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_THAT(before, HasSubstr("in the world true, in the bag 0, slates 2"));
        ASSERT_THAT(after, HasSubstr("in the world false, in the bag 1, slates 2"));
        ASSERT_THAT(after, HasSubstr("tasks done 1, quest 1, meat 30, plot 1"));
    }

    /// Enters the level as it was before the save.
    void Rewind() {
        Leave();
        Replace(data.Path(), original.Path());
        ComeBack();
    }

    /// Kills a copy of the running game at each write of `work` in turn, and gives all that a new start then finds.
    std::set<std::string> OutcomesOfKilling(const std::function<void()>& work) {
        // Closed before the fork, so that parent and child don't share open files and the folder
        // can be copied at rest.
        Storage::Close();
        const TempFolder untouched;
        Replace(untouched.Path(), data.Path());
        std::deque<TempFolder> wrecks;
        // Goes on until a child gets through `work` alive. With 25 writes, children 1 to 25 are
        // killed and the 26th finishes, which makes 26 wrecks, the last of them a whole save.
        for (int nth = 1, killed = true; killed; ++nth) {
            Replace(data.Path(), untouched.Path());
            killed = RunInChildProcess([&] {
                Storage::Open(data.Path());
                // Armed after the storage is open, so that the count begins with the writes of
                // `work`.
                faults.Arm(Fault::Kill, nth);
                work();
            });
            Replace(wrecks.emplace_back().Path(), data.Path());
        }
        EXPECT_GT(wrecks.size(), 20u) << "so few writes cannot be all";

        // Only now, because every page that a process touches after a fork has to be copied.
        std::set<std::string> outcomes;
        for (const TempFolder& wreck : wrecks) {
            Leave();
            Replace(data.Path(), wreck.Path());  // The journals name each other by their full paths.
            ComeBack();
            outcomes.insert(Found());
        }
        return outcomes;
    }

    WriteFaults faults;
    TempFolder original;
    std::string before, after;
};

TEST_F(LevelSaveTest, BringsBackThePlayerTheDayAndTheWeather) {
    EnterLevel();
    GoTo({3.25f, 0, -5.5f});
    SetDay(40);
    ToolDefaultManager::instance->ax->SetSaveDataEnable(3);
    ToolManager::instance->toolGong->SetSaveDataEnable(0);
    HealthManager::instance->ReloadSaveData(700, 400, 500, 61.5f);
    WeatherManager::instance->ReloadSaveData(4, 2, 50);
    DayManager::instance->ReloadSaveData(DayPhase::Night, 20);
    Save();
    EXPECT_EQ(PrefsUtil::GetPrefsPlayerInfo(PrefsPlayerInfo::PlayerTool, 1), "ToolAx:3,ToolGong:0");
    EXPECT_EQ(PrefsUtil::GetPrefsPlayerInfo(PrefsPlayerInfo::PlayerHandThings, 1), "Shiban:2,BigLeaf:1");

    Restart();
    EXPECT_EQ(PeoplePlayer::instance->Position(), engine::Vec3(3.25f, 0, -5.5f));
    EXPECT_EQ(PlaceManager::GetToolInfo(), "ToolAx:3,ToolGong:0");
    // Health and the time of day run on during the frames after a restart, so they are compared
    // with some room, while the position has to be exact.
    EXPECT_NEAR(HealthManager::instance->myHealthNum, 61.5f, 0.5f);
    EXPECT_EQ(HealthManager::instance->dayNum, 40);
    EXPECT_TRUE(DayManager::instance->IfNight());
    EXPECT_NEAR(DayManager::instance->currentTime, 20, 1);
    EXPECT_EQ(WeatherManager::instance->level, 4);
    EXPECT_EQ(WeatherManager::instance->nextLevel, 2);
    EXPECT_EQ(PrefsUtil::GetLevelStatus(1), PrefsUtil::kLevelPassed);
}

TEST_F(LevelSaveTest, BrokenTextsKeepTheirDefaults) {
    EnterLevel();
    // An unknown name, an empty entry, a count that is no number, one below zero and an entry
    // without a name are dropped one by one, and their neighbours stay. Counts that are too large
    // are held at 999999, even the last, which is too long for 64 bits.
    PrefsUtil::SetPrefsPlayerInfo(PrefsPlayerInfo::PlayerHandThings, 1,
                                  "Shiban:2,Unicorn:3,,BigLeaf:x,FireWood:-4,7,Xiangjiao:2147483647,Pobu:99999999999,"
                                  "Beilei:99999999999999999999");
    // The numbers stand alone: the 300 is kept although those on both sides of it can't be used.
    PrefsUtil::SetPrefsPlayerInfo(PrefsPlayerInfo::PlayerHealthInfo, 1, "nan,300,oops,50");
    PrefsUtil::SetPrefsPlayerInfo(PrefsPlayerInfo::PlayerInfo, 1, "1e30,0,0");
    PrefsUtil::SetPrefsPlayerInfo(PrefsPlayerInfo::PlayerWeather, 1, "7,inf,3,40");
    PrefsUtil::SetGameLevelDay(1, -1);
    PrefsUtil::SetStaticGoldLuoboNum(-5);
    Restart();
    HandWupingManager::instance->AddHandThing(Wuping::Xiangjiao, 5);

    // A crafted count is held at the most of a kind, and adding to it cannot take it further.
    EXPECT_EQ(HandWupingManager::instance->Contents().SaveText(),
              "Shiban:2,Xiangjiao:999999,Pobu:999999,Beilei:999999");
    EXPECT_EQ(HealthManager::instance->dayNum, 1);
    EXPECT_EQ(PrefsUtil::GetGoldLuoboNum(), 0);
    EXPECT_GT(HealthManager::instance->myShiwuNum, 0);
    EXPECT_NEAR(HealthManager::instance->myWaterNum, 300, 2);
    EXPECT_EQ(PeoplePlayer::instance->Position(), kStart);
    EXPECT_EQ(DayManager::instance->currentType, DayPhase::Day);
    EXPECT_EQ(WeatherManager::instance->level, 3);
    EXPECT_EQ(WeatherManager::instance->nextLevel, WeatherManager::kClear);
}

TEST_F(LevelSaveTest, BuiltThingsComeBackOnceForEachPlace) {
    EnterLevel();
    const PlaceSave signpost{.wpName = "Lubiao", .x = -3, .z = -20};
    // The same signpost twice and a name that nothing answers to: one thing is to come back. The
    // second save and restart below show that loading what was saved doesn't multiply it.
    SqliteUtil::SaveingMyData(1, {signpost, signpost, {.wpName = "Unicorn", .x = 5}});
    Restart();
    Save();
    Restart();
    ASSERT_EQ(Place().SavedThings().size(), 1u);
    EXPECT_EQ(Place().SavedThings()[0]->Position(), engine::Vec3(-3, 0, -20));
    EXPECT_EQ(SqliteUtil::ListMySaveingData(1).size(), 1u);
}

TEST_F(LevelSaveTest, TheGridThatASaveReplacedIsGivenBackToTheSystem) {
    if (!kHeapFiguresTell) GTEST_SKIP() << "the sanitizer keeps a heap of its own";
    // Reefs, which the save database never holds, a cell each, far from the survivor: a grid of megabytes.
    constexpr int kReefs = 40'000;
    std::string map;
    for (int reef = 0; reef < kReefs; ++reef)
        map += fmt::format("2231,1,{},0,{}\n", 100 + reef % 200, 100 + reef / 200);
    assets.Write("GameData/GameDataPlace1.txt", map);
    EnterLevel();
    // The second number in statm counts the resident pages. Times the page size and divided by
    // 2^20 it gives megabytes: 25600 pages of 4096 bytes are 100.
    const auto residentMb = [] {
        long pages = 0, resident = 0;
        std::ifstream("/proc/self/statm") >> pages >> resident;
        return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    };
    const double before = residentMb();
    Save();
    ASSERT_EQ(Place().Grid().size(), 200u);
    // One grid is some 5 MB; the old one, kept, would stay on top of the new.
    EXPECT_LT(residentMb() - before, 2.5);
}

TEST_F(LevelSaveTest, AFailedWriteLeavesOneWholeSaveAndARetryLosesNothing) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    // Moves the failure one write further each time, until Disarm tells that the save was through
    // before reaching it. That last round is a save without a failure.
    for (int nth = 1, reached = true; reached; ++nth) {
        for (const bool retry : {false, true}) {
            SCOPED_TRACE(fmt::format("write {}{}", nth, retry ? ", then a retry" : ""));
            Rewind();
            Play();
            faults.Arm(Fault::FailFromThenOn, nth);
            ExitManager::instance->SaveGame();
            Frames(3);
            const bool reportedAsSaved = ExitManager::instance->HasSaved();
            // Disarmed before the retry, which has to find a disk that can be written again.
            reached = faults.Disarm();
            if (retry) Save();

            // A save that called itself done has to be there in full. One that owned up to failing
            // may leave either state, but no mixture.
            if (retry || reportedAsSaved) {
                ASSERT_EQ(AfterRestart(), after);
            } else {
                ASSERT_THAT(AfterRestart(), AnyOf(before, after));
            }
        }
    }
}

TEST_F(LevelSaveTest, AKillAtAnyWriteLeavesOneWholeSave) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    Rewind();
    Play();
    // Demands both states: early kills must leave the old save, late ones the new, and a third
    // outcome fails the test.
    EXPECT_THAT(OutcomesOfKilling([&] { Save(); }), UnorderedElementsAre(before, after));
}

TEST_F(LevelSaveTest, AKilledFirstVisitGivesTheStartItemsOnce) {
    GameData::testModel = true;  // Leaves the world unbuilt.
    EnterLevel();
    GameData::testModel = false;
    // Makes sure that the writes of a first visit are still to come, as they are what the children
    // below are killed at.
    ASSERT_LT(PrefsUtil::GetLevelStatus(1), PrefsUtil::kLevelStarted);
    // One outcome for every kill: wherever the first visit broke off, the next start ends with 2
    // slates, neither none nor 4.
    EXPECT_THAT(OutcomesOfKilling([] { PlaceUtil::BuildAllThings(*Place().Definition(), {}); }),
                ElementsAre(HasSubstr("in the world true, in the bag 0, slates 2")));
}

TEST_F(LevelSaveTest, AFirstVisitThatFailedGivesTheStartItemsOnce) {
    EnterLevel(0);
    Leave();
    // Copied after Leave, while the storage is closed. Each round starts from this folder, so that
    // no round builds on what the one before has written.
    Replace(original.Path(), data.Path());
    testing::internal::CaptureStderr();
    for (int nth = 1, reached = true; reached; ++nth) {
        SCOPED_TRACE(fmt::format("failing write {}", nth));
        Replace(data.Path(), original.Path());
        Storage::Open(data.Path());
        faults.Arm(Fault::FailFromThenOn, nth);
        EnterLevel();
        reached = faults.Disarm();
        // Takes away the error that the failed visit may have reported, so that it isn't mistaken
        // for one of the next, which has to work.
        TakeError();
        Leave();
        ComeBack();
        ASSERT_THAT(Found(), HasSubstr("in the world true, in the bag 0, slates 2"));
        Leave();
    }
    testing::internal::GetCapturedStderr();
    // Leave has closed the storage, so it is opened again for the game that still runs.
    Storage::Open(data.Path());
}

TEST_F(LevelSaveTest, AFailedSaveSaysWhyAtOnceAndLetsThePlayerRetry) {
    const std::pair<Fault, std::string_view> failures[] = {
        {Fault::FailFromThenOn, "Not saved: the disk is full. Make some room, then retry."},
        {Fault::ReadOnlyFolder, "Not saved: the save folder is read-only."},
    };
    EnterLevel();
    testing::internal::CaptureStderr();
    for (const auto& [fault, reason] : failures) {
        // The first round's failed save doesn't bring tag_0 back, so the second gathers another.
        // The bag then holds 2, and the save at the end has to store both.
        Gather(fault == Fault::ReadOnlyFolder ? "tag_1" : "tag_0");
        ExitManager::instance->OpenExit();
        faults.Arm(fault, 1);
        ExitManager::instance->SaveGameAndQuit();
        Frames(3);
        faults.Disarm();
        // Asked to save and quit, the game must stay in the level when the saving fails, or the
        // player could not retry.
        ASSERT_EQ(engine::Scenes::Current(), "GamePlayNew");
        EXPECT_FALSE(ExitManager::instance->saving);
        EXPECT_EQ(engine::Scenes::Find("ToastText")->Get<engine::Text>()->text, reason);
        EXPECT_TRUE(engine::Scenes::Find("SaveBtn")->IsActive());
        ExitManager::instance->ResumeExit();
    }
    testing::internal::GetCapturedStderr();

    ExitManager::instance->OpenExit();
    ExitManager::instance->SaveGame();
    Frames(3);
    EXPECT_FALSE(ExitManager::instance->saving);
    EXPECT_TRUE(ExitManager::instance->HasSaved());
    EXPECT_THAT(AfterRestart(), HasSubstr("in the world false, in the bag 2"));
}

TEST_F(LevelSaveTest, WhatIsTakenDuringASaveGoesIntoTheNext) {
    EnterLevel();
    Gather("tag_0");
    Place().SaveChangeDataObj();
    Gather("tag_1");
    Frames(2);
    // The save strikes off what it has written and not what was added while it ran: tag_1 is still
    // waiting for the next one.
    EXPECT_THAT(Place().UnsavedChanges(), ElementsAre(testing::Key("tag_1")));
    // Builds the surroundings again, where both must stay gone, the one by the stored change and
    // the other by the one still waiting.
    ShowAnew();
    EXPECT_FALSE(IsPresent("tag_0") || IsPresent("tag_1"));

    // A save that is asked for while another runs waits its turn.
    Place().SaveChangeDataObj();
    HandWupingManager::instance->AddHandThing(Wuping::Shiban, 1);
    Place().SaveChangeDataObj();
    Frames(4);
    // The third slate was added between the two requests, so finding it shows that the second
    // request was carried out and not dropped.
    EXPECT_THAT(AfterRestart(), HasSubstr("in the bag 2, slates 3"));
    EXPECT_FALSE(IsPresent("tag_1"));
}

TEST_F(LevelSaveTest, AutomaticSavesCoolDownAndNeverStoreADyingPlayer) {
    EnterLevel();
    // Clears the mark that a finished save sets, lets the time pass and looks whether it is back.
    // Each call therefore tells of its own stretch of time alone.
    const auto savesWithin = [&](float seconds) {
        PrefsUtil::SetLevelCanBackup(1, 0);
        Seconds(seconds);
        return PrefsUtil::LevelCanBackup(1);
    };
    ExitManager::instance->AutoSaveGame(7);
    EXPECT_FALSE(savesWithin(7.5f));
    EXPECT_TRUE(savesWithin(2.5f));
    ExitManager::instance->AutoSaveGame(7);
    // Asked for right after a save, so the request falls into the cool-down: 11 seconds pass
    // without a save, though the first took less than 10.
    EXPECT_FALSE(savesWithin(11));

    ExitManager::instance->AutoSaveGame(7);
    // Health drops after the request, while it waits, so the player's state has to be looked at
    // when the save is due and not when it was asked for.
    HealthManager::instance->myHealthNum = 10;
    EXPECT_FALSE(savesWithin(10));
}

TEST_F(LevelSaveTest, AnAutomaticSaveWaitsForWhatIsInThePlayersHands) {
    EnterLevel();
    HandWupingManager::instance->AddHandThing(Wuping::BambooBoxWithDuWater, 1);
    ExitManager::instance->AutoSaveGame(0);
    PeoplePlayer::instance->Mind().LookIntoBag(true);
    PeoplePlayer::instance->ToJinghuaWater(Wuping::BambooBoxWithDuWater);
    // The box has left the bag, and what it turns into isn't there yet. A save at this moment
    // would store neither, though a delay of 0 asks for one at once.
    ASSERT_EQ(Carried(Wuping::BambooBoxWithDuWater), 0);
    Seconds(7);
    Restart();
    EXPECT_EQ(Carried(Wuping::BambooBoxWithWater), 1);
}

TEST_F(LevelSaveTest, ASaveOutlastsClosingTheGame) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    Rewind();
    Play();
    ExitManager::instance->SaveGame();
    // No frame runs between the request and the restart, so closing the game has to see the save
    // through.
    Restart();
    EXPECT_EQ(AfterRestart(), after);
}

TEST_F(LevelSaveTest, ALevelCannotBePlayedWithoutItsTasksOrQuests) {
    Launch();
    for (const std::string table : {"velunder_task_save", "velunder_hide_task_save"}) {
        // With the table renamed, reading it fails while its rows are kept. It gets its name back
        // below, so that the next round misses one table and not two.
        SaveFiles::Current().Rows()->ExecuteNonQuery("ALTER TABLE " + table + " RENAME TO elsewhere");
        EnterLevel();
        EXPECT_THAT(TakeError(), HasSubstr(table));
        EXPECT_TRUE(engine::Scenes::Find("LoadFailureBoard")->IsActive());
        SaveFiles::Current().Rows()->ExecuteNonQuery("ALTER TABLE elsewhere RENAME TO " + table);
    }
}

TEST_F(LevelSaveTest, AStartedLevelWithoutItsDatabaseIsDamageUntilThePlayerStartsItAfresh) {
    // Three ways to lose the world: no file, a file of length zero, and one whose single byte is
    // no database.
    for (const std::string_view loss : {"deleted", "emptied", "one byte"}) {
        SCOPED_TRACE(loss);
        EnterLevel();
        Play();
        Save();
        Leave();
        const fs::path file = data.Path() / "velunder_with_brannoc.db";
        fs::remove(file);
        RemoveKeptCopies(data.Path());
        if (loss != "deleted") std::ofstream(file) << (loss == "one byte" ? "x" : "");

        // Each visit would otherwise hand out the start items again.
        for (int visit = 0; visit < 2; ++visit) {
            ComeBack();
            EXPECT_THAT(TakeError(), HasSubstr("none of its world"));
            EXPECT_TRUE(engine::Scenes::Find("LoadFailureBoard")->IsActive());
            EXPECT_EQ(engine::Scenes::Find("LoadFailureText")->Get<engine::Text>()->text,
                      "This level was started, but its world is missing from the save: the file was lost or replaced. "
                      "Your bag and progress are kept.");
            Leave();
            // Opens the storage without entering the level, to read the bag as it is stored: one
            // set of start items and the wood from Play, after each visit.
            Storage::Open(data.Path());
            EXPECT_EQ(PrefsUtil::GetPrefsPlayerInfo(PrefsPlayerInfo::PlayerHandThings, 1),
                      "Shiban:2,BigLeaf:1,FireWood:1");
            Storage::Close();
        }

        ComeBack();
        TakeError();
        ASSERT_TRUE(engine::Scenes::Find("AfreshBtn")->IsActive());
        ExitManager::instance->StartAfresh();
        Frames(3);
        EnterLevel();
        EXPECT_FALSE(engine::Scenes::Find("LoadFailureBoard")->IsActive());
        EXPECT_THAT(Found(), HasSubstr("in the world true, in the bag 0, slates 2"));
        Leave();
        // The next kind of loss starts from an empty folder, with the storage open again for
        // EnterLevel.
        fs::remove_all(data.Path());
        fs::create_directories(data.Path());
        Storage::Open(data.Path());
    }
}

TEST_F(LevelSaveTest, ALevelBoughtAgainAfterItsPreferencesWereLostReplacesItsRows) {
    EnterLevel();
    Play();
    Save();
    Leave();
    // Opens the storage itself and gives the row counts of the two tables as one text, such as
    // "12,3". It needs the storage closed before, and leaves it open.
    const auto rows = [&] {
        Storage::Open(data.Path());
        const auto db = SaveFiles::Current().Rows();
        auto count = db->ExecuteQuery(
            "SELECT (SELECT count(*) FROM velunder_wuping_data) || ',' || (SELECT count(*) FROM velunder_level_save)");
        count.Read();
        return count.Text();
    };
    const std::string firstVisit = rows();
    Storage::Close();
    fs::remove(data.Path() / "preferences.db");
    RemoveKeptCopies(data.Path());

    ComeBack();
    EXPECT_THAT(Found(), HasSubstr("in the world true, in the bag 0, slates 2"));
    Leave();
    // As many rows of the world as the first time, so they were replaced and not doubled, and none
    // left of what was saved on top of them.
    EXPECT_EQ(rows(), firstVisit.substr(0, firstVisit.find(',')) + ",0");
    EXPECT_TRUE(fs::exists(data.Path() / "velunder_with_brannoc.db.damaged"));
    EXPECT_THAT(Notices::Take(), testing::Contains(testing::Field(&Notices::Notice::text,
                                                                  HasSubstr("The preferences were lost or replaced"))));
}

TEST_F(LevelSaveTest, ADamagedDatabaseIsShownAndNeverSavedOver) {
    EnterLevel();
    game.reset();
    const fs::path file = data.Path() / "velunder_with_brannoc.db";
    const std::string rubbish(8192, 'x');
    std::ofstream(file) << rubbish;

    EnterLevel();
    EXPECT_THAT(TakeError(), testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(engine::Scenes::Find("LoadFailureBoard")->IsActive());
    // Asks for a save although the level could not be loaded. The file has to keep its 8192 bytes,
    // as a fresh database in its place would end the hope of rescuing anything.
    Save();
    game.reset();
    EXPECT_EQ(fs::file_size(file), rubbish.size());
}

}  // namespace
