/*
 * Turns skill buttons on according to shop and quest progress, and runs a chat of fixed phrases
 * between two players. A chosen phrase goes from ChoseTalkOrder to the server as a number and to
 * StartTalk for display here. Two timers, counted in OnFrame, govern the list: one closes it when
 * left open, the other keeps it shut after a phrase. Progress is read only when a Load method
 * runs, so a later change needs another call.
 */
#include "player/skills/SkillManager.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "level/LevelRules.h"
#include "online/OnlineBoardManager.h"
#include "online/OnlineOtherManager.h"
#include "online/OnlineTalkItem.h"
#include "persistence/PrefsUtil.h"
#include "player/people/Rules.h"
#include "player/skills/SkillButtons.h"
#include "progress/HideTaskManager.h"

namespace {

/// A phrase travels to the partner as its place in this list.
constexpr Phrase kPhrases[] = {
    {"跟着我走!", "跟我走!", "Follow me!"},
    {"回家吧。", "回家吧。", "Go Home."},
    {"分开行动!", "分開行動!", "Split up."},
    {"快来帮我!", "快來幫我!", "Help me!"},
    {"不用管我!", "不用管我!", "Leave me."},
    {"不行!", "不行!", "NO!"},
    {"好的!", "好的!", "OK!"},
};

constexpr float kListOpenSeconds = 5;
constexpr float kSecondsBetweenPhrases = 4;
// Stands in for roleType as the speaker's head when this is not the second player's game.
constexpr int kHostRole = -1;

/// Both quest skills belong to the dream, and stay there.
bool HasEarned(HideTask quest, int stage) {
    // Reaching a later stage still counts. A quest that the level does not have never does,
    // whatever its stage.
    return Level::HasQuest(quest) && HideTaskManager::instance->GetTaskEnd(quest) >= stage;
}

}  // namespace

void SkillManager::Bind(engine::Fields& field) {
    field("birdEyesObj", birdEyesObj);
    field("dibaoTianxingObj", dibaoTianxingObj);
    field("saintObj", saintObj);
    field("birdEyes", birdEyes);
    field("onlineBtn", onlineBtn);
    field("onlineTalkList", onlineTalkList);
    field("openHideImage", openHideImage);
    field("onlineWords", onlineWords);
    field("talkItem", talkItem);
    field("onlineAudio", onlineAudio);
    field("friendCome", friendCome);
    field("sendMessage", sendMessage);
    field.OnClick("chatBtn", [this] { OpenOnlineTask(); });
    field.OnClick("onlineBoardBtn", [this] { ShowOnlineBoard(); });
}

void SkillManager::OnCreate() {
    ShowOnlineBtn(OnlineConstants::IsSecondPlayer());
}

void SkillManager::OnStart() {
    // The skills load in a sequence of their own, so the phrase buttons below need not wait out
    // its 1.5 seconds.
    Start(LoadSkills());
    // The shorter list sets the limit: with five buttons the seven phrases stop at the fifth, and
    // spare buttons stay without text or action.
    for (int order = 0; order < std::min(std::ssize(onlineWords), std::ssize(kPhrases)); ++order) {
        onlineWords[order]->GetInChildren<engine::Text>()->text = LangUtil::Pick(kPhrases[order]);
        // The order is captured by value, so each button keeps its own number after the loop has
        // moved on.
        onlineWords[order]->Get<engine::Button>()->SetAction(*this, [this, order] { ChoseTalkOrder(order); });
    }
}

void SkillManager::OnFrame() {
    // The closing timer runs only while the list is open, because the first test stops the second.
    if (onlineTalkList->IsActiveSelf() && CountDown(openTalkTime)) onlineTalkList->SetActive(false);
    if (openFrozenTime > 0) {
        // The shade shrinks from full to nothing: with 3 of the 4 seconds left, the fill is 0.75.
        // The last step sets 0 outright.
        openHideImage->fill = CountDown(openFrozenTime) ? 0 : openFrozenTime / kSecondsBetweenPhrases;
    }
}

engine::Sequence SkillManager::LoadSkills() {
    co_await engine::Seconds(1.5f);
    LoadSkillBirdEyes();
    LoadDibaoTianxing();
    LoadSaint();
}

void SkillManager::LoadSkillBirdEyes() {
    birdEyesObj->SetActive(PrefsUtil::GetShopThingStatus(ShopThing::BirdEyes) > 0);
}

void SkillManager::LoadDibaoTianxing() {
    constexpr int kScrollTaken = 5;
    dibaoTianxingObj->SetActive(HasEarned(HideTask::DibaoTianxing, kScrollTaken));
}

void SkillManager::LoadSaint() {
    constexpr int kShieldTaken = 18;
    saintObj->SetActive(HasEarned(HideTask::SaintSeiya, kShieldTaken));
}

void SkillManager::LoadBirdEyesBySefra() {
    birdEyes->ShowSkillBySefra();
}

void SkillManager::ShowOnlineBtn(bool ifShow) {
    onlineBtn->SetActive(ifShow);
}

void SkillManager::ShowOnlineBoard() {
    OnlineBoardManager::instance->OpenOnlineBoard();
}

void SkillManager::OpenOnlineTask() {
    // An open list closes at any time, but a closed one opens only when the wait after the last
    // phrase is over.
    onlineTalkList->SetActive(!onlineTalkList->IsActiveSelf() && openFrozenTime <= 0);
    openTalkTime = kListOpenSeconds;
}

void SkillManager::ChoseTalkOrder(int order) {
    const int head = OnlineConstants::IsSecondPlayer() ? roleType : kHostRole;
    OnlineOtherManager::instance->SpeakTalkToServer(order, head);
    StartTalk(order, head, true);
    // The wait takes effect through OpenOnlineTask, which will not show the list again until it
    // has run out.
    openFrozenTime = kSecondsBetweenPhrases;
    onlineTalkList->SetActive(false);
}

void SkillManager::StartTalk(int order, int peopleType, bool self) {
    // This must come before the lookup below, which uses the number as an index without a check.
    // Valid numbers are 0 to 6.
    if (order < 0 || order >= PhraseCount()) return;
    // Takes the first idle row. If all are busy, the first row is overwritten, so there must be at
    // least one row.
    const auto free = std::ranges::find_if(talkItem, [](const auto& row) { return !row->GetActive(); });
    (free != talkItem.end() ? *free : talkItem.front())->SetTask(peopleType, LangUtil::Pick(kPhrases[order]), self);
    if (!self) Play(sendMessage);
}

int SkillManager::PhraseCount() {
    return static_cast<int>(std::ssize(kPhrases));
}

void SkillManager::PlayFriendComeSound(int partnerRole) {
    // This greeting goes straight to the first row, even if a phrase is showing there.
    talkItem.front()->SetTask(partnerRole, LangUtil::GetValue(LangKey::WordsIAmComing), false);
    Play(friendCome);
}

void SkillManager::Play(engine::AudioClip clip) {
    // Both sounds share one source, so the clip has to be set before each play.
    onlineAudio->clip = clip;
    SoundUtil::Play(onlineAudio);
}
