/*
 * Shows what throws leave behind: landed weapons, broken pieces, splashes, and the marks of hits
 * and misses on animals. Landed weapons come from fixed pools, one for each type, and are switched
 * on and off, not created. A slot's index is also its id online, so both games must hold their
 * pools in the same order. Methods for the player's own throws show the result and also send it;
 * those for the partner's only show it. The short-lived effects each have a timer, which OnFrame
 * runs down.
 */
#include "player/throwing/ThrowManager.h"

#include "core/OnlineConstants.h"
#include "core/SoundUtil.h"
#include "core/tables/Table.h"
#include "engine/Basics.h"
#include "engine/render/Particles.h"
#include "online/OnlineWupingManager.h"
#include "world_objects/gathering/BaseThrowWupi.h"

namespace {

constexpr float kBloodSeconds = 1, kMissSeconds = 0.8f;
constexpr float kHealthBarSeconds = 3, kHealthBarFadeSeconds = 1;

// Shared by own and partner's landings. The weapon is placed and told its slot before it is
// switched on, so it does not appear at its old spot.
void Lay(BaseThrowWupi& landed, int slot, engine::Vec3 at, bool isRight, bool inWater) {
    landed.Owner().SetScale({isRight ? 1 : -1, 1, 1});
    landed.Owner().SetPosition(at);
    landed.EndThrow(inWater, slot);
    landed.Owner().SetActive(true);
    if (inWater) ThrowManager::instance->ShowWaterSlash(at);
}

}  // namespace

void ThrowManager::Bind(engine::Fields& field) {
    field("stones", stones);
    field("zuzis", zuzis);
    field("arrows", arrows);
    field("waterSlashSource", waterSlashSource);
    field("throwDownSouce", throwDownSouce);
    field("missObj", missObj);
    field("bloods", bloods);
    field("bloodBoxTran", bloodBoxTran);
    field("bloodBoxBack", bloodBoxBack);
    field("bloodBoxFront", bloodBoxFront);
}

void ThrowManager::OnFrame() {
    const float dt = engine::Time::Delta();
    if (showBloodTime > 0) {
        showBloodTime -= dt;
        bloods->color.a = showBloodTime / kBloodSeconds;
    }
    if (showMissTime > 0) {
        showMissTime -= dt;
        // The sign drifts right at one unit a second, about 0.8 units before it is hidden.
        missObj->Translate({dt, 0, 0});
        missObj->SetActive(showMissTime > 0);
    }
    if (bloodBoxTime > 0) {
        bloodBoxTime -= dt;
        FadeBloodBox();
    }
}

void ThrowManager::ShowStone(engine::Vec3 at, bool inWater) {
    ShowLanded(ThrowType::Stone, at, true, inWater, nullptr);
}

void ThrowManager::ShowZuzi(engine::Vec3 at, bool isRight, bool inWater, engine::Ref<engine::Object> target) {
    ShowLanded(ThrowType::Zuzi, at, isRight, inWater, target);
}

void ThrowManager::ShowArrow(engine::Vec3 at, bool isRight, bool inWater, engine::Ref<engine::Object> target) {
    ShowLanded(ThrowType::Arrow, at, isRight, inWater, target);
}

void ThrowManager::ShowLanded(ThrowType type, engine::Vec3 at, bool isRight, bool inWater,
                              engine::Ref<engine::Object> target) {
    // The pool for this type must not be empty, since the slot found is used below without a
    // check.
    const int slot = ChooseSlot(type, at);
    BaseThrowWupi& landed = *Slot(type, slot);
    Lay(landed, slot, at, isRight, inWater);
    // The catch is tied to the landed weapon on this side only; it is not part of the message
    // below.
    if (target) landed.SetThrowTarget(target);
    if (!OnlineConstants::IsOnline()) return;
    OnlineWupingManager::instance->ShowThrowThingToServer(static_cast<int>(type), slot, isRight, at, inWater,
                                                          OnlineConstants::OnlineType);
}

std::span<const engine::Ref<BaseThrowWupi>> ThrowManager::PoolOf(ThrowType type) const {
    switch (type) {
        case ThrowType::Stone: return stones;
        case ThrowType::Zuzi: return zuzis;
        case ThrowType::Arrow: return arrows;
        // Other types have no pool. The empty span makes Slot return null for them, whatever the
        // id.
        default: return {};
    }
}

engine::Ref<BaseThrowWupi> ThrowManager::Slot(ThrowType type, int id) const {
    const auto pool = PoolOf(type);
    // The id may come from the partner, so it is checked against the pool; callers that pass such
    // an id skip a null result.
    return id >= 0 && id < std::ssize(pool) ? pool[id] : nullptr;
}

