/*
 * Switches a pool between poisoned and clean water. An antidote clears isDuWater and starts a
 * countdown, and OnFrame brings the poison back when it runs out. Each change goes through
 * ShowPoison, for the pool itself, and then ChangeWaterType, for a player already standing in it.
 * Both read isDuWater, so the flag must be set first.
 */
#include "world_objects/hazards/DuWaterWupi.h"

#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/LookDetailNewManager.h"
#include "level/water/WaterArea.h"
#include "player/inventory/HandWupingManager.h"
#include "player/people/WaterAndBoat.h"
#include "player/throwing/ThrowManager.h"

namespace {

// Twenty minutes of clean water for each antidote.
constexpr float kCureSeconds = 1200;
constexpr engine::Color kPoisonGreen{0.34f, 0.8f, 0.5f};
constexpr engine::Color kCleanBlue{0, 0.678f, 1};

}  // namespace

void DuWaterWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("waterEnter", waterEnter);
    field("bottomSprite", bottomSprite);
    field.State("isDuWater", isDuWater);
}

void DuWaterWupi::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) {
    // The base call comes first; isDuWater is left as it is and only shown again.
    BaseWupi::BeShow(pos, scale, tag, status, isFirstBuild);
    playerIn = false;
    ShowPoison();
}

void DuWaterWupi::OnFrame() {
    if (isDuWater) return;
    drinkTime -= engine::Time::Delta();
    // drinkTime starts at 0, so code that clears isDuWater must also set drinkTime, or the poison
    // returns on the next frame.
    if (drinkTime <= 0) ChangeWaterToYoudu();
}

void DuWaterWupi::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    playerIn = true;
    ShowButtons(isDuWater);
}

void DuWaterWupi::OnTriggerExit(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    playerIn = false;
    ShowButtons(false);
}

void DuWaterWupi::PutJieduyaoToWater() {
    ShowButtons(false);
    HandWupingManager& bag = *HandWupingManager::instance;
    // True means that an antidote is lacking. Leaving here, before anything is spent or changed,
    // keeps the pool poisoned.
    if (bag.CheckIfLoseCailiao({{Wuping::JieduJi, 1}})) return;
    LookDetailNewManager::instance->CostWuping({{Wuping::JieduJi, 1}});
    bag.RemoveHandAndYingdiCailiao({{Wuping::JieduJi, 1}});
    ThrowManager::instance->ShowWaterSlash(Position());
    isDuWater = false;
    drinkTime = kCureSeconds;
    ShowPoison();
    ChangeWaterType();
}

void DuWaterWupi::ChangeWaterToYoudu() {
    isDuWater = true;
    ShowPoison();
    ChangeWaterType();
}

void DuWaterWupi::ShowPoison() {
    // Despite the setter's name, the value passed is whether the water is poisoned.
    waterEnter->SetFrozenWater(isDuWater);
    bottomSprite->color = isDuWater ? kPoisonGreen : kCleanBlue;
}

// The water area tells the player its kind only on entry, so one who stands in the pool must be told of a change.
void DuWaterWupi::ChangeWaterType() const {
    WaterAndBoat& water = survivor::Water();
    // Being inside the trigger is not enough: the player must also be wading, and a Swamp type is
    // never overwritten.
    if (!playerIn || !water.IsWading() || water.GetWaterType() == WaterKind::Swamp) return;
    water.SetWaterType(isDuWater ? WaterKind::Undrinkable : WaterKind::Drinkable);
}
