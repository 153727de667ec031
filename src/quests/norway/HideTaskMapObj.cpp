/*
 * Runs the digging spot from the covered picture to the open hole. Walking in offers the button, a
 * press pays for the dig and starts a timer, and the timer's end gives the map and records the
 * progress. That record, read through Buried(), is what later showings and touches go by.
 */
#include "quests/norway/HideTaskMapObj.h"

#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "quests/HideTaskManager.h"
#include "world_objects/Yield.h"
#include "world_objects/gathering/HandWork.h"

namespace {

constexpr int kMapFound = 1;

bool Buried() {
    return HideTaskManager::instance->GetTaskEnd(HideTask::TreasureMap) < kMapFound;
}

}  // namespace

void HideTaskMapObj::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("before", before);
    field("after", after);
}

void HideTaskMapObj::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    const bool shown = status == PlaceParam::kPresent && !OnlineConstants::IsSecondPlayer();
    Owner().SetActive(shown);
    if (shown) ShowDug(!Buried());
}

void HideTaskMapObj::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && Buried()) ShowButtons(true);
}

void HideTaskMapObj::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) ShowButtons(false);
}

void HideTaskMapObj::StartWajueMap() {
    const HandWork& dig = HandWork::kDigger;
    // Room for one item is asked before the dig, since the map is given only when it ends; stamina
    // is tested last, just ahead of Pay().
    if (!Yield::CheckRoom(1) || !dig.CheckTool() || !Buried() || !dig.CheckStamina()) return;
    ShowButtons(false);
    dig.Pay();
    dig.Begin();
    After(kDigSeconds, [this] { EndWajueMap(); });
}

void HideTaskMapObj::EndWajueMap() {
    HandWork::End();
    ShowDug(true);
    Yield::Give({{Wuping::GoldMap, 1}});
    // Makes Buried() false: from here no button is offered and a press is turned away.
    HideTaskManager::instance->SetTaskToEndWithPoint(HideTask::TreasureMap, kMapFound);
}

void HideTaskMapObj::ShowDug(bool dug) {
    after->SetActive(dug);
    before->SetActive(!dug);
}
