/*
 * Plays the family level and checks how Sefra, the son Tovi and the player act together and how
 * their state is stored. A typical test enters the level, brings about a situation through
 * SefraManager or the player's mind, lets game time pass and reads the result from the characters.
 * They are reached through singletons, which are dereferenced and so can be used only once a level
 * is entered. Draws are scripted where chance decides.
 */
#include "animals/family/FamilySave.h"
#include "animals/family/SefraFalsePlayer.h"
#include "animals/family/SefraManager.h"
#include "animals/family/SefraPlayer.h"
#include "animals/family/ToviPlayer.h"
#include "drive/AnimalHomes.h"
#include "engine/ui/Graphics.h"
#include "persistence/PrefsUtil.h"
#include "persistence/SqliteUtil.h"
#include "player/PeoplePlayer.h"
#include "progress/HideTaskManager.h"
#include "support/LevelTest.h"
#include "world_objects/camp/BaseYingdiWupi.h"
#include "world_objects/fire/FireWupi.h"

namespace {

constexpr int kHomestead = 10;

class FamilyTest : public LevelTest {
protected:
    // The stored text goes in between the launch and the entry, so that it is there when the level
    // sets up the family. The wait of 2.1 seconds leads past the early moment in which a save
    // leaves the stored family alone.
    void Arrive(std::string_view stored = "") {
        Launch();
        if (!stored.empty()) PrefsUtil::SetFamilyDateStr(kHomestead, stored);
        EnterLevel(kHomestead);
        Seconds(2.1f);
    }

