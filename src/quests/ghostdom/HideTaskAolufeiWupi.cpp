/*
 * Plays the quest from the finding of the body to the carrying off of harp and beads.
 * CheckWupingsShow sets the scene from the stage, the trigger offers the button that fits the
 * stage, and each button handler tests the stage again before it acts. The stage is raised before
 * the talk that follows it starts, so a talk cut short loses words but no progress. holdsPlayer,
 * holdsWife and speaking note what a running sequence has borrowed, so that OnDisable can give it
 * back.
 */
#include "quests/ghostdom/HideTaskAolufeiWupi.h"

#include <algorithm>

#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "core/WupingCounts.h"
#include "core/records/PlaceParam.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookImageManager.h"
#include "hud/LookTextManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/HideTaskManager.h"
#include "quests/ghostdom/FindAolufei.h"

using namespace FindAolufei;

namespace {

constexpr Phrase kIsHeOrpheus{"他就是奥路菲？...死了？", "他就是奧路菲？...死了？", "Is he Orpheus? ...he died?"};
constexpr Phrase kMustTellHer{"真不想把这个不幸的事情告诉她...", "真不想把這個不幸的事情告訴她...",
                              "But I still have to tell her about it."};
constexpr Phrase kNeedPrayerItem{"需要一种祈祷物品才能召回亡灵", "需要一種祈禱物品才能召回亡靈", "Need a prayer item."};
constexpr Phrase kNeedFourSprites{"需要找到4个弦之精灵", "需要找到4個弦之精靈", "Need find the 4 music sprites."};

// The two numbers are the seconds a line is shown and the seconds until the next one. The waits
// add up to 38.5, so with the 5 before the ghost comes and the 2 before it speaks the player is
// held for 45.5 seconds.
constexpr Line kGhostTalk[] = {
    {Speaker::Other, {"谢谢你召唤了我...", "謝謝你召喚了我...", "Thank you for calling me..."}, 2, 3},
    {Speaker::Other, {"尤莉迪丝还在等着我", "尤莉迪絲還在等著我", "Eurydice is still waiting for me."}, 3, 4},
    {Speaker::Other, {"我想永远为她弹琴", "我想永遠為她彈琴", "I want to play harp for her forever."}, 3, 4},
    {Speaker::Other, {"可是我的竖琴丢了四根弦", "可是我的豎琴丟了四根弦", "But I lost four strings of harp."}, 3, 4.5f},
    {Speaker::Other, {"你能帮我找到它们吗？", "你能幫我找到它們嗎？", "Can you find them?"}, 3, 4.5f},
    {Speaker::Player, {"要怎么找？", "要怎麼找？", "How to find?"}, 2, 3},
    {Speaker::Other, {"用某种乐器", "用某種樂器", "Using some musical instrument."}, 3, 4},
    {Speaker::Other, {"请快一点", "請快一點", "And please hurry up."}, 2, 3},
    {Speaker::Player, {"我会尽力的", "我會盡力的", "I will try my best."}, 2, 3},
    {Speaker::Other, {"之后我会附在佛珠上", "之後我會附在佛珠上", "I will attach the beads after that."}, 2, 3},
    {Speaker::Other,
     {"然后请把它们带给尤莉迪丝", "然後請把它們帶給尤莉迪絲", "Then please take the two to Eurydice."},
     2,
     2.5f},
};

constexpr Line kWhereTheFluteIs[] = {
    {Speaker::Other, {"我记得...", "我記得...", "I remember..."}, 1.5f, 2},
    {Speaker::Other,
     {"听说有一个长满果子的地方", "聽說有一個長滿果子的地方", "There's a place full of fruit I heard."},
     3,
     4},
    {Speaker::Other, {"那里有像笛子一样的声音", "那裡有像笛子一樣的聲音", "Like the sound of a flute."}, 2, 3},
};

constexpr Line kTakeMeToHer[] = {
    {Speaker::Other, {"请把我带到尤莉迪丝身边", "請把我帶到尤莉迪絲身邊", "Please take me to Eurydice."}, 2, 3},
};

// The price of the beads; PutFozhuOnTree tests, shows and removes these same amounts.
constexpr int kRope = 1, kBodhiFruits = 22;
constexpr Wuping kStrings[] = {Wuping::MusicSign1, Wuping::MusicSign2, Wuping::MusicSign3, Wuping::MusicSign4};

// Stages of OldManAgain, the grave's line, that the ghost's word moves on.
constexpr int kOldManThanked = 4, kFluteToldOf = 5;

constexpr float kFindingSeconds = 5, kGhostComesAfter = 5, kGhostSpeaksAfter = 2, kHintAfter = 0.5f;
constexpr float kGoesIntoBeadsAfter = 2.5f;

}  // namespace

void HideTaskAolufeiWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("aolufeiShiti", aolufeiShiti);
    field("aolufeiGhost", aolufeiGhost);
    field("ghostSprite", ghostSprite);
    field("mousePoint", mousePoint);
    field("shuqinObj", shuqinObj);
    field("shuqinXianObj", shuqinXianObj);
    field("hideAolufeiObj", hideAolufeiObj);
    field("fozhuObj", fozhuObj);
    field("coll", coll);
    field("putFozhuBtn", putFozhuBtn);
    field("putFourQinxianBtn", putFourQinxianBtn);
    field("getFozhuShuqinBtn", getFozhuShuqinBtn);
    field("aud", aud);
}

void HideTaskAolufeiWupi::BeShow(engine::Vec3 pos, float, std::string_view tag, int status, bool) {
    TakePlace(pos, 1, tag);
    const bool shown = status == PlaceParam::kPresent;
    // The parts are set before the owner is switched on, so it does not appear in the state of an
    // earlier stage.
    if (shown) CheckWupingsShow();
    Owner().SetActive(shown);
}

void HideTaskAolufeiWupi::CheckWupingsShow() {
    const int stage = Current();
    ShowOnly(nullptr);
    ghostAlphaCome = false;
    // A fade cut off by hiding would leave the sprite half clear; a ghost drawn from the stage
    // stands at full colour.
    if (ghostSprite) ghostSprite->color = engine::kWhite;
    coll->SetEnabled(stage != NotStarted);
    // These ranges rest on the order of the Stage enum, so a new stage must go in at the right
    // place. HarpStrung, for example, keeps the body, the harp and the beads but not the ghost,
    // and CarryingHarp keeps the body alone.
    const bool lying = stage >= LookingForHim && stage <= CarryingHarp;
    aolufeiShiti->SetActive(lying);
    shuqinObj->SetActive(stage >= LookingForHim && stage <= HarpStrung);
    if (stage >= LookingForHim && stage <= HarpStrung) shuqinXianObj->SetActive(stage == HarpStrung);
    aolufeiGhost->SetActive(stage == GhostCalled);
    fozhuObj->SetActive(stage == GhostCalled || stage == HarpStrung);
    hideAolufeiObj->SetActive(stage == Finished);
}

void HideTaskAolufeiWupi::ShowOnly(engine::Ref<engine::Object> button) {
    // A null argument matches none of the three and so hides them all.
    for (const auto& each : {putFozhuBtn, putFourQinxianBtn, getFozhuShuqinBtn}) each->SetActive(each == button);
}

