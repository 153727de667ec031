/*
 * Drives a rock that sword strikes split open to reveal a sword the player can take once. Init is
 * the single place that turns the quest stage and the strike count into what is seen: BeShow runs
 * it when the rock is placed, SetStoneBroken after each strike. The split raises the stage, and
 * from then on the level's hidden quest count tells whether the sword has gone, so the strike
 * count no longer matters.
 */
#include "quests/nightmare/SaintMojieTask.h"

#include "core/Tags.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookImageManager.h"
#include "hud/LookTextManager.h"
#include "level/PlaceManager.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/nightmare/SaintSeiya.h"

namespace {

constexpr int kMojieStage = 13;
constexpr int kStrikesToSplit = 4;
/// The level's counter once the stone sword has left the rock.
constexpr int kSwordTaken = 50;
constexpr float kFinishSeconds = 3;

bool SwordTaken() {
    // At least, not equal: the altar in SaintShuiping.cpp later expects 99 and writes 111, and
    // both still mean that the sword has been taken.
    return PlaceManager::instance->HiddenQuestCount() >= kSwordTaken;
}

}  // namespace

void SaintMojieTask::Bind(engine::Fields& field) {
    BaseStayHurtWupi::Bind(field);
    field("lieheng1", lieheng1);
    field("lieheng2", lieheng2);
    field("lieheng3", lieheng3);
    field.State("liehengCount", liehengCount);
}

void SaintMojieTask::OnBound() {
    capCollider = Owner().Get<engine::CapsuleCollider>();
}

void SaintMojieTask::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int, bool isFirstBuild) {
    BaseStayHurtWupi::BeShow(pos, scale, tag, PlaceParam::kPresent, isFirstBuild);
    buttons->SetActive(false);
    Init();
}

void SaintMojieTask::Init() {
    const int stage = SaintSeiya::Current();
    if (stage < kMojieStage) return;
    // At stage 13 with two strikes the loop shows the first two cracks; a fourth strike falls
    // through to the split. A count below 4 also keeps the index within the three cracks.
    if (stage == kMojieStage && liehengCount < kStrikesToSplit) {
        const engine::Ref<engine::Object> cracks[] = {lieheng1, lieheng2, lieheng3};
        for (int i = 0; i < liehengCount; ++i) cracks[i]->SetActive(true);
        return;
    }
    beforeObj->SetActive(false);
    capCollider->SetEnabled(false);
    if (stage == kMojieStage) {
        afterObj->SetActive(true);
        SaintSeiya::RaiseTo(SaintSeiya::PassStage(SaintHome::Mojie));
        LookTextManager::instance->ShowLookTextWithTime(LangKey::SaintMojieFinish, kFinishSeconds);
        return;
    }
    afterObj->SetActive(!SwordTaken());
}

void SaintMojieTask::SetStoneBroken() {
    ++liehengCount;
    Init();
}

void SaintMojieTask::OnTriggerEnter(engine::Collider& other) {
    if (IsIntact()) return BaseStayHurtWupi::OnTriggerEnter(other);
    if (other.HasTag(Tags::Player) && !SwordTaken()) buttons->SetActive(true);
}

void SaintMojieTask::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) buttons->SetActive(false);
}

void SaintMojieTask::GetTheSowrd() {
    if (SwordTaken()) return;
    HandWupingManager& hand = *HandWupingManager::instance;
    // A true result here means the bag has no room; returning before anything changes leaves the
    // sword in the rock for another try.
    if (hand.CheckPagIsEnough(1)) return LookImageManager::instance->ShowLookImage(ImageMsg::PackageFull);
    hand.AddHandThing(Wuping::StoneSword, 1);
    LookDetailNewManager::instance->GetOneWuping(Wuping::StoneSword, 1);
    afterObj->SetActive(false);
    PlaceManager::instance->SetHiddenQuestCount(kSwordTaken);
    buttons->SetActive(false);
}