    static SefraManager& Family() { return *SefraManager::instance; }
    static SefraPlayer& Sefra() { return *SefraPlayer::instance; }
    static ToviPlayer& Tovi() { return *ToviPlayer::instance; }
    static PeoplePlayer& Father() { return *PeoplePlayer::instance; }
};

TEST(FamilySave, KeepsItsFormatAndRefusesBrokenTexts) {
    // The parts are the son's state, whether Sefra sits, and then for her and for Tovi a position
    // in x and z, food and water.
    const std::string text = "2|1|12.5,40.25,640.4,380.2|55.1,102.7,120.3,80.5";
    EXPECT_EQ(FamilySave::Parse(text)->ToText(), text);
    EXPECT_EQ(FamilySave::Parse(text + ",9|more"), FamilySave::Parse(text));
    for (const char* broken :
         {"", "0|1|1,2,3,4", "0|1|1,2,3|1,2,3,4", "0|1|1,2,3,4|1,two,3,4", "0|1|nan,2,3,4|1,2,3,4"}) {
        EXPECT_FALSE(FamilySave::Parse(broken)) << broken;
    }
}

TEST_F(FamilyTest, ComesBackAsItWasSaved) {
    for (const char* stored : {"0|1|5,-140,640,380|0,0,120,80", "0|0|5,-140,640,380|0,0,120,80",
                               "1|0|5,-140,640,380|0,0,120,80", "2|1|5,-140,640,380|55,102,120,80"}) {
        Arrive(stored);
        FamilySave now = FamilySave::Parse(*Family().GetFamilySaveData()).value();
        const FamilySave before = FamilySave::Parse(stored).value();
        EXPECT_EQ(now.son, before.son) << stored;
        EXPECT_EQ(now.sefraSits, before.sefraSits) << stored;
        EXPECT_EQ(now.sefra, before.sefra) << stored;
        // Sefra's values must match exactly, while Tovi's place may be off by up to half a unit.
        EXPECT_NEAR(now.tovi.x, before.tovi.x, 0.5f) << stored;
        EXPECT_EQ(now.tovi.water, before.tovi.water) << stored;
    }
}

TEST_F(FamilyTest, AnEarlySaveLeavesTheStoredFamilyAlone) {
    Launch();
    PrefsUtil::SetFamilyDateStr(kHomestead, "0|0|5,-140,64,38|0,0,12,8");
    EnterLevel(kHomestead);
    while (!Family().FamilyActive()) Frames();
    Save();
    EXPECT_EQ(PrefsUtil::GetFamilyDateStr(kHomestead), "0|0|5,-140,64,38|0,0,12,8");
}

TEST_F(FamilyTest, SheStaysBesideHimAndNeverWalksIntoHim) {
    Arrive();
    EXPECT_NEAR(Sefra().Position().x, Father().Position().x - 2, 0.01f) << "at his left to begin with";
    float nearest = 100;
    // Over 3000 frames only the distance in x counts, so a pass in front of him or behind shows up
    // as a small value.
    for (int frame = 0; frame < 60 * 50; ++frame) {
        Frames();
        nearest = std::min(nearest, std::abs(Sefra().Position().x - Father().Position().x));
    }
    EXPECT_GT(nearest, 1.1f) << "in front of him or behind, she or her bars would cover him";
    EXPECT_LT(Family().GetBrannocToSefraDistance(), 3);
}

TEST_F(FamilyTest, SheFleesWithTheSonAndMayLoseHimAfterALongFlight) {
    Arrive();
    Family().HungBabyByFather();
    Father().Mind().ChaseBegins();
    Seconds(6);
    EXPECT_TRUE(Sefra().hungTovi);
    // During the chase the father cannot take the son back; the call leaves his arms empty.
    Family().HungBabyByFather();
    EXPECT_FALSE(Father().Arms().CarriesChild());
    Seconds(36);
    EXPECT_GT(Family().GetBrannocToSefraDistance(), 14);

    // Only she takes steps, so that the scripted draw is hers.
    Father().Mind().ChaseEnds();
    engine::Random::Script({14});
    // With 14 as the draw, one of these steps makes her lose him; the bound of 201 ends the loop
    // if none does.
    for (int step = 0; step < 201 && !Family().loseTovi; ++step) Sefra().OnStep();
    ASSERT_TRUE(Family().loseTovi);
    EXPECT_FALSE(Sefra().hungTovi);
    EXPECT_TRUE(Tovi().Owner().IsActive());

    Family().HungBabyByFather();
    EXPECT_FALSE(Family().loseTovi);
}

TEST_F(FamilyTest, TheySleepTogetherAndSheWaitsUntilAsked) {
    Arrive();
    Family().GoToSleep(Father().Position() + engine::Vec3(6, 0, 0), true);
    Seconds(5);
    EXPECT_TRUE(Tovi().inSleep);
    EXPECT_FALSE(Sefra().hungTovi || Sefra().canMove);

    // Seventeen seconds after going to sleep the son is awake and she sits, until LetSefraFollow
    // makes her take him and follow.
    Seconds(12);
    EXPECT_TRUE(Sefra().isSit);
    EXPECT_FALSE(Tovi().inSleep);
    Family().LetSefraFollow();
    EXPECT_TRUE(Sefra().hungTovi && Sefra().followBrannoc);
}

TEST_F(FamilyTest, TheDecoyEndsItsStageAtTheThirdHurt) {
    Launch();
    // Stored before the level is entered, since the decoy is met with this task at 5; the record
    // outlives the second launch in Arrive.
    SqliteUtil::SaveMyHideTasks({{HideTask::Gouyu, 5}});
    Arrive();
    const engine::Ref<SefraFalsePlayer> decoy = SefraFalsePlayer::instance;
    decoy->Owner().SetPosition(Father().Position() + engine::Vec3(1, 0, 0));
    const auto komodo = drive::PlaceAnimal("Prefab/Animals/JuxiHome", Father().Position() + engine::Vec3(1.9f, 0, 0));
    for (int step = 0; step < 300 && decoy->canMove; ++step) Frames();
    ASSERT_FALSE(decoy->canMove) << "the komodo has run her over";
    komodo->BeHidden();

    // The komodo's attack was the first hurt. In each pass the call while she is down is ignored,
    // and after 2.1 seconds the next one counts, so two passes bring the total to three.
    for (int hurt = 1; hurt < 3; ++hurt) {
        decoy->ToBeHurt();  // Not while she is down.
        Seconds(2.1f);
        ASSERT_EQ(HideTaskManager::instance->GetTaskEnd(HideTask::Gouyu), 5);
        decoy->ToBeHurt();
    }
    Seconds(1.1f);
    EXPECT_EQ(HideTaskManager::instance->GetTaskEnd(HideTask::Gouyu), 6);
    EXPECT_FALSE(SefraFalsePlayer::instance);
}

TEST_F(FamilyTest, CompassWordsSplitAtThirtyAndSixtyDegrees) {
    EnterLevel();
    GameData::lang = Language::English;
    // Here z points north and x east. The way (-4, -6) lies about 56 degrees from west, below
    // sixty, and is southwest; (2, -4) lies about 63 from east and is south; (-4, 2) lies about 27
    // from west and is west.
    const std::pair<engine::Vec3, const char*> cases[] = {{{0, 0, 0}, "north"},
                                                          {{5, 0, 5}, "northeast"},
                                                          {{-4, 0, -6}, "southwest"},
                                                          {{-4, 0, 2}, "west"},
                                                          {{2, 0, -4}, "south"}};
    for (const auto& [way, word] : cases) EXPECT_EQ(Family().GetSomeThingFangxiang(Father().Position() + way), word);
}

TEST_F(FamilyTest, LeftAtTheCampSheFeedsTheSonHerselfAndTheFire) {
    Arrive("0|0|5,-140,399,500|0,0,80,100");
    const auto build = [](const char* prefab, engine::Vec3 position) {
        const auto thing = engine::InstantiateAt(prefab, position)->Get<BaseWupi>();
        thing->RebuildSaveData(*thing->GetPlaceSave());
        return thing;
    };
    const auto camp = build("Prefab/Build/YingdiFamily", {5, 0, -138}).As<BaseYingdiWupi>();
    const auto fire = build("Prefab/Build/Fire", {7, 0, -141}).As<FireWupi>();
    camp->ChangeStore(Wuping::SmallXiangjiao, 2);
    camp->ChangeStore(Wuping::FireWood, 1);
    fire->lifeTime = 100;
    Seconds(4);
    EXPECT_EQ(camp->storeNum, 3) << "the player is with her";

    // Twenty units away he no longer counts as being with her: she uses up the two pieces of food
    // and the wood, which the needs and the fire's time then show.
    Father().Owner().Translate({20, 0, 0});
    Seconds(4);
    EXPECT_EQ(camp->storeNum, 0);
    EXPECT_GT(Sefra().sefraNeeds.shiwu, 399);
    EXPECT_GT(Sefra().toviNeeds.shiwu, 80);
    EXPECT_GT(fire->lifeTime, 150);
}

TEST_F(FamilyTest, SheRemarksOnEveryThirdChanceAndNeverTwiceTheSame) {
    Arrive();
    GameData::lang = Language::English;
    // Looks at the running labels every half second and returns at the first match, so two calls
    // in a row check that one remark follows the other.
    const auto saysWithin = [&](float seconds, std::string_view words) {
        for (float passed = 0; passed < seconds; passed += 0.5f) {
            Seconds(0.5f);
            for (const auto& root : engine::Scenes::Roots()) {
                for (const auto& label : root->GetAllInChildren<engine::Text>()) {
                    if (label->IsRunning() && label->text == words) return true;
                }
            }
        }
        return false;
    };
    const auto offerRainThrice = [] {
        // The same draws are scripted for each round, so the silence after the second comes from
        // her having said it already and not from another draw.
        engine::Random::Script({8, 8, 8, 0});
        for (int chance = 0; chance < 3; ++chance) Family().SefraSelfTalk(BrannocTalkType::OutWhenRain);
    };
    offerRainThrice();
    EXPECT_TRUE(saysWithin(5, "It's raining"));
    EXPECT_TRUE(saysWithin(5, "Let's go back soon"));
    offerRainThrice();
    EXPECT_FALSE(saysWithin(5, "It's raining"));
}

}  // namespace
