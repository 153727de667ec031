/*
 * Opens the Odin line in two steps, both kept as the quest's stage. The first walk up records the
 * statue as found; handing over the gems then starts a short piece of work, and its delayed second
 * half takes them and raises the stage. Until that stage is reached, the trigger shows the button
 * on each visit.
 */
#include "quests/norway/HideTaskOdinStatue.h"

#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "hud/LookDetailNewManager.h"
#include "level/CameraMove.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/HideTaskManager.h"
#include "quests/norway/HideTaskOdingMusic.h"
#include "quests/norway/OdinQuest.h"
#include "world_objects/gathering/HandWork.h"

namespace {

constexpr Phrase kMajestic{"好雄伟的奥丁神像...", "好雄偉的奧丁神像...", "A majestic statue of Odin..."};
constexpr Phrase kNeedGems{"需要七颗奥丁蓝宝石...", "需要七顆奧丁藍寶石...", "Need seven Odin sapphires..."};
constexpr float kMajesticSeconds = 3;
constexpr float kNeedGemsSeconds = 2;

}  // namespace

void HideTaskOdinStatue::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("baoshiObj", baoshiObj);
}

void HideTaskOdinStatue::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    Owner().SetActive(status == PlaceParam::kPresent);
    // The gems' visibility is worked out from the stage at each showing, so they return after a
    // reload without a state of their own.
    baoshiObj->SetActive(OdinQuest::Stage() >= OdinQuest::kGemsSet && !OnlineConstants::IsSecondPlayer());
}

void HideTaskOdinStatue::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player) || OnlineConstants::IsSecondPlayer()) return;
    const int stage = OdinQuest::Stage();
    if (stage < OdinQuest::kStatueFound) {
        HideTaskManager::instance->SetTaskToEndWithPoint(HideTask::Odin, OdinQuest::kStatueFound);
        OdinQuest::Say(kMajestic, kMajesticSeconds);
    }
    // Uses the stage read before the change above, so the first visit shows the button as well as
    // later ones that still wait for gems.
    if (stage <= OdinQuest::kStatueFound) ShowButtons(true);
}

void HideTaskOdinStatue::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) ShowButtons(false);
}

void HideTaskOdinStatue::PutOdinBaoshiOn() {
    if (OdinQuest::Stage() > OdinQuest::kStatueFound) return;
    // With six gems the player only gets the message; nothing is spent and the button stays.
    if (HandWupingManager::instance->GetHandThingNum(Wuping::BlueDiamoned) < kGemsWanted)
        return OdinQuest::Say(kNeedGems, kNeedGemsSeconds);
    LookDetailNewManager::instance->CostWuping({{Wuping::BlueDiamoned, kGemsWanted}});
    // The stage does not change for another 1.5 s, so the button is taken away by hand while he
    // works.
    ShowButtons(false);
    HandWork::BeginBriefly();
    After(kSetSeconds, [this] { EndPutOdinBaoshi(); });
    engine::Instantiate<HideTaskOdingMusic>(HideTaskOdingMusic::kPrefab)->PlayOdinStart();
}

void HideTaskOdinStatue::EndPutOdinBaoshi() {
    // Gems and stage change in the same call, so a delay that never finishes leaves the gems in
    // hand and the trials closed.
    HandWupingManager::instance->RemoveHandThing(Wuping::BlueDiamoned, kGemsWanted);
    OdinQuest::Raise(OdinQuest::kGemsSet);
    baoshiObj->SetActive(true);
    PeoplePlayer::instance->ToIdle();
    CameraMove::instance->SetOdinTaskStart();
}
