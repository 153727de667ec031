/*
 * Shows an animal's home and decides whether the animal is out. Showing names the animal, gives it
 * a wake point or flight path and switches the home on; then a shared kind takes over the
 * partner's state if the partner has an entry for the tag, and otherwise the chances are rolled.
 * The outcome goes to the online manager under that tag, so naming must come first. Raiders bypass
 * the roll: they are made raiders, kept waiting and then started, in that order.
 */
#include "animals/BaseHomeWupi.h"

#include "animals/BaseAI.h"
#include "animals/HomeChances.h"
#include "animals/prey/BaseHome.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "level/LevelRules.h"
#include "level/PlaceConstants.h"
#include "level/PlaceManager.h"
#include "level/WeatherManager.h"
#include "online/OnlineWupingManager.h"
#include "persistence/PrefsUtil.h"
#include "player/vitals/HealthManager.h"

namespace {

constexpr std::string_view kTrainingFrogTag = "frogHome";
constexpr float kFrogHomeKind = 250;

/// Empty for a key that the level lacks.
std::span<const engine::Vec3> FlightPath(float key) {
    // The result is a view, not a copy, so it must not outlive the path table.
    const BirdPaths& paths = PlaceManager::instance->ListBirdPoints();
    const auto path = paths.find(key);
    if (path == paths.end()) return {};
    return path->second;
}

// Read afresh for each roll, so a change of day, phase or weather counts from the next showing.
HomeChances::Conditions ConditionsNow(bool atLoad) {
    return {.level = GameData::gameLevel,
            .day = HealthManager::instance->dayNum,
            .phase = DayManager::instance->currentType,
            .weather = WeatherManager::instance->level,
            .atLoad = atLoad,
            .trapCooldown = PrefsUtil::GetTrapAnimalCd(GameData::gameLevel) > 0};
}

}  // namespace

void BaseHomeWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("baseAI", baseAI);
    // Its absence marks a bird: RollForAnimal and Wake then use the flight path instead of a
    // point.
    field.Optional("home", home);
    field.Optional("baseHome", baseHome);
    field("animal", animal);
}

void BaseHomeWupi::OnStart() {
    // The training frog skips BeShow and its roll: it gets a fixed tag and kind, and is out from
    // the start.
    if (!Level::Rules().lesson || animal != Animals::Frog) return;
    nameTag = kTrainingFrogTag;
    baseAI->SetHomeTag(nameTag, kFrogHomeKind);
    baseAI->BeActive(home->Position());
}

void BaseHomeWupi::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) {
    if (baseHome) baseHome->frogGone = false;
    nameTag = tag;
    baseAI->SetHomeTag(tag, wpType);
    // For a bird `scale` is a path key. A key that the level lacks leaves the earlier online path
    // as it was.
    if (!PlaceConstants::birdBirth.contains(wpType)) {
        baseAI->SetOnlineWakePoint(pos);
    } else if (const auto path = FlightPath(scale); !path.empty()) {
        baseAI->SetOnlineFlightPath(path);
    }
    Owner().SetPosition(pos);
    // Before the animal wakes, so that it can be heard.
    Owner().SetActive(true);

    // A kind that is not shared stops at the first test, so it is rolled here even online.
    const bool followsPartner = IsSharedOnline() && CheckOnlineAnimalShow(scale);
    if (!followsPartner) {
        // A status other than 0 hides the animal without a roll. With status 0 the roll decides,
        // and a successful one has already woken the animal.
        if (status != 0 || !RollForAnimal(scale, isFirstBuild)) baseAI->BeHidden();
        if (IsSharedOnline()) OnlineWupingManager::instance->RegisterAnimals(nameTag, *baseAI);
    }
    // A predator that hides takes its home with it.
    Owner().SetActive(true);
    isShow = true;
}

bool BaseHomeWupi::RollForAnimal(float pathKey, bool isFirstBuild) {
    const HomeChances::Conditions now = ConditionsNow(isFirstBuild);
    // The path is looked up before the bird's roll, so a bird without one stays in whatever the
    // chances are.
    const bool out =
        home ? HomeChances::RollAnimal(animal, now) : !FlightPath(pathKey).empty() && HomeChances::RollFlyingBird(now);
    if (out) Wake(pathKey);
    return out;
}

