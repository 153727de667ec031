/*
 * Carries a placed thing from ghost to standing object and finally to its removal. SureToPut hides
 * the sprites and starts RaiseSprites, which ends in FinishToBuild; SetDownFromBag and the two
 * rebuild methods skip that wait. These paths meet in Stand, which marks the thing as finished and
 * registers it under nameTag, so the tag must be set before. A newly placed thing then goes
 * through Announce to the partner, while a restored one does not. Removal runs through
 * DestroyOnlineYingdi, and Dismantle adds the message to the partner.
 */
#include "world_objects/placing/PlacedWupi.h"

#include <fmt/format.h>

#include "core/Layers.h"
#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "level/MapManager.h"
#include "level/PlaceManager.h"
#include "player/PeoplePlayer.h"
#include "player/TreeHidden.h"
#include "player/inventory/HandWupingManager.h"
#include "player/throwing/ThrowManager.h"
#include "player/voice/PeopleSound.h"
#include "world_objects/Yield.h"
#include "world_objects/placing/BoxInput.h"

namespace {

constexpr float kGhostAlpha = 0.75f;
constexpr float kEarshot = 10;
constexpr int kUnderWaterOrder = -4, kUnderWaterShadowOrder = -5;

}  // namespace

void PlacedWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("buildThing", buildThing);
    field("allSprites", allSprites);
    field("secondsPerSprite", secondsPerSprite);
    field("inWater", inWater);
    field("inOutSea", inOutSea);
    field("waterSprites", waterSprites);
    field.Optional("shadowSprite", shadowSprite);
    field.Optional("boxInput", boxInput);
    field.State("buildFinished", buildFinished);
}

void PlacedWupi::OnCreate() {
    colliders = Owner().GetAllInChildren<engine::Collider>();
    // Buttons and the footprint come and go with their own objects.
    std::erase_if(colliders, [this](const auto& collider) {
        return collider->Owner().layer == Layers::Button || (boxInput && collider->Owner().IsInside(boxInput->Owner()));
    });
}

void PlacedWupi::OnTriggerEnter(engine::Collider& other) {
    if (buildFinished && other.HasTag(Tags::Player)) OnPlayerEnter();
}

void PlacedWupi::OnTriggerExit(engine::Collider& other) {
    if (buildFinished && other.HasTag(Tags::Player)) OnPlayerExit();
}

void PlacedWupi::OnPlayerEnter() {
    if (!PeoplePlayer::instance->Mind().IsChased()) ShowButtons(true);
}

void PlacedWupi::ReadyToPut() {
    buildFinished = false;
    ShowAsGhost();
}

void PlacedWupi::ShowAsGhost() {
    Tint(kGhostAlpha);
    // With solids and triggers both off, the ghost neither blocks the player nor reacts to him.
    SetCollidersEnabled(false, false);
    SetBuildOk(false);
    Owner().SetActive(true);
    if (!boxInput) return;
    boxInput->Owner().SetActive(true);
    boxInput->SetIfInWater(inWater, inOutSea);
}

bool PlacedWupi::CheckIfCanPut() {
    // A thing without a footprint never passes this check.
    return boxInput && boxInput->CanPut();
}

void PlacedWupi::SureToPut() {
    FacePlayerToIt();
    // Alpha 0 hides the sprites that the ghost showed, so that RaiseSprites can fade them in one
    // after another; the colliders are already on during this time.
    Solidify(0);
    // The tag comes first because PutOnMap files the icon under it.
    TakeNewTag();
    JoinSaveList();
    PutOnMap();
    PlaySound("placeDown");
    Start(RaiseSprites());
}

void PlacedWupi::SetDownFromBag() {
    FacePlayerToIt();
    Solidify(1);
    Splash();
    if (!inWater) PlaySound("placeDown");
    PeoplePlayer::instance->ToFinishBuild();
    HandWupingManager::instance->PutTrapThing();
    TakeNewTag();
    JoinSaveList();
    Stand();
    Announce();
}

void PlacedWupi::NotToPut() {
    PlaceManager::instance->StopSaving(*this);
    Owner().Destroy();
}

engine::Sequence PlacedWupi::RaiseSprites() {
    // Each fades in during the first half of its time.
    for (const auto& sprite : allSprites) {
        for (float time = 0; time < secondsPerSprite; time += engine::Time::Delta()) {
            // With secondsPerSprite at 2, a sprite has alpha 0.5 after half a second and is full
            // after one; the other second passes before the next sprite starts.
            sprite->color.a = std::min(2 * time / secondsPerSprite, 1.f);
            co_await engine::NextFrame();
        }
    }
    PeoplePlayer::instance->ToFinishBuild();
    PlaySound("buildDone");
    FinishToBuild();
}

void PlacedWupi::FinishToBuild() {
    // The builder is inside the triggers already; switched on afresh, they notice him.
    SetCollidersEnabled(true, false);
    Solidify(1);
    KeepGroundClear();
    Stand();
    Announce();
}

std::optional<PlaceSave> PlacedWupi::GetPlaceSave() {
    const engine::Vec3 pos = Position();
    PlaceSave record;
    record.wpName = engine::NameOf(buildThing);
    record.x = pos.x;
    record.y = pos.y;
    record.z = pos.z;
    // Runs last, so that a kind can also replace the common fields, as BaseTrapWupi does with
    // wpName.
    Save(record);
    return record;
}