void HideTaskAolufeiWupi::OnTriggerEnter(engine::Collider& other) {
    if (!IsFreePlayer(other)) return;
    switch (Current()) {
        case LookingForHim:
            // Raised at once, so coming in again during the five seconds of AfterTalk finds
            // BodyFound and starts no second sequence.
            RaiseTo(BodyFound);
            Say(kIsHeOrpheus);
            HoldPlayer(true);
            holdsPlayer = true;
            Start(AfterTalk());
            break;
        case PrayerNeeded: ShowOnly(putFozhuBtn); break;
        case GhostCalled: {
            ShowOnly(putFourQinxianBtn);
            const int oldMan = HideTaskManager::instance->GetTaskEnd(HideTask::OldManAgain);
            // The hint is given when the other line stands at 4 or 5. At 4 it also moves that line
            // to 5; at 5 it is merely told again, once in the life of this object. The player
            // stays free to walk meanwhile.
            if ((oldMan != kOldManThanked && oldMan != kFluteToldOf) || hasSpeakWhere) break;
            if (oldMan == kOldManThanked) HideTaskManager::instance->SetTaskToEnd(HideTask::OldManAgain, kFluteToldOf);
            hasSpeakWhere = true;
            Start(AolufeiSpeakWheretoFind());
            break;
        }
        case HarpStrung: ShowOnly(getFozhuShuqinBtn); break;
        default: break;
    }
}

void HideTaskAolufeiWupi::OnTriggerExit(engine::Collider& other) {
    // Does not ask whether he is hunted, unlike the entry: a player who runs off from an animal
    // must still lose the button.
    if (other.HasTag(Tags::Player) && !other.IsTrigger()) ShowOnly(nullptr);
}

engine::Sequence HideTaskAolufeiWupi::AfterTalk() {
    co_await engine::Seconds(kFindingSeconds);
    Say(kMustTellHer);
    // The player is let go as the words appear, so he can walk while they are still shown.
    LetGo();
}

void HideTaskAolufeiWupi::PutFozhuOnTree() {
    putFozhuBtn->SetActive(false);
    if (Current() != PrayerNeeded) return;
    HandWupingManager& hand = *HandWupingManager::instance;
    // True is taken to mean that the hand holds enough. Both materials are tested before either is
    // removed, so a player with the rope and 21 fruits loses nothing.
    if (!hand.CheckIfHandLoseCailiao(Wuping::ShuLine, kRope) ||
        !hand.CheckIfHandLoseCailiao(Wuping::PutiGuo, kBodhiFruits)) {
        return Say(kNeedPrayerItem);
    }
    LookDetailNewManager::instance->CostWuping({{Wuping::ShuLine, kRope}, {Wuping::PutiGuo, kBodhiFruits}});
    HoldPlayer(true);
    // Noted for LetGo, which StartAolufeiTalk calls at its end and OnDisable calls if the scene is
    // cut short.
    holdsPlayer = holdsWife = true;
    PeoplePlayer::instance->SetFaceRight(aolufeiGhost->Position().x > PeoplePlayer::instance->Position().x);
    PauseWife(true);
    hand.RemoveHandThing(Wuping::ShuLine, kRope);
    hand.RemoveHandThing(Wuping::PutiGuo, kBodhiFruits);
    // The materials are gone by now, so the stage must move before the wait. If the object is
    // hidden during it, the next showing draws the ghost at once from GhostCalled.
    RaiseTo(GhostCalled);
    fozhuObj->SetActive(true);
    Start(GhostCome());
}

engine::Sequence HideTaskAolufeiWupi::GhostCome() {
    co_await engine::Seconds(kGhostComesAfter);
    // Made clear before it is switched on, or the ghost would flash up at full strength for a
    // moment; OnFrame then fades it in.
    ghostSprite->color = engine::kWhite.WithAlpha(0);
    aolufeiGhost->SetActive(true);
    ghostAlphaCome = true;
    SoundUtil::Play(aud);
    co_await StartAolufeiTalk();
}

engine::Sequence HideTaskAolufeiWupi::StartAolufeiTalk() {
    co_await engine::Seconds(kGhostSpeaksAfter);
    speaking = true;
    co_await Talk(mousePoint, kGhostTalk);
    speaking = false;
    // The player has stood inside the trigger all along, so no new entry would bring this button
    // up.
    ShowOnly(putFourQinxianBtn);
    LetGo();
}

