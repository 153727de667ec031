/*
 * Plays the encounter with the woman held in the stone. Walking into her trigger picks a response
 * from the quest stage, and where a talk follows, the stage is raised before the talk starts, so a
 * talk cut short is not offered again. BeginTalk holds the player and his wife, and each talk
 * coroutine finishes through EndTalk, which frees them. After the last talk OnFrame fades her into
 * stone. Showing her again rebuilds the look from the stage alone. A separate trigger picks her
 * music from the same stage.
 */
#include "quests/ghostdom/HideTaskYoulidisiStoneWupi.h"

#include <algorithm>

#include "core/PrefabUtil.h"
#include "core/records/PlaceParam.h"
#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "hud/LookTextManager.h"
#include "level/sound/HideTaskYoulidisiMusic.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/ghostdom/FindAolufei.h"

using namespace FindAolufei;

namespace {

// Each line gives its words in simplified Chinese, traditional Chinese and English, in that order.
constexpr Line kFirstTalk[] = {
    {Speaker::Other, {"......", "......", "......"}, 1, 2},
    {Speaker::Player, {"为什么会有人被囚困在这", "爲什麽會有人被囚困在這", "why are you trapped here?"}, 2, 3},
    {Speaker::Other, {"请帮帮我...", "請幫幫我...", "Help me..."}, 2, 3},
    {Speaker::Other,
     {"有一天我看到一束光，之后就被困住了", "有一天我看到一束光，之後就被困住了",
      "One day I saw a light, then I got stuck."},
     3,
     4},
    {Speaker::Other, {"我的丈夫奥路菲不愿意离开我", "我的丈夫奧路菲不願意離開我", "My husband Orpheus..."}, 2, 3},
    {Speaker::Other,
     {"他去了很远的地方，帮我寻找脱困的方法", "他去了很遠的地方，幫我尋找脫困的方法",
      "He went far away to help me find a way out."},
     3,
     4.5f},
    {Speaker::Other,
     {"但是他很久没回来了，能帮我找到他吗", "但是他很久沒回來了，能幫我找到他嗎",
      "But he hasn't come back for a long time."},
     3,
     4.5f},
    {Speaker::Player, {"我该去哪找", "我該去哪找", "where should i go to find him?"}, 2, 3},
    {Speaker::Other, {"他往西去了，我很担心他", "他往西去了，我很擔心他", "He's gone west."}, 3, 4},
    {Speaker::Other, {"拜托了..尽快帮我找到", "拜托了..盡快幫我找到", "please...help me find him asap"}, 2, 2},
    {Speaker::Player, {"好的，我尽快帮你找到", "好的，我盡快幫你找到", "OK, i'll find him."}, 2, 3},
    {Speaker::Other, {"感激不尽...", "感激不盡...", "Thank you..."}, 2, 2.5f},
};

constexpr Line kSecondTalk[] = {
    {Speaker::Player,
     {"有一个人死在了雪地上，旁边有他的竖琴。", "有一個人死在了雪地上，旁邊有他的豎琴。",
      "A man died in the snow with his harp."},
     2,
     3},
    {Speaker::Other, {"奥路菲...", "奧路菲...", "Orpheus..."}, 2, 3},
    {Speaker::Other, {"奥路菲...", "奧路菲...", "Orpheus..."}, 3, 7},
    {Speaker::Other,
     {"传说用一件祈祷物品可以召唤死者亡灵。", "傳說用一件祈禱物品可以召喚死者亡靈。",
      "a prayer item can be used to summon the dead."},
     2,
     3},
    {Speaker::Other,
     {"希望你能把他的魂魄带到我身边。", "希望你能把他的魂魄帶到我身邊。", "I hope you can bring his soul to me."},
     3,
     4.5f},
    {Speaker::Other, {"亲爱的奥路菲...", "親愛的奧路菲...", "My dear Orpheus..."}, 3, 4.5f},
    {Speaker::Player, {"好的...", "好的...", "Em..."}, 2, 2},
};

constexpr Line kLastTalk[] = {
    {Speaker::Other, {"奥路菲...", "奧路菲...", "Orpheus..."}, 2, 5},
    {Speaker::Other, {"我们终于又在一起了", "我們終於又在一起了", "We are together again."}, 3, 6},
    {Speaker::Other, {"我要一直听着你的琴声", "我要一直聽著你的琴聲", "I want to listen to your harp."}, 3, 6},
    {Speaker::Other, {"直到永远...", "直到永遠...", "Forever..."}, 3, 6},
};

constexpr Phrase kAsleep{"女子似乎进入了沉睡...", "女子似乎進入了沉睡...", "She seems to have fallen asleep."};
constexpr Phrase kForgotSomething{"我是不是忘记带东西了...", "我是不是忘記帶東西了...",
                                  "Did I forget to bring something?"};

// The first wait is used before the second talk as well, so changing it moves both.
constexpr float kFirstTalkAfter = 1, kLastTalkAfter = 2;

// Clamping lets the fade step past either end: 0.01 less a frame of 0.016 becomes 0, not a
// negative alpha. The colour is rebuilt from white, so a tint on the picture would be lost.
void SetAlpha(engine::SpriteRenderer& picture, float alpha) {
    picture.color = engine::kWhite.WithAlpha(std::clamp(alpha, 0.f, 1.f));
}

}  // namespace

void HideTaskYoulidisiStoneWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("mousePoint", mousePoint);
    field("normalStateObj", normalStateObj);
    field("stoneStateObj", stoneStateObj);
    field("fozhuObj", fozhuObj);
    field("shuqinObj", shuqinObj);
    field("normalSprites", normalSprites);
    field("stoneSprite", stoneSprite);
}

// The scale passed in is ignored and 1 is used. Her look is set before she is activated, so she
// does not appear in an outdated state.
void HideTaskYoulidisiStoneWupi::BeShow(engine::Vec3 pos, float, std::string_view tag, int status, bool) {
    TakePlace(pos, 1, tag);
    const bool shown = status == PlaceParam::kPresent;
    if (shown) CheckWupingsShow();
    Owner().SetActive(shown);
}

// Finished is already the stage while the last talk runs, so if she is hidden during that talk or
// the fade, she comes back as complete stone with the harp and beads.
void HideTaskYoulidisiStoneWupi::CheckWupingsShow() {
    const bool stone = Current() == Finished;
    changeToStone = false;
    normalStateObj->SetActive(!stone);
    stoneStateObj->SetActive(stone);
    fozhuObj->SetActive(stone);
    shuqinObj->SetActive(stone);
    // A fade that was broken off leaves both looks half transparent, so the alphas are restored
    // here.
    for (const auto& picture : normalSprites) SetAlpha(*picture, 1);
    SetAlpha(*stoneSprite, 1);
}

// While a talk runs, entering again does nothing. Stages without a case of their own are the
// waiting ones: the first entry says that she sleeps, and later entries stay silent.
void HideTaskYoulidisiStoneWupi::OnTriggerEnter(engine::Collider& other) {
    if (!IsFreePlayer(other) || talking) return;
    switch (Current()) {
        case NotStarted:
            RaiseWithTip(LookingForHim);
            BeginTalk(StartTalk());
            break;
        case BodyFound:
            RaiseTo(PrayerNeeded);
            // Lets the asleep line be heard once more during the wait that follows this talk.
            sleepTalk = false;
            BeginTalk(SecondTalk());
            break;
        case CarryingHarp: {
            HandWupingManager& hand = *HandWupingManager::instance;
            const int harps = hand.GetHandThingNum(Wuping::Shuqin), beads = hand.GetHandThingNum(Wuping::Fozhu);
            // Both things are needed. With one harp and no beads the player hears the hint,
            // nothing is taken and the stage stays, so he can come back.
            if (harps == 0 || beads == 0) return Say(kForgotSomething);
            // Takes as many as he holds, not just one of each.
            hand.RemoveHandThing(Wuping::Shuqin, harps);
            hand.RemoveHandThing(Wuping::Fozhu, beads);
            fozhuObj->SetActive(true);
            shuqinObj->SetActive(true);
            RaiseTo(Finished);
            BeginTalk(LastTalk());
            break;
        }
        // Without this case a finished quest would fall to the default and call her asleep.
        case Finished: break;
        default:
            if (sleepTalk) return;
            Say(kAsleep);
            sleepTalk = true;
    }
}

