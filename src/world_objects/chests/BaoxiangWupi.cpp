/*
 * Decides on being placed whether a chest is there at all, offers its buttons while it is closed,
 * and switches to the open look once the manager reports the reward. A chest that is present is on
 * the manager's list until BeHidden removes it.
 */
#include "world_objects/chests/BaoxiangWupi.h"

#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "world_objects/chests/BaoxiangManager.h"

namespace {

constexpr int kAbsentPercent = 86;

}  // namespace

void BaoxiangWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("notOpenObj", notOpenObj);
    field("openObj", openObj);
}

void BaoxiangWupi::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    const bool open = status != PlaceParam::kPresent;
    // For a closed chest a roll of 85 hides it and 86 shows it, so roughly one in seven turns up.
    // One already opened skips the roll, but online play hides it too.
    const bool present = (open || engine::Random::Range(0, 100) >= kAbsentPercent) && !OnlineConstants::IsOnline();
    SetOpen(open);
    Owner().SetActive(present);
    if (present) BaoxiangManager::instance->RegisterBaoxiangWuping(nameTag, this);
}

void BaoxiangWupi::BeHidden() {
    BaoxiangManager::instance->RemoveBaoxiangWuping(nameTag);
    JustBeHidden();
}

void BaoxiangWupi::JustBeHidden() {
    BaseWupi::BeHidden();
}

void BaoxiangWupi::OnTriggerEnter(engine::Collider& other) {
    // An open chest offers no buttons, whereas leaving hides them in either state.
    if (other.HasTag(Tags::Player) && notOpenObj->IsActiveSelf()) ShowButtons(true);
}

void BaoxiangWupi::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) ShowButtons(false);
}

void BaoxiangWupi::OpenBaoxiang() {
    if (!OnlineConstants::IsOnline()) BaoxiangManager::instance->OpenBaoxiang(this);
}

void BaoxiangWupi::OpenBaoxiangAfter() {
    SetOpen(true);
    ShowButtons(false);
    RecordAsTaken();
}

void BaoxiangWupi::SetOpen(bool open) {
    openObj->SetActive(open);
    notOpenObj->SetActive(!open);
}