engine::Sequence HideTaskAolufeiWupi::AolufeiSpeakWheretoFind() {
    co_await engine::Seconds(kHintAfter);
    speaking = true;
    co_await Talk(mousePoint, kWhereTheFluteIs);
    speaking = false;
}

void HideTaskAolufeiWupi::OnFrame() {
    if (!ghostAlphaCome) return;
    // Adds the frame's seconds to alpha, so the fade lasts about one second. The sum is kept
    // uncapped for the end test: 0.98 plus 0.03 gives 1.01, is drawn as 1 and ends the fade.
    const float alpha = ghostSprite->color.a + engine::Time::Delta();
    ghostSprite->color = engine::kWhite.WithAlpha(std::min(alpha, 1.f));
    if (alpha >= 1) ghostAlphaCome = false;
}

void HideTaskAolufeiWupi::PutFourQinxian() {
    putFourQinxianBtn->SetActive(false);
    if (Current() != GhostCalled) return;
    HandWupingManager& hand = *HandWupingManager::instance;
    // All four strings must be there before one is taken; with three the player gets the reminder
    // and keeps them.
    const bool all = std::ranges::all_of(kStrings, [&](Wuping it) { return hand.CheckIfHandLoseCailiao(it, 1); });
    if (!all) return Say(kNeedFourSprites);
    WupingCounts cost;
    for (const Wuping it : kStrings) {
        // Takes as many as the hand holds, so spare copies of a string go as well.
        hand.RemoveHandThing(it, hand.GetHandThingNum(it));
        cost[it] = 1;
    }
    RaiseTo(HarpStrung);
    LookDetailNewManager::instance->CostWuping(cost);
    // Set by hand, because the stage is drawn in full only when the object is shown.
    shuqinXianObj->SetActive(true);
    Start(AolufeiGhostToFozhu());
}

// The stage is HarpStrung already and the player is not held, so leaving and coming back can bring
// up the last button before this talk ends.
engine::Sequence HideTaskAolufeiWupi::AolufeiGhostToFozhu() {
    co_await engine::Seconds(kGoesIntoBeadsAfter);
    speaking = true;
    co_await Talk(mousePoint, kTakeMeToHer);
    speaking = false;
    ShowOnly(getFozhuShuqinBtn);
    aolufeiGhost->SetActive(false);
}

void HideTaskAolufeiWupi::GetFozhuShuqing() {
    if (Current() != HarpStrung) return getFozhuShuqinBtn->SetActive(false);
    HandWupingManager& hand = *HandWupingManager::instance;
    // True is handled as too little room for the two things. The button stays up, so he can make
    // room and press again.
    if (hand.CheckPagIsEnough(2)) return LookImageManager::instance->ShowLookImage(ImageMsg::PackageFull);
    for (const Wuping it : {Wuping::Shuqin, Wuping::Fozhu}) {
        hand.AddHandThing(it, 1);
        LookDetailNewManager::instance->GetOneWuping(it, 1);
    }
    fozhuObj->SetActive(false);
    shuqinObj->SetActive(false);
    // Raised after both things are in the bag; a second press then fails the stage test above and
    // gives nothing more.
    RaiseTo(CarryingHarp);
    getFozhuShuqinBtn->SetActive(false);
}

// Gives back just what the flags say was taken, then clears them, so a second call does nothing.
// AfterTalk holds the player alone, and the wife is left as she was.
void HideTaskAolufeiWupi::LetGo() {
    if (holdsPlayer) HoldPlayer(false);
    if (holdsWife) PauseWife(false);
    holdsPlayer = holdsWife = false;
}

void HideTaskAolufeiWupi::OnDisable() {
    // Hidden in the middle of a talk: the stage has moved on already, so only the player and the wife are let go.
    if (!PeoplePlayer::instance) return;
    // Reset only if this ghost has the bubble, so that hiding the object does not take it from
    // another speaker.
    if (speaking) LookTextManager::instance->ResetMouse();
    speaking = false;
    LetGo();
}
