/*
 * Keeps the ids of the water areas around the survivor and the boat he is at, and moves his
 * pictures between sorting layers so that they look sunken. Note changes only the id lists, and
 * the Show methods never read them, so the caller has to turn one into the other. ShowWading does
 * read the aboard flag, so Board or GoAshore must come before it for the legs to be drawn right.
 */
#include "player/people/WaterAndBoat.h"

#include <algorithm>

#include "core/SortingLayers.h"
#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "world_objects/building/BoatWupi.h"

namespace {

// Orders on the Ground layer, where the water's surface lies between the first two and the last.
constexpr int kSunkenShadowOrder = -5;
constexpr int kSunkenOrder = -4;
constexpr int kShadowOrder = 5;

// Raised pictures get order 0 on the Default layer; an order that they had before sinking is not
// restored.
void Sink(const std::vector<engine::Ref<engine::SpriteRenderer>>& pictures, bool sunken) {
    for (const auto& picture : pictures) {
        picture->layer = sunken ? SortingLayers::Ground : SortingLayers::Default;
        picture->order = sunken ? kSunkenOrder : 0;
    }
}

}  // namespace

void WaterAndBoat::Bind(engine::Fields& field) {
    field("shadow", shadow);
    field("buttomLegs", legs);
    field("outSeabuttomThings", swimmerLow);
    field("enterWaterFollower", wake);
    field("swimWaterFollower", swimWake);
}

bool WaterAndBoat::Note(engine::ObjectId area, bool entering, bool isOpenSea) {
    std::vector<engine::ObjectId>& ofKind = isOpenSea ? openSea : areas;
    // Erasing first keeps an id in the list at most once, so entering twice still needs one leave,
    // and leaving an area that was never noted changes nothing.
    std::erase(ofKind, area);
    if (entering) ofKind.push_back(area);
    return ofKind.empty();
}

void WaterAndBoat::ShowWading(bool value) {
    wading = value;
    shadow->order = value ? kSunkenShadowOrder : kShadowOrder;
    // Aboard a boat the legs stay up, though the shadow has just gone under.
    Sink(legs, value && !aboard);
    if (!value) wake->SetActive(false);
}

void WaterAndBoat::ShowSwimming(bool value) {
    shadow->Owner().SetActive(!value);
    swimWake->SetActive(value);
    Sink(swimmerLow, value);
}

void WaterAndBoat::ShowWake(bool shown) {
    wake->SetActive(shown);
}

bool WaterAndBoat::ShowsWake() const {
    return wake->IsActiveSelf();
}

bool WaterAndBoat::LeavesBoat(engine::Ref<BoatWupi> value) {
    if (!boat || boat != value) return false;
    // The aboard flag stays set, so IsAboard and IsOnBoat can differ from here on.
    boat = nullptr;
    return true;
}

void WaterAndBoat::Board(engine::Ref<BoatWupi> value) {
    aboard = true;
    boat = value;
}

engine::Ref<BoatWupi> WaterAndBoat::GoAshore() {
    aboard = false;
    return std::exchange(boat, nullptr);
}

bool WaterAndBoat::IsOnBoat() const {
    return aboard && boat;
}

engine::Vec3 WaterAndBoat::BoatDrift() const {
    if (!IsOnBoat()) return {};
    // The boat's Y speed moves him along z, since y is height here.
    return engine::Vec3(boat->GetSpeedX(), 0, boat->GetSpeedY()) * engine::Time::Delta();
}

void WaterAndBoat::BringBoatAlong(engine::Vec3 pos) const {
    if (IsOnBoat()) boat->BoatFollowPeople(pos);
}
