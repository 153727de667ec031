/*
 * Lets the trident be taken once its own copy of the bead stage, taskEnd, reads SealBroken.
 * SetShanjiaoChaCome supplies that stage, and the son's touch moves it from FalseWifeGone to
 * SealBroken here and in the shared line together. The player's touch just shows the buttons;
 * GetShanjiaoChaUp then decides by taskEnd.
 */
#include "quests/family/HideTaskShanjiaoChaEnity.h"

#include "animals/BaseAI.h"
#include "animals/family/SefraManager.h"
#include "animals/family/ToviPlayer.h"
#include "core/LangUtil.h"
#include "core/Tags.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "hud/GMManager.h"
#include "player/PeopleActionTail.h"
#include "player/PeoplePlayer.h"
#include "player/throwing/ThrowZuzi.h"
#include "quests/family/FamilyQuests.h"

using namespace FamilyQuests;

namespace {

constexpr Phrase kSealHolds{"污秽的人类休想揭开封印", "汙穢的人類休想揭開封印",
                            "The filthy human can't break the seal"};
constexpr float kToastSeconds = 3;

}  // namespace

void HideTaskShanjiaoChaEnity::Bind(engine::Fields& field) {
    field("fengyinObj", fengyinObj);
    field("buttons", buttons);
    field.State("taskEnd", taskEnd);
}

void HideTaskShanjiaoChaEnity::SetShanjiaoChaCome(int end) {
    taskEnd = end;
    fengyinObj->SetActive(end != SealBroken);
    Owner().SetActive(true);
}

void HideTaskShanjiaoChaEnity::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::PlayerTovi)) {
        // No other stage is turned, so a second touch by the son raises nothing, though his walk
        // target is reset each time.
        if (taskEnd == FalseWifeGone) {
            taskEnd = SealBroken;
            fengyinObj->SetActive(false);
            RaiseBeads(SealBroken);
        }
        if (const auto son = SefraManager::instance->toviPlayer) son->ResetOtherWalkTarget();
    }
    if (BaseAI::IsPlayerBody(other)) buttons->SetActive(true);
}

void HideTaskShanjiaoChaEnity::OnTriggerExit(engine::Collider& other) {
    if (BaseAI::IsPlayerBody(other)) buttons->SetActive(false);
}

void HideTaskShanjiaoChaEnity::GetShanjiaoChaUp() {
    buttons->SetActive(false);
    // A sealed trident stays standing; the buttons are hidden by now and come back when the player
    // enters again.
    if (taskEnd != SealBroken) return GMManager::instance->ShowText(LangUtil::Pick(kSealHolds), kToastSeconds);
    RaiseBeads(TridentTaken);
    PeoplePlayer::instance->ActionTail()->throwZuzi->SetShanjiaoChaShow();
    Owner().SetActive(false);
}
