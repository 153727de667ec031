/*
 * Runs the shrine of the Gouyu line: it takes the gogoks, then calls up the witch. The buttons
 * lead to PutGouyuOnShenkan, which checks both quest lines and the inventory, raises the stage and
 * starts the delayed arrival. BeShow rebuilds the same scene from the stage alone, so a shrine
 * shown again needs no memory of its own.
 */
#include "quests/family/HideTaskGouyuShenkanWupi.h"

#include "animals/BaseAI.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Sequence.h"
#include "hud/LookDetailNewManager.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/family/FamilyQuests.h"
#include "quests/family/HideTaskHaimonvEnity.h"
#include "quests/family/HideTaskShanjiaoChaEnity.h"

using namespace FamilyQuests;

namespace {

constexpr float kWitchDelay = 3;
constexpr int kSmallNeeded = 2, kBigNeeded = 1;
constexpr Phrase kWhatIsThis{"这个是啥...", "這個是啥...", "What is this..."};
constexpr Phrase kNeedGouyu{"需要合适的勾玉...", "需要合適的勾玉...", "Need some gogok..."};

}  // namespace

void HideTaskGouyuShenkanWupi::Bind(engine::Fields& field) {
    ShrineButtons::Bind(field);
    field("gouyuObj", gouyuObj);
    field("haimonvEnity", haimonvEnity);
    field("shanjiaochaEnity", shanjiaochaEnity);
}

void HideTaskGouyuShenkanWupi::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int, bool) {
    TakePlace(pos, scale, tag);
    const int stage = BeadStageNow();
    gouyuObj->SetActive(stage > SecondBeadFound);
    // Each rises only when called; a pooled shrine shown again at a later stage must not keep them.
    haimonvEnity->Owner().SetActive(false);
    shanjiaochaEnity->Owner().SetActive(false);
    if (stage == FalseWifeGone || stage == SealBroken) shanjiaochaEnity->SetShanjiaoChaCome(stage);
    // At BeadsLaid the witch comes at once, without the delay that follows the laying.
    if (stage == BeadsLaid) haimonvEnity->SetHaimonvCome();
    Owner().SetActive(true);
}

void HideTaskGouyuShenkanWupi::OnTriggerEnter(engine::Collider& other) {
    if (!BaseAI::IsPlayerBody(other)) return;
    // Buttons need SecondBeadFound and the question needs an untouched line; at the stages
    // between, the shrine stays silent.
    const int stage = BeadStageNow();
    if (stage == SecondBeadFound) ShowButtons(true);
    if (stage == BeadUntouched) Say(kWhatIsThis);
}

void HideTaskGouyuShenkanWupi::OnTriggerExit(engine::Collider& other) {
    if (BaseAI::IsPlayerBody(other)) ShowButtons(false);
}

// Needs two small gogoks, a big one and StrangeFish finished. If one of these is lacking, nothing
// is taken and the player is told so.
void HideTaskGouyuShenkanWupi::PutGouyuOnShenkan() {
    ShowButtons(false);
    HandWupingManager& hand = *HandWupingManager::instance;
    const int small = hand.GetHandThingNum(Wuping::GouyuSmall), big = hand.GetHandThingNum(Wuping::GouyuBig);
    if (BeadStageNow() != SecondBeadFound || FishStageNow() < BigGouyuTaken || small < kSmallNeeded ||
        big < kBigNeeded) {
        return Say(kNeedGouyu);
    }
    // Takes all that are held, not just the number needed: three small and one big are both
    // cleared, and the notice shows 3 + 1 = 4 under the small gogok.
    hand.RemoveHandThing(Wuping::GouyuSmall, small);
    hand.RemoveHandThing(Wuping::GouyuBig, big);
    LookDetailNewManager::instance->CostWuping({{Wuping::GouyuSmall, small + big}});
    gouyuObj->SetActive(true);
    // Raised before the witch's delay, so a second press in the meantime is refused.
    RaiseBeads(BeadsLaid);
    Start(HaimonvCome());
}

engine::Sequence HideTaskGouyuShenkanWupi::HaimonvCome() {
    co_await engine::Seconds(kWitchDelay);
    haimonvEnity->SetHaimonvCome();
}
