/*
 * Checks which map objects stand in the level as the player moves, days pass and the game is saved
 * and restarted. A test that needs its own map or template writes it before EnterLevel, which
 * builds the level from them. An object is known by its tag, "tag_" and the zero-based number of
 * its map line. The tests then act through Place(), GoTo and the clock, and read the result from
 * the live scene.
 */
#include <fmt/format.h>

#include "level/LevelFixture.h"
#include "persistence/PrefsUtil.h"

namespace {

class StreamingTest : public LevelFixture {
protected:
    static int CountObjects() {
        return static_cast<int>(std::ranges::count_if(engine::Scenes::Roots(), [](engine::Ref<engine::Object> root) {
            return static_cast<bool>(root->Get<BaseWupi>());
        }));
    }

    /// A log beside the start, with nothing to it but being a world object.
    void EnterLevelWithLog() {
        UseMap("14,1,-8,0,-17\n");
        WriteAsset("Prefab/Tree/FloorTree1.yaml", "BaseStayLongWupi: {}");
        EnterLevel();
    }

    // RemoveMoveData takes the old position, so it runs before SetPosition. AddMoveData takes the
    // log itself and must come after, to find it at the new place.
    static void CarryLogTo(engine::Vec3 pos) {
        BaseWupi& log = *Wupi("tag_0");
        Place().RemoveMoveData("tag_0", log.Position());
        log.Owner().SetPosition(pos);
        Place().AddMoveData(log);
    }
};

TEST_F(StreamingTest, TheBoxFollowsAfterThirteenCellsAndReusesItsObjects) {
    std::string row;
    for (int x = -200; x <= 200; ++x) row += fmt::format("53,1,{},0,-5\n", x);
    UseMap(row);
    const auto isShownAt = [](int x) { return IsPresent(fmt::format("tag_{}", x + 200)); };
    EnterLevel();
    // The box reaches 30 cells to either side of x -11, which gives -41 to 19.
    EXPECT_TRUE(isShownAt(-41) && isShownAt(19));
    EXPECT_FALSE(isShownAt(-42) || isShownAt(20));

    // From -11, x 1 is only 12 cells away and leaves the box alone; x 2 is the thirteenth and
    // centres it anew, from -28 to 32.
    GoTo({1, 0, -17});
    EXPECT_FALSE(isShownAt(20));
    GoTo({2, 0, -17});
    EXPECT_TRUE(isShownAt(-28) && isShownAt(32));
    EXPECT_FALSE(isShownAt(-29) || isShownAt(33));
    GoTo({-150, 0, -17});
    EXPECT_TRUE(isShownAt(-180) && isShownAt(-120));
    // One object for each x from -180 to -120 makes 61, so the earlier boxes left no extra objects
    // behind.
    EXPECT_EQ(CountObjects(), 61);
}

TEST_F(StreamingTest, HeldObjectsStayAndFollowedTagsAreNotShown) {
    EnterLevel();
    Wupi("tag_0")->isFrozen = true;
    GoTo(kFarEast);
    EXPECT_TRUE(IsPresent("tag_0") && IsPresent("tag_6"));
    EXPECT_FALSE(Wupi("tag_1"));

    // The walk back would bring tag_1 into the box again, so only its being kept hidden can hold
    // it off.
    Place().KeepHidden("tag_1");
    GoTo(kStart);
    EXPECT_FALSE(Wupi("tag_1"));
}

TEST_F(StreamingTest, TakenThingsReturnOnTheirDayButNotBesideABuilding) {
    struct Case {
        bool saved;
        float buildingX;
        bool isBack;
    };
    for (const auto& [saved, buildingX, isBack] :
         {Case{false, -5, false}, Case{false, -4, true}, Case{true, -5, false}, Case{true, -4, true}}) {
        SCOPED_TRACE(fmt::format("{}, building at x {}", saved ? "from the database" : "from the book", buildingX));
        EnterLevel();
        // The roll sets the day of return and is scripted before the taking: taken on day 1 with a
        // 4, the object is gone on day 4 and due on day 5.
        engine::Random::Script({4});
        Place().AddChangeObj("tag_0", PlaceParam::kTaken, kFireWood);
        if (saved) Save();
        const auto isBackOnDay = [&](int day) {
            SetDay(day);
            Place().FlushDataOneDayStart();
            ShowAnew();
            return IsPresent("tag_0");
        };

        EXPECT_FALSE(isBackOnDay(4));
        Place().KeepGroundClearAt({buildingX, 0, -17});
        EXPECT_EQ(isBackOnDay(5), isBack);
    }
}

TEST_F(StreamingTest, ALogThatReturnedBeforeAnySaveKeepsItsPlace) {
    EnterLevelWithLog();
    Place().AddChangeObj("tag_0", PlaceParam::kTaken, kLog);
    SetDay(20);
    ShowAnew();
    Save();
    Restart();
    ASSERT_TRUE(IsPresent("tag_0"));
    EXPECT_EQ(Wupi("tag_0")->Position(), engine::Vec3(-8, 0, -17));
}

TEST_F(StreamingTest, ALogMovedDuringASaveIsNeitherDoubledNorPutBack) {
    constexpr engine::Vec3 kNewPlace{2.5f, 0, -10};
    EnterLevelWithLog();
    Place().AddChangeObj("tag_0", PlaceParam::kTaken, kLog);
    // This save starts while the log still counts as taken, and the log is moved before the next
    // frames run.
    Place().SaveChangeDataObj();
    CarryLogTo(kNewPlace);
    Frames(2);
    ShowAnew();
    EXPECT_EQ(CountObjects(), 1);
    EXPECT_EQ(Wupi("tag_0")->Position(), kNewPlace);

    Save();
    Restart();
    ASSERT_TRUE(IsPresent("tag_0"));
    EXPECT_EQ(Wupi("tag_0")->Position(), kNewPlace);
}

TEST_F(StreamingTest, BadLinesAndBrokenTemplatesAreSkipped) {
    // A skipped line still uses up its number, so the good fifth line is tag_4.
    UseMap("rubbish\n48,1,-9,0,-17\n14,1,-7,0,-17\n14,1,-6,0,-17\n53,1,-5,0,-17\n");
    WriteAsset("Prefab/Tree/FloorTree1.yaml", "tag: Tree");
    EnterLevel();
    EXPECT_EQ(engine::Errors::Count(), 1);
    TakeError();
    EXPECT_TRUE(IsPresent("tag_4"));
}

TEST_F(StreamingTest, TheSecondPlayerBuildsOnlyWhatNeverChangesAndWaitsForTheHost) {
    OnlineConstants::OnlineType = OnlineConstants::kSecondPlayer;
    EnterLevel();
    EXPECT_TRUE(IsPresent("tag_8"));
    EXPECT_EQ(CountObjects(), 1);
    // The curtain, which EnterLevel lifts early, waits for the host however long he takes.
    GameBeforeEnity::instance->Owner().SetActive(true);
    Seconds(10);
    EXPECT_TRUE(GameBeforeEnity::IsDown());

    PeoplePlayer::instance->Owner().SetPosition(kStart);
    Place().AddOnlineWupingToPlayer2(-8, -17, {"tag_0", kFireWood, "Scenes/Home", {-8, 0, -17}, 1});
    Place().FinishOnlineWupingSend();
    Seconds(1);
    EXPECT_TRUE(IsPresent("tag_0") && IsPresent("tag_4"));
    EXPECT_EQ(CountObjects(), 3);
    // Even with the world standing, the second player's level is not recorded as started.
    EXPECT_LT(PrefsUtil::GetLevelStatus(1), PrefsUtil::kLevelStarted);
    // Once his world stands, it only fades.
    Seconds(1);
    EXPECT_FALSE(GameBeforeEnity::IsDown());
}

}  // namespace
