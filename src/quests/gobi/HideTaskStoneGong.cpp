/*
 * Puts the stone bow at its place in the level and, when a player other than the second touches it
 * at stage 3 of the Dahan line, moves that line on to stage 4.
 */
#include "quests/gobi/HideTaskStoneGong.h"

#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "quests/HideTaskManager.h"

namespace {

constexpr int kFirstHint = 3, kStoneBowSeen = 4;

}  // namespace

void HideTaskStoneGong::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    Owner().SetActive(status == PlaceParam::kPresent);
}

void HideTaskStoneGong::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player) || OnlineConstants::IsSecondPlayer()) return;
    HideTaskManager& quests = *HideTaskManager::instance;
    // Only stage 3 qualifies, so touching the bow earlier, or once more later, changes nothing.
    if (quests.GetTaskEnd(HideTask::Dahan) == kFirstHint) quests.SetTaskToEnd(HideTask::Dahan, kStoneBowSeen);
}
