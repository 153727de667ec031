/*
 * Lets the player eat the popcorn on a statue, which restores one of four stats. BeShow picks the
 * flavour and colours the heap, EatQarvShidiao starts the meal, and EndEatShidiao pays it out
 * after the delay. The statue itself stays in place: an eaten heap is merely a disabled sprite.
 */
#include "world_objects/gathering/QarvShidiaoWupi.h"

#include <algorithm>

#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "online/OnlineWupingManager.h"
#include "player/PeoplePlayer.h"
#include "player/vitals/HealthManager.h"

namespace {

constexpr float kEatSeconds = 2.5f;

struct Flavour {
    int highestRoll;  ///< Of 0 to 9.
    engine::Color color;
    float stamina = 0, food = 0, water = 0, health = 0;
};

// Must stay sorted by highestRoll and end at 9, or the search in BeShow could pick the wrong entry
// or run past the end. The gaps are the odds: 4, 3, 2 and 1 in 10.
constexpr Flavour kFlavours[] = {
    {.highestRoll = 3, .color = {1, 1, 1}, .stamina = 450},
    {.highestRoll = 6, .color = {0.79f, 0.54f, 0}, .food = 120},
    {.highestRoll = 8, .color = {0, 0.83f, 1}, .water = 80},
    {.highestRoll = 9, .color = {0, 1, 0.5f}, .health = 5},
};

}  // namespace

void QarvShidiaoWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("baomihuaObj", baomihuaObj);
    field.State("addType", addType);
}

void QarvShidiaoWupi::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) {
    TakePlace(pos, scale, tag);
    // The first build gets roll 0, and so the stamina flavour.
    const int roll = isFirstBuild ? 0 : engine::Random::Range(0, 10);
    // Finds the first entry whose highestRoll is not below the roll: a 4 skips the 3, stops at the
    // 6 and gives index 1, food.
    addType = std::ranges::lower_bound(kFlavours, roll, {}, &Flavour::highestRoll) - kFlavours;
    baomihuaObj->color = kFlavours[addType].color;
    baomihuaObj->SetEnabled(status == PlaceParam::kPresent);
    Owner().SetActive(true);
    OnlineWupingManager::instance->RegisterCaiji(nameTag, this);
}

void QarvShidiaoWupi::BeHidden() {
    BaseWupi::BeHidden();
    OnlineWupingManager::instance->RemoveCaiji(nameTag);
}

void QarvShidiaoWupi::SetOnlineCaijiToEnd() {
    baomihuaObj->SetEnabled(false);
    ShowButtons(false);
}

void QarvShidiaoWupi::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && baomihuaObj->IsEnabled()) ShowButtons(true);
}

void QarvShidiaoWupi::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) ShowButtons(false);
}

void QarvShidiaoWupi::EatQarvShidiao() {
    PeoplePlayer::instance->EatJustAction();
    ShowButtons(false);
    After(kEatSeconds, [this] { EndEatShidiao(); });
}

void QarvShidiaoWupi::EndEatShidiao() {
    PeoplePlayer::instance->ToIdle();
    baomihuaObj->SetEnabled(false);
    RecordAsTaken();
    const Flavour& flavour = kFlavours[addType];
    if (flavour.stamina > 0) {
        // A negative cost adds stamina. This branch passes over the other stats, so a flavour with
        // stamina must not rely on them.
        HealthManager::instance->CostTineng(TinengChange::TiliChange, -flavour.stamina);
    } else {
        HealthManager::instance->AddShiwuEnery(flavour.food, flavour.water, flavour.health, 1);
    }
}
