#include "animals/family/SefraManager.h"
#include "animals/family/SefraPlayer.h"
#include "core/LangUtil.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Placement.h"
#include "hud/GMManager.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookImageManager.h"
#include "hud/LookTextManager.h"
#include "level/CameraMove.h"
#include "level/DituManager.h"
#include "level/ExitManager.h"
#include "level/ItemShowIcon.h"
#include "online/OnlineTalkItem.h"
#include "player/PeoplePlayer.h"
#include "player/WorldButtons.h"
#include "player/inventory/HandWupingManager.h"
#include "player/tools/ToolDefaultManager.h"
#include "player/voice/BrannocLines.h"
#include "player/voice/BrannocTalkManager.h"
#include "support/LevelTest.h"
#include "ui/adverts/AddGoldLuoboManager.h"
#include "ui/hud/LookImageFollowManager.h"
#include "world_objects/build_menu/BuildManager.h"
#include "world_objects/camp/BaseYingdiWupi.h"
#include "world_objects/fire/FireWupi.h"

namespace {

class MessagesTest : public LevelTest {
protected:
    MessagesTest() { EnterLevel(); }
    static bool Shows(std::string_view name) { return engine::Scenes::Find(name)->IsActive(); }
    static engine::Rect Area(std::string_view name) {
        return engine::Scenes::Find(name)->Get<engine::Widget>()->ScreenRect();
    }
    /// Starts the game again in a window of this size.
    void Reopen(int width, int height) {
        screen.width = width, screen.height = height;
        Restart();
    }
    /// A fire so far from him, which floats its buttons at the height of his head.
    static engine::Ref<engine::Object> FireBeside(engine::Vec3 way) {
        const engine::Ref<engine::Object> object =
            engine::InstantiateAt("Prefab/Build/Fire", PeoplePlayer::instance->Position() + way);
        const auto fire = object->Get<FireWupi>();
        fire->RebuildSaveData(*fire->GetPlaceSave());
        object->Find("Buttons")->SetActive(true);
        return object;
    }
    /// The family's house in a window of this size, with his wife standing under its row of buttons and holding the
    /// boy, and the hand that takes him from her over them.
    void EnterTheHouse(int width, int height) {
        constexpr int kFamilyLevel = 10;
        screen.width = width, screen.height = height;
        game.reset();
        EnterLevel(kFamilyLevel);
        Seconds(2.1f);
        const engine::Vec3 at = PeoplePlayer::instance->Position();
        const engine::Ref<engine::Object> house =
            engine::InstantiateAt("Prefab/Build/YingdiFamily", at + engine::Vec3(0, 0, 1.05f));
        const auto camp = house->Get<BaseYingdiWupi>();
        camp->RebuildSaveData(*camp->GetPlaceSave());
        house->Find("Buttons")->SetActive(true);
        SefraPlayer::instance->Owner().SetPosition(at + engine::Vec3(0, 0, 1));
        Seconds(1);
        ASSERT_TRUE(engine::Scenes::Find("PeopleSefra/HungToviBtn")->IsActive());
    }
};

/// 16:9, 4:3 and 21:9.
constexpr std::pair<int, int> kWindowShapes[] = {{1280, 720}, {1024, 768}, {2560, 1080}};

TEST_F(MessagesTest, OnlyTheToastRunsDuringAPause) {
    GMManager::instance->ShowText("toast", 1);
    LookTextManager::instance->ShowLookTextWithTime("line", 1);
    LookImageManager::instance->ShowLookImage(ImageMsg::PackageFull);
    engine::Time::SetScale(0);
    Seconds(3);
    EXPECT_FALSE(Shows("Toast"));
    EXPECT_TRUE(Shows("TextEnity") && Shows("PictureBubble"));
    engine::Time::SetScale(1);
    Seconds(2.1f);
    EXPECT_FALSE(Shows("TextEnity") || Shows("PictureBubble"));
}

TEST_F(MessagesTest, ALentBalloonDropsThePlayersLinesUntilItsBorrowerIsGone) {
    LookTextManager& balloon = *LookTextManager::instance;
    const auto borrower = engine::Object::Create("Ghost");
    balloon.SetOtherMouse(borrower);
    balloon.ShowOtherText("boo", 1);
    EXPECT_TRUE(balloon.IsShowing());
    balloon.ShowLookTextWithTime("mine", 5);
    Seconds(1.1f);
    EXPECT_FALSE(balloon.IsShowing());

    borrower->Destroy();
    Frames();
    balloon.ShowLookText("mine");
    Frames();
    EXPECT_TRUE(balloon.IsShowing());
}

TEST_F(MessagesTest, ThePlayersBalloonLeavesTheBuildTabsFreeAndStillPointsAtHim) {
    for (const auto& [width, height] : kWindowShapes) {
        SCOPED_TRACE(width);
        Reopen(width, height);
        Seconds(1);
        LookTextManager::instance->ShowLookTextWithTime("It can be used for a while, and then for a while more.", 9);
        Frames(2);
        const engine::Vec2 alone = Area("TextEnity/Back").min - Area("TextEnity/Tail").min;

        BuildManager::instance->ShowBigMenuBox();
        Frames(2);
        const engine::Rect balloon = Area("TextEnity/Back"), tail = Area("TextEnity/Tail");
        for (int list = 1; list <= BuildManager::kListCount; ++list) {
            EXPECT_FALSE(balloon.Overlaps(BuildManager::instance->Tab(list)->Get<engine::Widget>()->ScreenRect()))
                << list;
        }
        EXPECT_GT(tail.min.x, balloon.min.x);
        EXPECT_LT(tail.max.x, balloon.max.x);
        EXPECT_NEAR(tail.max.y, balloon.min.y, 4);

        BuildManager::instance->ShowBigMenuBox();
        Frames(2);
        EXPECT_LT(glm::distance(Area("TextEnity/Back").min - Area("TextEnity/Tail").min, alone), 0.01f);
    }
}

// He stands before his fire, which floats its buttons at the height of his head, and the balloon leaves the HUD free
// too.
TEST_F(MessagesTest, ThePlayersBalloonRisesOverTheButtonsBesideHim) {
    for (const auto& [width, height] : kWindowShapes) {
        SCOPED_TRACE(width);
        Reopen(width, height);
        FireBeside({0, 0, 1.1f});
        Seconds(1);
        LookTextManager::instance->ShowLookText(LangKey::FireIsBig);
        Frames(2);
        const std::vector<engine::Ref<WorldButton>> buttons = WorldButton::Pressable();
        ASSERT_GE(buttons.size(), 3u);
        const engine::Rect balloon = Area("TextEnity/Back"), tail = Area("TextEnity/Tail");
        for (const engine::Ref<WorldButton>& button : buttons) {
            EXPECT_FALSE(balloon.Overlaps(button->ScreenArea())) << button->Owner().name;
            EXPECT_FALSE(tail.Overlaps(button->ScreenArea())) << button->Owner().name;
        }
        for (const std::string_view hud : {"SmallRows", "PeopleStatusBtn", "Readouts/HideBtn", "MenuBtn"}) {
            EXPECT_FALSE(balloon.Overlaps(Area(hud))) << hud;
        }
        const engine::Rect whole = engine::Placement::OfScreen().ScreenRect();
        EXPECT_TRUE(whole.Contains(balloon.min) && whole.Contains(balloon.max));
    }
}

// As he walks past his fire its buttons drift on the screen by a little from frame to frame. Once his balloon has risen
// clear of them it stays where it is, rather than jumping up and down with them.
TEST_F(MessagesTest, ThePlayersBalloonStaysPutWhileTheButtonsBesideHimDrift) {
    const engine::Ref<engine::Object> fire = FireBeside({0, 0, 1.1f});
    Seconds(1);
    LookTextManager::instance->ShowLookText(LangKey::FireIsBig);
    Seconds(1);
    engine::Rect before = Area("TextEnity/Back");
    const engine::Vec3 at = fire->Position();
    for (const float drift : {0.04f, 0.f, -0.04f, 0.f, 0.04f, 0.f}) {
        fire->SetPosition(at + engine::Vec3(0, 0, drift));
        Frames();
        const engine::Rect balloon = Area("TextEnity/Back");
        EXPECT_LT(glm::distance(balloon.min, before.min), 1) << drift;
        for (const engine::Ref<WorldButton>& button : WorldButton::Pressable()) {
            EXPECT_FALSE(balloon.Overlaps(button->ScreenArea())) << button->Owner().name;
        }
        before = balloon;
    }
}

// The other bubbles at his head keep off the fire's buttons too: the picture of what he lacks, the list of what he
// gained, and the balloons of someone at his side, as his wife, who speaks from where he stands in their house. He has
// walked up to the fire, and the picture and the list keep off his words as well.
TEST_F(MessagesTest, TheOtherBubblesLieOnNoneOfTheButtonsBesideHim) {
    for (const auto& [width, height] : kWindowShapes) {
        SCOPED_TRACE(width);
        Reopen(width, height);
        FireBeside({0.07f, 0, -0.84f});
        Seconds(1);
        const engine::Ref<engine::Object> mouth = PeoplePlayer::instance->GetMousePoint();
        LookImageManager::instance->ShowLookImage(ImageMsg::LoseTili);
        LookDetailNewManager::instance->GetOneWuping(Wuping::BigLeaf, 1);
        LookTextManager::instance->ShowLookText("I'd better build a camp first");
        LookTextManager::instance->LookOtherPeopleText(false, "Too much rain...", 3, mouth);
        LookTextManager::instance->LookOtherPeopleText(true, "Too much rain...", 3, mouth);
        Frames(2);
        const std::vector<engine::Ref<WorldButton>> buttons = WorldButton::Pressable();
        ASSERT_GE(buttons.size(), 3u);
        const engine::Rect whole = engine::Placement::OfScreen().ScreenRect();
        for (const auto& [bubble, board] : {std::pair{"PictureBubble", "Back"},
                                            {"ItemPanel", "ItemRows"},
                                            {"LeftTextEnity", "Back"},
                                            {"RightTextEnity", "Back"}}) {
            SCOPED_TRACE(bubble);
            const engine::Rect back = Area(std::string(bubble) + "/" + board),
                               tail = Area(std::string(bubble) + "/Tail");
            for (const engine::Ref<WorldButton>& button : buttons) {
                EXPECT_FALSE(back.Overlaps(button->ScreenArea())) << button->Owner().name;
                EXPECT_FALSE(tail.Overlaps(button->ScreenArea())) << button->Owner().name;
            }
            EXPECT_TRUE(whole.Contains(back.min) && whole.Contains(back.max));
        }
        for (const std::string_view beside : {"PictureBubble/Back", "ItemPanel/ItemRows"}) {
            EXPECT_FALSE(Area(beside).Overlaps(Area("TextEnity/Back"))) << beside;
        }
    }
}

// In the family's house she stands under its row of buttons, with the hand that takes the son from her above them. A
// window of 21:9 shows the world larger, and leaves no room over the hand: her words go beside it.
TEST_F(MessagesTest, TheWifesWordsInTheHouseLieOnNoneOfItsButtonsNorOnTheHand) {
    for (const auto& [width, height] : kWindowShapes) {
        SCOPED_TRACE(width);
        EnterTheHouse(width, height);
        SefraManager::instance->SefraSpeekText("Too much rain...", 3);
        Frames(2);
        const std::vector<engine::Ref<WorldButton>> buttons = WorldButton::Pressable();
        ASSERT_GE(buttons.size(), 4u);
        const engine::Rect back = Area("RightTextEnity/Back"), tail = Area("RightTextEnity/Tail");
        for (const engine::Ref<WorldButton>& button : buttons) {
            EXPECT_FALSE(back.Overlaps(button->ScreenArea())) << button->Owner().name;
            EXPECT_FALSE(tail.Overlaps(button->ScreenArea())) << button->Owner().name;
        }
        const engine::Rect whole = engine::Placement::OfScreen().ScreenRect();
        EXPECT_TRUE(whole.Contains(back.min) && whole.Contains(back.max));
    }
}

// There the hand stands near the top of a wide window. As he walks in, the view comes to rest on him a moment later:
// meanwhile the hand, and every other button, stays wholly on the screen.
TEST_F(MessagesTest, TheSonsHandStaysOnTheScreenWhileTheViewComesToRestInTheHouse) {
    EnterTheHouse(1920, 810);
    engine::Object& view = CameraMove::instance->Owner();
    view.SetPosition(view.Position() - engine::Vec3(0, 0, 1.5f));
    const engine::Rect whole = engine::Placement::OfScreen().ScreenRect();
    for (int frame = 0; frame < 100; ++frame) {
        Frames();
        for (const engine::Ref<WorldButton>& button : WorldButton::Pressable()) {
            const engine::Rect area = button->ScreenArea();
            EXPECT_TRUE(whole.Contains(area.min) && whole.Contains(area.max))
                << button->Owner().name << " in frame " << frame;
        }
    }
}

// A stone at his side floats its button at his chest, where the list hangs: the list slides up along its tail, but
// not onto his words.
TEST_F(MessagesTest, TheListOfWhatHeGainedLeavesTheStoneAndHisWordsFree) {
    for (const auto& [width, height] : kWindowShapes) {
        SCOPED_TRACE(width);
        Reopen(width, height);
        engine::InstantiateAt("Prefab/Build/ThrowStone", PeoplePlayer::instance->Position() + engine::Vec3(0.5f, 0, 0));
        Seconds(1);
        ASSERT_EQ(WorldButton::Pressable().size(), 2u);
        LookTextManager::instance->ShowLookText("I'd better build a camp first");
        LookDetailNewManager::instance->GetOneWuping(Wuping::BigLeaf, 1);
        Frames(2);
        const engine::Rect list = Area("ItemPanel/ItemRows");
        for (const engine::Ref<WorldButton>& button : WorldButton::Pressable()) {
            EXPECT_FALSE(list.Overlaps(button->ScreenArea())) << button->Owner().name;
        }
        EXPECT_FALSE(list.Overlaps(Area("TextEnity/Back")));
    }
}

TEST_F(MessagesTest, TheBigMapsCloseButtonLiesOnNoneOfTheHud) {
    for (const auto& [width, height] : kWindowShapes) {
        SCOPED_TRACE(width);
        Reopen(width, height);
        ToolDefaultManager::instance->SetKnifeEnable();
        DituManager::instance->TrueOpenDitu();
        Frames(2);
        const engine::Rect close = Area("DituCloseBtn");
        for (const std::string_view hud : {"SmallRows", "PeopleStatusBtn", "Readouts/HideBtn", "DefaultTools/Knife",
                                           "SmallMap", "PackageBtn", "MenuBtn"}) {
            EXPECT_FALSE(close.Overlaps(Area(hud))) << hud;
        }
        const engine::Rect whole = engine::Placement::OfScreen().ScreenRect();
        EXPECT_TRUE(whole.Contains(close.min) && whole.Contains(close.max));
    }
}

// As after a save that pays for finished tasks.
TEST_F(MessagesTest, ALongToastAndTheCarrotsGainedCoverNoneOfTheHudNorEachOther) {
    for (const auto& [width, height] : kWindowShapes) {
        SCOPED_TRACE(width);
        Reopen(width, height);
        ToolDefaultManager::instance->SetKnifeEnable();
        GMManager::instance->ShowText("Now, please follow the prompts to build a camp beside the water.", 3);
        AddGoldLuoboManager::instance->SetAddGoldShow(5);
        Seconds(2);
        const engine::Rect toast = Area("Toast"), carrots = Area("AddGoldLuobo/Content");
        for (const std::string_view hud : {"SmallRows", "PeopleStatusBtn", "Readouts/HideBtn", "DefaultTools/Knife",
                                           "BasePointer", "SmallMap", "PackageBtn"}) {
            EXPECT_FALSE(toast.Overlaps(Area(hud))) << hud;
            EXPECT_FALSE(carrots.Overlaps(Area(hud))) << hud;
        }
        EXPECT_FALSE(toast.Overlaps(carrots));
        const engine::Rect whole = engine::Placement::OfScreen().ScreenRect();
        EXPECT_TRUE(whole.Contains(toast.min) && whole.Contains(toast.max));

        ExitManager::instance->OpenExit();
        GMManager::instance->ShowText("Save the game successfully!", 3);
        Frames(2);
        EXPECT_GT(Area("Toast").min.y, Area("PauseBoard/Board").max.y);
    }
}

// The grey save buttons' refusal, and the longest reason that a save failed.
TEST_F(MessagesTest, ThePauseBoardsMessagesStandClearAboveItsRibbon) {
    for (const auto& [width, height] : kWindowShapes) {
        SCOPED_TRACE(width);
        Reopen(width, height);
        ExitManager::instance->OpenExit();
        Frames(2);
        ExitManager::instance->WillDieCantSave();
        Frames(2);
        const float ribbonTop = Area("PauseBoard/Board/Ribbon").max.y;
        EXPECT_GT(Area("Toast").min.y, ribbonTop);
        GMManager::instance->ShowText("Not saved: the disk is full. Make some room, then retry.", 3);
        Frames(2);
        EXPECT_GT(Area("Toast").min.y, ribbonTop);
    }
}

// As when the partner arrives and both talk at once, with a tool in the hand.
TEST_F(MessagesTest, TheQuickChatRowsCoverNoneOfTheHud) {
    for (const auto& [width, height] : kWindowShapes) {
        SCOPED_TRACE(width);
        Reopen(width, height);
        ToolDefaultManager::instance->SetKnifeEnable();
        for (const std::string_view row : {"Talk0", "Talk1", "Talk2"}) {
            engine::Scenes::Find(row)->Get<OnlineTalkItem>()->SetTask(0, LangUtil::GetValue(LangKey::WordsIAmComing),
                                                                      false);
        }
        Frames(2);
        for (const std::string_view row : {"Talk0", "Talk1", "Talk2"}) {
            const engine::Object& talk = *engine::Scenes::Find(row);
            ASSERT_TRUE(talk.IsActive()) << row;
            const engine::Rect head = Area(std::string(row) + "/HeadIcon");
            engine::Rect words = Area(std::string(row) + "/TalkText");
            words.max.x = words.min.x + talk.Find("TalkText")->Get<engine::Text>()->PreferredSize().x;
            for (const std::string_view hud :
                 {"SmallRows", "PeopleStatusBtn", "Readouts/HideBtn", "DefaultTools/Knife"}) {
                EXPECT_FALSE(head.Overlaps(Area(hud))) << row << " " << hud;
                EXPECT_FALSE(words.Overlaps(Area(hud))) << row << " " << hud;
            }
        }
    }
}

// As when the training's next line comes while he still eats from the bag.
TEST_F(MessagesTest, TheToastKeepsClearOfTheOpenBag) {
    for (const auto& [width, height] : kWindowShapes) {
        SCOPED_TRACE(width);
        Reopen(width, height);
        HandWupingManager::instance->ShowHandThingList(false);
        GMManager::instance->ShowText("Well,now use the materials to make a small fishing trap.", 3);
        Frames(2);
        ASSERT_TRUE(Shows("Toast"));
        const engine::Rect toast = Area("Toast");
        for (const std::string_view hud : {"HandWupingList", "PackageBtn", "PeopleStatusBtn", "SmallMap"}) {
            EXPECT_FALSE(toast.Overlaps(Area(hud))) << hud;
        }
        const engine::Rect whole = engine::Placement::OfScreen().ScreenRect();
        EXPECT_TRUE(whole.Contains(toast.min) && whole.Contains(toast.max));
    }
}

TEST_F(MessagesTest, EveryPictureExists) {
    for (int i = 0; i <= static_cast<int>(ImageMsg::NeedFishingTool); ++i) {
        EXPECT_NO_THROW(LookImageManager::instance->ShowLookImage(static_cast<ImageMsg>(i)));
    }
    for (int i = 0; i <= static_cast<int>(ImageFollowType::MengguGong); ++i) {
        EXPECT_NO_THROW(LookImageFollowManager::instance->ShowIconFollow(static_cast<ImageFollowType>(i)));
    }
}

TEST_F(MessagesTest, EveryThirdLuckyOccasionMakesARemarkAndNoneTwice) {
    BrannocTalkManager& voice = *BrannocTalkManager::instance;
    const auto threeLuckyOccasions = [&] {
        engine::Random::Script({8, 7, 9, 8, 0});
        for (int i = 0; i < 3; ++i) voice.BrannocTalk(BrannocTalkType::FireCook);
        EXPECT_FALSE(voice.brannocTalking);
        voice.BrannocTalk(BrannocTalkType::FireCook);
    };
    threeLuckyOccasions();
    Seconds(6);
    EXPECT_TRUE(voice.brannocTalking);
    Seconds(0.7f);
    threeLuckyOccasions();
    EXPECT_FALSE(voice.brannocTalking);
}

TEST_F(MessagesTest, AFarMarkerKeepsToTheMapsEdgeAndShowsItsDistance) {
    const auto marker = engine::Instantiate<ItemShowIcon>("Prefab/UI/ItemShowIcon");
    marker->SetIconActive("camp", 100, 50, {80, 0, 10}, ItemShowIcon::ShowType::Always, {});
    marker->SetDistanceEnable();
    marker->SetIconPosition({0, 0, 0});
    EXPECT_EQ(marker->Get<engine::Widget>()->AnchoredPosition(), engine::Vec2(50, 6.25f));
    marker->SetIconPosition({74, 0, 10});
    EXPECT_EQ(marker->Owner().GetInChildren<engine::Text>()->text, "12m");

    // Its label keeps to the side away from the player's arrow in the middle of the map.
    const auto label = marker->Owner().GetInChildren<engine::Text>()->Get<engine::Widget>();
    for (const float north : {3.f, -3.f, -8.f}) {
        marker->SetMyPosition({0, 0, north});
        marker->SetIconPosition({0, 0, 0});
        const float at = marker->Get<engine::Widget>()->AnchoredPosition().y;
        EXPECT_GT(std::abs(at + label->AnchoredPosition().y), std::abs(at)) << north;
    }
}

TEST_F(MessagesTest, AThingsMarkerLeavesTheInterfaceWhileItIsOffTheMap) {
    // A sea has hundreds: each that is away must cost the interface nothing, and come back when it is near.
    const auto marker = engine::Instantiate<ItemShowIcon>("Prefab/UI/ItemShowIcon");
    marker->SetIconActive("sea", 100, 50, {80, 0, 10}, ItemShowIcon::ShowType::InsideOnly, {});
    marker->SetIconPosition({0, 0, 0});
    EXPECT_FALSE(marker->Owner().IsActive());
    EXPECT_EQ(marker->MarkerRect().Size(), engine::Vec2(0));
    marker->SetIconPosition({60, 0, 10});
    EXPECT_TRUE(marker->Owner().IsActive());
    EXPECT_EQ(marker->Get<engine::Widget>()->AnchoredPosition(), engine::Vec2(25, 0));
    EXPECT_GT(marker->MarkerRect().Size().x, 0);
}

}  // namespace