void HideTaskYoulidisiStoneWupi::BeginTalk(engine::Sequence talk) {
    talking = true;
    HoldPlayer(true);
    PauseWife(true);
    PeoplePlayer::instance->SetFaceRight(true);
    Start(std::move(talk));
}

// The check makes a second call harmless, so a hold placed by something else is not released from
// here.
void HideTaskYoulidisiStoneWupi::EndTalk() {
    if (!talking) return;
    talking = false;
    HoldPlayer(false);
    PauseWife(false);
}

// Without a player object there is nobody to release, so the cleanup is skipped.
void HideTaskYoulidisiStoneWupi::OnDisable() {
    // Hidden in the middle of a talk: the stage has already moved on, so only the player is let go.
    if (talking && PeoplePlayer::instance) {
        LookTextManager::instance->ResetMouse();
        EndTalk();
    }
}

engine::Sequence HideTaskYoulidisiStoneWupi::StartTalk() {
    co_await engine::Seconds(kFirstTalkAfter);
    co_await Talk(mousePoint, kFirstTalk);
    EndTalk();
}

engine::Sequence HideTaskYoulidisiStoneWupi::SecondTalk() {
    co_await engine::Seconds(kFirstTalkAfter);
    co_await Talk(mousePoint, kSecondTalk);
    EndTalk();
}

// The player is freed before the change begins and can walk away while she fades. The stone
// picture goes to alpha 0 before its object is activated, since CheckWupingsShow left it at 1 and
// it would otherwise flash up whole. Setting changeToStone last hands the rest to OnFrame.
engine::Sequence HideTaskYoulidisiStoneWupi::LastTalk() {
    co_await engine::Seconds(kLastTalkAfter);
    co_await Talk(mousePoint, kLastTalk);
    EndTalk();
    SetAlpha(*stoneSprite, 0);
    stoneStateObj->SetActive(true);
    changeToStone = true;
}

// Alpha moves by one per second and changeStoneTime starts at 1, so fade and timer end together.
// With frames of 0.25 s the stone goes 0.25, 0.5, 0.75, 1 while the normal pictures go the other
// way, and the fourth frame finishes. A different duration needs a matching fade rate.
void HideTaskYoulidisiStoneWupi::OnFrame() {
    if (!changeToStone) return;
    const float dt = engine::Time::Delta();
    changeStoneTime -= dt;
    SetAlpha(*stoneSprite, stoneSprite->color.a + dt);
    for (const auto& picture : normalSprites) SetAlpha(*picture, picture->color.a - dt);
    if (changeStoneTime > 0) return;
    changeToStone = false;
    normalStateObj->SetActive(false);
    SetAlpha(*stoneSprite, 1);
}

// The stage is read at the moment of entry: CarryingHarp gets the ending music, any other
// unfinished stage the opening one. Once hasPlay is set, a later change of stage does not switch
// the music. A finished quest stays silent.
void HideTaskYoulidisiMusicEnity::OnTriggerEnter(engine::Collider& other) {
    if (hasPlay || !IsFreePlayer(other)) return;
    const int stage = Current();
    if (stage == Finished) return;
    const auto music = PrefabUtil::ProducePrefab("Prefab/HideTask/Youlidisi/YldsMusic")->Get<HideTaskYoulidisiMusic>();
    stage == CarryingHarp ? music->PlayYldsEnd() : music->PlayYldsStart();
    hasPlay = true;
}