void PlacedWupi::RebuildSaveData(const PlaceSave& data) {
    TakeNewTag();
    // The copy keeps the tag parameter from being a view into nameTag, which the called method
    // assigns to.
    RebuildSaveDataWithNameTag(std::string(nameTag), data);
}

void PlacedWupi::RebuildSaveDataWithNameTag(std::string_view tag, const PlaceSave& data) {
    nameTag = tag;
    // The position must be set before the calls below, since KeepGroundClear, Splash and the map
    // icon read it.
    Owner().SetPosition({data.x, data.y, data.z});
    KeepGroundClear();
    JoinSaveList();
    Solidify(1);
    Splash();
    // Restored before Stand, so that OnStanding finds the saved state in place.
    Restore(data);
    Stand();
}

void PlacedWupi::Stand() {
    buildFinished = true;
    SetBuildOk(true);
    PutOnMap();
    OnlineWupingManager::instance->RegisterYingdi(nameTag, this);
    // Comes last, so that a kind's own step finds the thing finished and registered.
    OnStanding();
}

void PlacedWupi::Announce() {
    if (!OnlineConstants::IsOnline()) return;
    // The record is read after Stand, so it can carry what OnStanding has set up.
    if (const auto record = GetPlaceSave()) {
        OnlineWupingManager::instance->CreateYingdi(nameTag, ToJson(*record), OnlineConstants::OnlineType);
    }
}

void PlacedWupi::DestroyOnlineYingdi() {
    OnLeaving();
    Splash();
    RemoveFromMap();
    OnlineWupingManager::instance->RemoveYingdi(nameTag);
    PlaceManager::instance->StopSaving(*this);
    Owner().Destroy();
}

void PlacedWupi::Dismantle() {
    // Only this game's copy goes here; the next call sends the removal to the partner.
    DestroyOnlineYingdi();
    OnlineWupingManager::instance->DestroyYingdi(nameTag, OnlineConstants::OnlineType);
}

void PlacedWupi::Recycle(const WupingCounts& yield) {
    RemoveSyncNameTag();
    Yield::Give(yield);
    PeoplePlayer::instance->Sounds().PlayCaijiAudioNoLoop();
    Dismantle();
}

void PlacedWupi::TellPartner(std::string_view command) const {
    if (!OnlineConstants::IsOnline()) return;
    OnlineWupingManager::instance->ChangeYingdiStoreThings(nameTag, command, OnlineConstants::OnlineType);
}

void PlacedWupi::DoShared(Doing doing, std::string_view tag) {
    OnlineWupingManager::instance->SetSyncCaijiTag(tag, OnlineConstants::OnlineType, this, doing);
}

void PlacedWupi::Solidify(float alpha) {
    SetCollidersEnabled(true, true);
    Tint(alpha);
    if (inWater) SinkUnderWater();
    if (boxInput) boxInput->Owner().SetActive(false);
}

void PlacedWupi::FacePlayerToIt() const {
    PeoplePlayer::instance->SetPositionFaceRight(Position());
}

void PlacedWupi::SetCollidersEnabled(bool solids, bool triggers) {
    // The list leaves out buttons and the footprint, so their colliders keep their state here.
    for (const auto& collider : colliders) collider->SetEnabled(collider->IsTrigger() ? triggers : solids);
}

void PlacedWupi::SetBuildOk(bool ok) {
    if (const auto treeHidden = Owner().GetInChildren<TreeHidden>()) treeHidden->buildOk = ok;
}

void PlacedWupi::Tint(float alpha) {
    // Replaces the whole colour, so a tint that a sprite had before turns to white.
    for (const auto& sprite : allSprites) sprite->color = engine::kWhite.WithAlpha(alpha);
}

void PlacedWupi::SinkUnderWater() {
    for (const auto& sprite : waterSprites) {
        sprite->layer = engine::SortingLayer::Ground;
        sprite->order = kUnderWaterOrder;
    }
    // Within one sorting layer, -5 puts the shadow beneath the sunken sprites at -4.
    if (shadowSprite) shadowSprite->order = kUnderWaterShadowOrder;
}

void PlacedWupi::TakeNewTag() {
    // A trap whose object has id 42 becomes "Trap_42"; the prefix comes from the kind, and the id
    // tells things of one kind apart.
    nameTag = fmt::format("{}{}", TagPrefix(), Owner().Id());
}

void PlacedWupi::JoinSaveList() {
    PlaceManager::instance->KeepSaving(*this);
}

void PlacedWupi::KeepGroundClear() const {
    PlaceManager::instance->KeepGroundClearAt(Position());
}

void PlacedWupi::ScareOffPrey() const {
    PlaceManager::instance->ScareOffPreyAt(Position());
}

void PlacedWupi::PutOnMap() const {
    if (!spriteTexture || !MapManager::instance) return;
    MapManager::instance->BuildNewItemShowIcon(nameTag, Position(), MapManager::kThing, spriteTexture);
}

void PlacedWupi::RemoveFromMap() const {
    if (MapManager::instance) MapManager::instance->RemoveShowIcon(nameTag);
}

void PlacedWupi::PlaySound(std::string_view name) const {
    // A player exactly 10 away still hears it.
    if (engine::Distance(Position(), PeoplePlayer::instance->Position()) > kEarshot) return;
    engine::Audio::PlayOnce(engine::AudioClip::Load(fmt::format("Audio/World/{}", name)));
}

void PlacedWupi::Splash() const {
    if (inWater) ThrowManager::instance->ShowWaterSlash(Position());
}
