/*
 * Has the wife make one remark when her collider leaves this trigger, provided the fish line and
 * the bead line both still stand at their untouched stages.
 */
#include "quests/family/HideTaskSefraSpeakEnity.h"

#include "animals/family/SefraManager.h"
#include "core/LangUtil.h"
#include "core/Tags.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "quests/family/FamilyQuests.h"

using namespace FamilyQuests;

namespace {

constexpr Phrase kRemark{"努力尝试，不可能的事情也有可能实现。", "努力嘗試，不可能的事情也有可能實現。",
                         "Impossible things are possible."};

}  // namespace

void HideTaskSefraSpeakEnity::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field.State("hasSpeak", hasSpeak);
}

void HideTaskSefraSpeakEnity::OnTriggerExit(engine::Collider& other) {
    if (!other.HasTag(Tags::PlayerSefra) || hasSpeak) return;
    if (FishStageNow() != FishUntouched || BeadStageNow() != BeadUntouched) return;
    SefraManager::instance->SefraSpeekTextWait(LangUtil::Pick(kRemark));
    // Set after the stage test, so an exit that is turned away does not use up the remark.
    hasSpeak = true;
}
