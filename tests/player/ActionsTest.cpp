/*
 * Drives the player's actions in a running level: eating, gutting, filling containers, crafting,
 * carrying, throwing and fishing, and then the buttons that float beside things in the world. A
 * test typically puts things in the open bag, starts an action through Player(), lets game time
 * pass with Seconds, Frames or FinishAction, and checks what is held and whether he is still busy.
 * The numbers in braces given to FinishAction settle its random draws. The button tests instead
 * place things or shift the camera, wait for the buttons to settle and compare their places on the
 * screen.
 */
#include "SurvivorTest.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "engine/ui/Element.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Widget.h"
#include "level/CameraMove.h"
#include "player/PeopleActionTail.h"
#include "player/WorldButtons.h"
#include "player/tools/CountedTools.h"
#include "player/tools/ToolDefaultManager.h"

namespace {

using ActionsTest = SurvivorTest;

// With the bag shut, ToEat leaves nothing pending. With it open, two calls in a row eat only one
// of the two YeziGuoshi, because the second comes while the first is under way; the one eaten
// leaves a YeziGuorou.
TEST_F(ActionsTest, AnActionNeedsTheBagOpenAndShutsOutTheNext) {
    Bag().AddHandThing(Wuping::YeziGuoshi, 2);
    Player().ToEat(Wuping::YeziGuoshi);
    EXPECT_FALSE(Player().Pending().IsAny());

    Player().Mind().LookIntoBag(true);
    Player().ToEat(Wuping::YeziGuoshi);
    Player().ToEat(Wuping::YeziGuoshi);
    EXPECT_TRUE(Player().DoingSomething());
    Seconds(6);
    EXPECT_EQ(Held(Wuping::YeziGuoshi), 1);
    EXPECT_EQ(Held(Wuping::YeziGuorou), 1);
}

TEST_F(ActionsTest, GuttingNeedsRoomForAllButOneOfItsYield) {
    ToolDefaultManager::instance->SetKnifeEnable();
    OpenBagWith(Wuping::TuziObj);
    // The count is taken after the TuziObj is in the bag, so exactly 3 units stay free and the
    // action is refused.
    Bag().AddHandThing(Wuping::FireWood, Bag().Contents().Capacity() - Bag().Contents().Units() - 3);
    Player().ToKill(Wuping::TuziObj);
    EXPECT_FALSE(Player().Pending().IsAny());

    // Now 4 units are free, which is enough: the TuziObj gives up its own unit, so a yield of 5
    // fills the bag to the last place, as the check on Units shows.
    Bag().RemoveHandThing(Wuping::FireWood, 1);
    Player().ToKill(Wuping::TuziObj);
    EXPECT_TRUE(Shows("Knife"));
    FinishAction(2, {99});
    EXPECT_EQ(Held(Wuping::TuziObj), 0);
    EXPECT_EQ(Held(Wuping::BigMeatFresh), 2);
    EXPECT_EQ(Bag().Contents().Units(), Bag().Contents().Capacity());
    EXPECT_FALSE(Shows("Knife"));
}

// With 0.7 and 0.2 for the draws, HuangshanFresh stays away and one XiaolongxiaFresh comes. A
// single draw shared by both contents could not be told from this by one number, so two different
// ones are given.
TEST_F(ActionsTest, OpeningDrawsAnewForEachContent) {
    OpenBagWith(Wuping::BigShuihulu);
    Player().ToOpen(Wuping::BigShuihulu);
    FinishAction(2, {0.7, 0.2});
    EXPECT_EQ(Held(Wuping::HuangshanFresh), 0);
    EXPECT_EQ(Held(Wuping::XiaolongxiaFresh), 1);
}

// The same container gives a different filled one by water and by level. Undrinkable water, for
// example, gives BambooBoxWithSeaWater at level 1, BambooBoxWithDirtyWater at 11 and
// BambooBoxWithDuWater at 12, while a swamp at level 12 still gives BambooBoxWithDirtyWater.
TEST_F(ActionsTest, WhatFillsAContainerDependsOnWaterAndLevel) {
    using enum Wuping;
    const struct {
        int level;
        WaterKind water;
        Wuping filled;
    } cases[] = {
        {1, WaterKind::Drinkable, BambooBoxWithWater},      {9, WaterKind::Drinkable, BambooBoxWithDirtyWater2},
        {1, WaterKind::Undrinkable, BambooBoxWithSeaWater}, {11, WaterKind::Undrinkable, BambooBoxWithDirtyWater},
        {12, WaterKind::Undrinkable, BambooBoxWithDuWater}, {12, WaterKind::Swamp, BambooBoxWithDirtyWater},
    };
    for (const auto& [level, water, filled] : cases) {
        Player().EnterWater(water);
        OpenBagWith(BambooBox);
        Player().ToPutWaterByBox(BambooBox);
        Seconds(1.8f);
        // The level changes only for the last moment of the action and goes back to 1 before the
        // checks. The result is therefore chosen when the action ends, not when it starts, and the
        // rest of the scene keeps running as level 1.
        GameData::gameLevel = level;
        FinishAction(0.1f);
        GameData::gameLevel = 1;
        EXPECT_EQ(Held(BambooBox), 0);
        EXPECT_EQ(Held(filled), 1) << engine::NameOf(filled);
        // Takes the result away so that the next case starts without it.
        Bag().RemoveHandThing(filled, 1);
    }
}

// Filtering turns the sea water into ShupiBoxWithWater, which is then drunk. The limit for
// breaking lies between the draws 92 and 93: at 92 the empty ShupiBox is kept, at 93 it is lost.
TEST_F(ActionsTest, SeaWaterIsFilteredAndTheEmptiedContainerMayBreak) {
    OpenBagWith(Wuping::ShupiBoxWithSeaWater);
    Player().ToGuolv(Wuping::ShupiBoxWithSeaWater);
    FinishAction(5);
    Player().ToDrinkWaterByBox(Wuping::ShupiBoxWithWater);
    FinishAction(2, {92});
    EXPECT_EQ(Held(Wuping::ShupiBox), 1);

    OpenBagWith(Wuping::ShupiBoxWithWater);
    Player().ToDrinkWaterByBox(Wuping::ShupiBoxWithWater);
    FinishAction(2, {93});
    // This is still the box left by the first drink; had the second one survived too, there would
    // be 2.
    EXPECT_EQ(Held(Wuping::ShupiBox), 1);
    EXPECT_EQ(Held(Wuping::ShupiBoxWithWater), 0);
}

// Each build is finished before the next one starts. The results land in different places: ShuLine
// comes as two items in the bag, BambooFork as a count on its tool, and FishingTool as 55 casts
// kept by PlaceManager.
TEST_F(ActionsTest, CraftingGivesItemsAndTools) {
    for (const BuildThing thing : {BuildThing::ShuLine, BuildThing::BambooFork, BuildThing::FishingTool}) {
        Player().ReadyStayBuild(thing);
        FinishAction(3);
    }
    EXPECT_EQ(Held(Wuping::ShuLine), 2);
    EXPECT_EQ(Tools().toolZuzi->GetZuziNum(), 1);
    EXPECT_EQ(PlaceManager::instance->FishingCastsLeft(), 55);
    EXPECT_TRUE(Player().Walk().CanMove());
}

TEST_F(ActionsTest, AWalkToPutSomethingDownEndsWhenThatThingIsGone) {
    const auto log = engine::InstantiateAt("Prefab/Tree/FloorTree1", Player().Position() + engine::Vec3(0, 0, 5));
    Player().ToPickUp(log, {}, 1, true, Wuping::FloorTree);
    Player().ToReadyDrop();
    // Moved away while he is choosing the place, the log is far enough off that he is still
    // walking to it half a second later, when it is destroyed.
    log->Translate({6, 0, 0});
    Player().ToDoingDrop();
    Seconds(0.5f);
    log->Destroy();
    // The log is gone, so nothing can complete the walk in the usual way. Within three frames he
    // must notice this, empty his arms and be free to act again.
    Frames(3);
    EXPECT_FALSE(Player().Arms().IsPlacing());
    EXPECT_TRUE(Player().Arms().Tag().empty());
    EXPECT_FALSE(Player().DoingSomething());
}

// Two things keep him busy here, the ghost and the bite. After 1.1 seconds he must still be busy
// because of the ghost, and ToNotBuild, which gives up the ghost, frees him at once.
TEST_F(ActionsTest, ABiteDoesNotFreeHimWhileHeHoldsAGhost) {
    Player().ToReadyBuild(engine::Instantiate("Prefab/Box/BambooBox"));
    Player().ToBeHurt(Animals::Snake);
    Seconds(1.1f);
    EXPECT_TRUE(Player().DoingSomething());
    Player().ToNotBuild();
    EXPECT_FALSE(Player().DoingSomething());
}

TEST_F(ActionsTest, BowAndTorchExcludeEachOtherAndAFirecrackerNeedsTheTorch) {
    Tools().toolGong->SetSaveDataEnable(3);
    Tools().toolBaozhu->SetSaveDataEnable(3);
    Tools().GetHuobaStart();
    // Taking the bow puts the torch away, and taking the torch again puts the bow away, along with
    // its ThrowGong button.
    Tools().Switch(HandThing::Bow);
    EXPECT_FALSE(Player().InHands().IsHuobaInHand());
    Tools().Switch(HandThing::Torch);
    EXPECT_TRUE(Player().InHands().IsHuobaInHand());
    EXPECT_FALSE(Shows("ThrowGong"));

    Tools().Switch(HandThing::Firecracker);
    // Choosing the torch while it is already in hand puts it away. The firecracker cannot stay
    // without it, so the hand ends up empty.
    Tools().Switch(HandThing::Torch);
    EXPECT_EQ(Player().InHands().Held(), HandThing::None);
}

TEST_F(ActionsTest, AStoneLeavesAtTheClipsEventAndTheLastOneEmptiesTheHand) {
    Tools().toolStone->SetSaveDataEnable(1);
    Tools().Switch(HandThing::Stone);
    // A stick at rest gives no direction, so no shot is made ready. Pulling it to -1, 1 does make
    // one ready and turns him to the left.
    EXPECT_FALSE(Player().ActionTail()->ReadyShoot(0, 0));
    ASSERT_TRUE(Player().ActionTail()->ReadyShoot(-1, 1));
    EXPECT_FALSE(Player().Walk().GetFaceRight());
    Player().ToReadyShoot();
    Player().ToThrow(HandThing::Stone);
    // ToThrow only starts the clip, so the stone still counts as his. It leaves during the next
    // 0.4 seconds, and being the last one it also empties the hand.
    EXPECT_EQ(Tools().toolStone->GetStoneNum(), 1);

    Seconds(0.4f);
    EXPECT_EQ(Tools().toolStone->GetStoneNum(), 0);
    EXPECT_EQ(Player().InHands().Held(), HandThing::None);
    EXPECT_FLOAT_EQ(Vitals().myTiliNum, 692);
    // Aiming outlasts the stone and ends only later, so an empty hand does not mean that he has
    // stopped aiming.
    EXPECT_TRUE(Player().Aiming().IsAiming());
    Seconds(3);
    EXPECT_FALSE(Player().Aiming().IsAiming());
}

TEST_F(ActionsTest, ACastUsesABaitAndTheLastCastBreaksTheRod) {
    Player().Owner().SetPosition({-15, 0, -24});
    Tools().toolFish->SetSaveDataEnable(3);
    // The rod is good for two casts. The first runs its full time and uses one of the three baits;
    // the second is the last one.
    PlaceManager::instance->TakeNewFishingRod(2);
    Tools().Switch(HandThing::FishingRod);
    Frames(3);
    Player().TodoFishing();
    ASSERT_TRUE(Player().Line().IsCasting());
    Seconds(37.1f);
    EXPECT_FALSE(Player().Line().IsCasting());
    EXPECT_EQ(Tools().toolFish->GetFishingNum(), 2);

    Player().TodoFishing();
    // Running breaks off the second cast at once, yet that cast has already been spent, so the rod
    // is gone and the hand is empty.
    Player().ToRun();
    EXPECT_FALSE(Tools().toolFish->IsOwned());
    EXPECT_EQ(Player().InHands().Held(), HandThing::None);
}

// The throw starts at height 1 with speed 3 at 45 degrees, about 2.12 each way. The first step
// covers 0.34 sideways, so 15 steps would reach about 5.09 and 16 about 5.43. Point 16 lies at
// 5.19, between the two, because the arc is cut where it meets the ground. The points after it
// repeat that landing place, at height 0 and with z still 7.
TEST(AimPreview, FollowsTheArcAndRestsWhereItLands) {
    const auto arc = PeopleActionTail::DrawThink({0, 1, 7}, 3.f * engine::Normalized(engine::Vec2(1)), 20);
    EXPECT_NEAR(arc[1].x, 0.34f, 0.01f);
    EXPECT_NEAR(arc[6].y, 2.04f, 0.01f);
    EXPECT_NEAR(arc[16].x, 5.19f, 0.01f);
    EXPECT_EQ(arc[19], engine::Vec3(arc[16].x, 0, 7));
}

TEST_F(ActionsTest, AGatherersButtonsComeOutFromUnderTheStickAndTheBuildButton) {
    const auto hay = engine::InstantiateAt("Prefab/Grass/FireGrass", Player().Position());
    const auto buttons = hay->Find("Buttons");
    Frames(3);
    ASSERT_TRUE(buttons->IsActive());
    const engine::Camera& camera = *engine::Camera::Main();
    engine::Object& rig = CameraMove::instance->Owner();
    // Switched off so that it does not move the rig back while the test places the view by hand.
    CameraMove::instance->SetEnabled(false);
    for (const std::string_view control : {"Stick", "MenuBtn"}) {
        // The view moves until the gathering button lies where it rests under the control.
        const engine::Vec2 under = engine::Scenes::Find(control)->Get<engine::Widget>()->ScreenRect().Center();
        // The distance on the screen divided by the view's scale gives world units. If the control
        // lies 100 to the right of the button at a scale of 50, way.x is 2 and the rig moves 2 to
        // the left, which carries the button 2 to the right in the view. The z part is divided by
        // kTilt because depth along the ground appears shortened by that factor.
        const engine::Vec2 way =
            (under - camera.WorldToScreen(buttons->Find("CaijiBtn")->Position())) / camera.CurrentView().scale;
        rig.SetPosition(rig.Position() - engine::Vec3(way.x, 0, way.y / engine::View::kTilt));
        Seconds(1);
        for (const std::string_view button : {"CaijiBtn", "LookBtn"}) {
            const engine::Vec2 at = camera.WorldToScreen(buttons->Find(button)->Position());
            // After a second the buttons have moved, so no interface element may lie at the middle
            // of either one.
            EXPECT_EQ(engine::Element::At(at), nullptr) << button << " under " << control;
        }
    }
}

// Two bundles of hay to his right, the farther a little lower on the screen: its row rises above the nearer one's, as a
// farther thing's does, though it would clear it a little sooner by going down onto the nearer bundle.
TEST_F(ActionsTest, AFartherThingsButtonsRiseAboveANearerOnesWhereGoingDownWouldBeALittleShorter) {
    const engine::Vec3 him = Player().Position();
    const engine::View view;
    const auto rowAt = [&](engine::Vec3 fromHim) {
        const auto hay = engine::InstantiateAt("Prefab/Grass/FireGrass", him + fromHim);
        hay->Find("Buttons")->SetActive(true);
        return hay->Find("Buttons");
    };
    // Farther means from him: 1.9 against about 1.53 for the nearer bundle. Its z is smaller by
    // 0.3, which puts it lower on the screen.
    const auto nearer = rowAt({1.5f, 0, 0.3f}), farther = rowAt({1.9f, 0, 0});
    Seconds(1);
    const auto heights = [&](const engine::Ref<engine::Object>& row) {
        std::vector<float> ys;
        for (const auto& button : row->Children()) ys.push_back(view.Flatten(button->Position()).y);
        return ys;
    };
    // The lowest button of the farther row must clear the highest of the nearer one by more than
    // 1, so the rows do not interleave.
    EXPECT_GT(std::ranges::min(heights(farther)), std::ranges::max(heights(nearer)) + 1);
}

// He wades in the clearing's pond, where his own button for drinking shows under his feet, beside a trap that he set
// there, as in the training's pond: the trap's buttons keep off his and stay on the screen, wherever it lies.
TEST_F(ActionsTest, ATrapsButtonsKeepOffHisOwnWhereHeWadesBesideIt) {
    const engine::Vec3 pond{-11.5f, 0, -24};
    Player().Owner().SetPosition(pond);
    Seconds(5);  // The view settles on him.
    for (const engine::Vec3 trapFromHim : {engine::Vec3(0.6f, 0, 0), engine::Vec3(-0.6f, 0, 0),
                                           engine::Vec3(0, 0, 0.4f), engine::Vec3(0.3f, 0, -0.5f)}) {
        // Gives each place its own number in a failure message: 6, -6, 0.4 and 2.5.
        SCOPED_TRACE(trapFromHim.x * 10 + trapFromHim.z);
        const auto trap = engine::InstantiateAt("Prefab/Trap/SmallWaterTrap", pond + trapFromHim);
        Seconds(1);
        const std::vector<engine::Ref<WorldButton>> buttons = WorldButton::Pressable();
        ASSERT_TRUE(Shows("Buttons/WaterBtn"));
        // Without several buttons in reach the loops below would compare little or nothing and
        // still pass.
        ASSERT_GE(buttons.size(), 3u);
        const engine::Rect whole = engine::Placement::OfScreen().ScreenRect();
        for (size_t one = 0; one < buttons.size(); ++one) {
            const engine::Rect area = buttons[one]->ScreenArea();
            EXPECT_TRUE(whole.Contains(area.min) && whole.Contains(area.max)) << buttons[one]->Owner().name;
            // Starting after the current button compares each pair once and no button with itself.
            for (size_t other = one + 1; other < buttons.size(); ++other) {
                EXPECT_FALSE(area.Overlaps(buttons[other]->ScreenArea()))
                    << buttons[one]->Owner().name << " on " << buttons[other]->Owner().name;
            }
        }
        trap->Destroy();
        // Lets the frame pass so that the old trap's buttons do not mix with those of the next.
        Frames();
    }
}

// The same two bundles just above the top of the screen while his bag is open, so that no place on the screen is clear
// of the interface: the farther row, which is drawn back onto the screen from above the nearer one's, does not land on
// it.
TEST_F(ActionsTest, AFartherThingsButtonsDrawnBackOntoTheScreenDoNotLandOnANearerOnes) {
    const engine::Vec3 him = Player().Position();
    const auto rowAt = [&](engine::Vec3 fromHim) {
        const auto hay = engine::InstantiateAt("Prefab/Grass/FireGrass", him + fromHim);
        hay->Find("Buttons")->SetActive(true);
        return hay->Find("Buttons");
    };
    const auto nearer = rowAt({1.5f, 0, 0.3f}), farther = rowAt({1.9f, 0, 0});
    Frames(3);
    // How far the first button of the nearer row rests above its bundle, in the view's flat units.
    // It is measured before the bag opens and the view moves, as later the button no longer rests
    // there.
    const float above = engine::View().Flatten(nearer->Children().front()->Position() - nearer->Parent()->Position()).y;
    OpenBagWith(Wuping::YeziGuoshi);
    const engine::Camera& camera = *engine::Camera::Main();
    engine::Object& rig = CameraMove::instance->Owner();
    CameraMove::instance->SetEnabled(false);
    // The view moves until the nearer row would rest so far above where a button's face is wholly on the screen.
    constexpr float kAboveTheScreen = 1.4f;
    // Each round measures again from the view that the last move left. With a visible height of 10
    // units the target is 5 - 0.51 + 1.4 = 5.89 above the middle; a row resting at 3 gives a way
    // of -2.89, so the rig moves down and the row appears higher.
    for (int settle = 0; settle < 3; ++settle) {
        const engine::View view = camera.CurrentView();
        const float fromTheMiddle = view.area.Size().y / (2 * view.scale) - 0.51f + kAboveTheScreen;
        const float way = view.Flatten(nearer->Parent()->Position() - view.eye).y + above - fromTheMiddle;
        rig.SetPosition(rig.Position() + engine::Vec3(0, 0, way / engine::View::kTilt));
        Seconds(0.5f);
    }
    for (const auto& one : farther->Children()) {
        for (const auto& other : nearer->Children()) {
            EXPECT_FALSE(one->Get<WorldButton>()->ScreenArea().Overlaps(other->Get<WorldButton>()->ScreenArea()))
                << one->name << " on " << other->name;
        }
    }
}

}  // namespace