int ThrowManager::ChooseSlot(ThrowType type, engine::Vec3 at) const {
    const auto pool = PoolOf(type);
    auto chosen = std::ranges::find_if(pool, [](const auto& slot) { return !slot->Owner().IsActiveSelf(); });
    if (chosen == pool.end()) {
        // With no slot free, the weapon lying farthest from the new landing is moved: at distances
        // of 2, 9 and 5, the second goes. On a tie the earlier slot wins.
        chosen = std::ranges::max_element(pool, {},
                                          [&](const auto& slot) { return engine::Distance(slot->Position(), at); });
    }
    return static_cast<int>(chosen - pool.begin());
}

void ThrowManager::ShowThrowThingOnline(ThrowType type, int id, bool isRight, engine::Vec3 at, bool inWater) {
    // Uses the slot that the partner chose, not one chosen here, so that a later pick-up by id
    // finds the same weapon. Nothing is sent back.
    if (const auto landed = Slot(type, id)) Lay(*landed, id, at, isRight, inWater);
}

void ThrowManager::PickUpThrowToServer(ThrowType type, int id) {
    if (!OnlineConstants::IsOnline()) return;
    OnlineWupingManager::instance->PickUpThrowToServer(static_cast<int>(type), id, OnlineConstants::OnlineType);
}

void ThrowManager::PickUpOnlineThrowToClient(ThrowType type, int id) {
    // Switching it off is what frees the slot, as ChooseSlot looks for inactive ones.
    if (const auto landed = Slot(type, id)) landed->Owner().SetActive(false);
}

void ThrowManager::ShowBrokenThrowObj(ThrowType type, float x, float z) {
    ShowOnlineBrokenThrowObj(type, x, z);
    if (!OnlineConstants::IsOnline()) return;
    OnlineWupingManager::instance->ShowBrokenThrowToServer(static_cast<int>(type), x, z, OnlineConstants::OnlineType);
}

void ThrowManager::ShowOnlineBrokenThrowObj(ThrowType type, float x, float z) {
    static constexpr SmallTable<ThrowType, std::string_view, 3> kPieces{{ThrowType::Stone, "Prefab/Build/BrokenStone"},
                                                                        {ThrowType::Zuzi, "Prefab/Build/BrokenZuzi"},
                                                                        {ThrowType::Arrow, "Prefab/Build/BrokenJian"}};
    // A type without an entry leaves no pieces. The height is fixed at 0, whatever height the
    // weapon broke at.
    if (const std::string_view* pieces = kPieces.Find(type)) engine::InstantiateAt(*pieces, {x, 0, z});
}

void ThrowManager::ShowWaterSlash(engine::Vec3 at) {
    waterSlashSource->Owner().SetPosition(at);
    SoundUtil::Play(waterSlashSource);
    // The drops are children of the sound's object, so moving that object has already moved them.
    for (const auto& drops : waterSlashSource->Owner().GetAllInChildren<engine::Particles>()) drops->Play();
}

void ThrowManager::ShowThrowDownSound(engine::Vec3 at) {
    throwDownSouce->Owner().SetPosition(at);
    SoundUtil::Play(throwDownSouce);
}

void ThrowManager::ShowMissObj(engine::Vec3 at) {
    missObj->SetPosition(at);
    missObj->SetActive(true);
    showMissTime = kMissSeconds;
}

void ThrowManager::ShowAnimalBloods(engine::Vec3 at) {
    bloods->Owner().SetPosition(at);
    // White also resets the opacity to full, from which OnFrame fades it over one second.
    bloods->color = engine::kWhite;
    showBloodTime = kBloodSeconds;
}

void ThrowManager::ShowAnimalBloodBox(engine::Vec3 at, int nowblood, int totalblood) {
    // Keeps the division below from having a zero total.
    if (totalblood <= 0) return;
    bloodBoxTran->SetPosition(at);
    // The cast avoids whole-number division, which would turn 3 of 12 into 0 instead of 0.25. The
    // clamp keeps the bar from flipping below zero or growing past its frame.
    bloodBoxFront->Owner().SetScale({std::clamp(static_cast<float>(nowblood) / totalblood, 0.f, 1.f), 1, 1});
    // Only a bar that is hidden or already fading gets its three seconds anew. With 0.5 seconds
    // left a hit sets it back to 3; with 2 left the time runs on.
    if (bloodBoxTime < kHealthBarFadeSeconds) bloodBoxTime = kHealthBarSeconds;
    // Applied at once, so that the bar shows without waiting for the next frame.
    FadeBloodBox();
}

void ThrowManager::FadeBloodBox() {
    // Fully opaque until the last second, then fading in step with the time: 0.4 seconds left
    // gives 0.4.
    bloodBoxBack->color.a = bloodBoxFront->color.a = std::min(bloodBoxTime / kHealthBarFadeSeconds, 1.f);
    bloodBoxTran->SetActive(bloodBoxTime > 0);
}