void BaseHomeWupi::Wake(float pathKey) {
    if (home) return baseAI->BeActive(home->Position());
    baseAI->BeActiveFlyPoint(FlightPath(pathKey));
}

bool BaseHomeWupi::CheckOnlineAnimalShow(float pathKey) {
    if (!OnlineConstants::IsOnline()) return false;
    OnlineWupingManager& online = *OnlineWupingManager::instance;
    // Each side looks in the other's list: the second player in the host's, the host in the second
    // player's.
    const auto& partners = OnlineConstants::IsSecondPlayer() ? online.mainClientAnimals : online.subClientAnimals;
    const auto entry = partners.find(nameTag);
    // No entry means that the partner has not decided, and the caller rolls. An entry without a
    // status means that the animal is hidden there, which counts as decided.
    if (entry == partners.end()) return false;

    std::optional<OnlineAnimalStatus> status = entry->second;
    // A dead animal is treated as hidden. Only the local copy is reset, not the partner's entry.
    if (status && status->status == AnimalStatus::Dead) status.reset();
    // Waking resets the animal, so the partner's state has to be applied after it.
    if (status) Wake(pathKey);
    baseAI->SetOnlineAnimalStatus(status, true);
    online.RegisterAnimalsJustSelf(nameTag, *baseAI, status);
    return true;
}

void BaseHomeWupi::BeHidden() {
    // Returning here leaves the home active and still marked as shown.
    if (baseAI->IsAware()) return;
    baseAI->RemoveAnimalMap();
    // The animal is switched off by itself too, so that switching the home on again does not bring
    // it back before it is woken.
    baseAI->Owner().SetActive(false);
    isShow = false;
    if (baseHome) baseHome->frogGone = false;
    Owner().SetActive(false);
}

void BaseHomeWupi::RemoveAnimalTag() {
    if (!IsSharedOnline()) return;
    // The second player drops just its own copy of a raider. The entry is erased first, while the
    // animal that holds the key still exists.
    if (OnlineConstants::IsSecondPlayer() && baseAI->IsRaider()) {
        OnlineWupingManager::instance->animalWupings.erase(baseAI->HomeTag());
        Owner().Destroy();
    } else {
        OnlineWupingManager::instance->RemoveAnimals(baseAI->HomeTag());
    }
}

void BaseHomeWupi::SetAnimalAttack() {
    baseAI->JoinRaids();
}

void BaseHomeWupi::SetAnimalAttackReady() {
    if (!baseAI->IsRaider()) return;
    // With the home off, the animal is reset at its spawn point without being seen.
    Owner().SetActive(false);
    baseAI->BeActive(home->Position());
}

void BaseHomeWupi::SetAnimalAttackStart(float time, std::string_view hTag) {
    if (!baseAI->IsRaider()) return;
    Owner().SetActive(true);
    baseAI->BeActive(home->Position());
    // What is left of its last raid would keep it from starting a chase.
    baseAI->ForgetOnlineStatus();
    // Comes after BeActive, which calms the animal, and before BeDanger, so that the hunt starts
    // with its name and time limit set.
    baseAI->SetDangerTimeMax(time, hTag);
    baseAI->BeDanger();
    if (IsSharedOnline() && PlaceConstants::animalMap.contains(animal)) {
        OnlineWupingManager::instance->RegisterAttackHomeAnimals(hTag, *baseAI, animal, Position());
    }
}

void BaseHomeWupi::SetAnimalAttackForPlayer2(std::string_view hTag, const OnlineAnimalStatus& status,
                                             engine::Vec3 pos) {
    SetAnimalAttack();
    Owner().SetPosition(pos);
    Owner().SetActive(true);
    baseAI->BeActive(home->Position());
    // The name is what matters here: the entry below uses the same tag, and RemoveAnimalTag later
    // erases by it.
    baseAI->SetDangerTimeMax(0, hTag);
    baseAI->SetOnlineAnimalStatus(status, true);
    OnlineWupingManager::instance->animalWupings.emplace(hTag, baseAI);
}
