/*
 * Carries out what kinds of world object share: taking a place, hiding, describing themselves for
 * the grid, and reporting to the online and place managers. BeShow and TakeHostPlace both start
 * with TakePlace, which sets tag, position, scale and isShow, and then decide whether the object
 * is active. BeHidden clears isShow, and the next TakePlace sets it again.
 */
#include "world_objects/BaseWupi.h"

#include <cmath>

#include "catalogue/BuildUtil.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "level/MapManager.h"
#include "level/PlaceConstants.h"
#include "level/PlaceManager.h"
#include "online/OnlineWupingManager.h"

namespace {

constexpr engine::Vec3 kOutOfSight{600, 0, 0};

}  // namespace

void BaseWupi::Bind(engine::Fields& field) {
    field("nameTag", nameTag);
    field("wpType", wpType);
    field("isFrozen", isFrozen);
    field.Optional("buttons", buttons);
    field("hideChangeScale", hideChangeScale);
    field("hideChangePosition", hideChangePosition);
    field.Optional("randomComeObj", randomComeObj);
    field("spriteTexture", spriteTexture);
    field.State("isShow", isShow);
}

void BaseWupi::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    const bool present = status == PlaceParam::kPresent;
    // A taken object goes inactive but keeps isShow true from TakePlace, so it still holds its
    // place and does not count as free for reuse.
    Owner().SetActive(present);
    if (!present) return;

    // The draws 6, 7, 8 and 9 pass.
    if (randomComeObj) randomComeObj->SetActive(engine::Random::Range(0, 10) > 5);
    if (const MapThing* marker = PlaceConstants::mapTag.Find(wpType); marker && MapManager::instance) {
        MapManager::instance->BuildNewItemShowIcon(nameTag, pos, MapManager::kThing, BuildUtil::GetMapSprite(*marker));
    }
}

void BaseWupi::BeHidden() {
    isShow = false;
    // Moving away wins when both flags are set.
    if (hideChangePosition) {
        Owner().SetPosition(kOutOfSight);
    } else if (hideChangeScale) {
        Owner().SetScale(0);
    } else {
        Owner().SetActive(false);
    }
}

std::optional<PlaceParam> BaseWupi::GetPlaceParam() const {
    const auto* prefabName = PlaceConstants::prefabMap.Find(wpType);
    if (!prefabName) return std::nullopt;
    // The x scale keeps its sign, so a mirrored object comes back mirrored when BeShow gets this
    // record.
    return PlaceParam{
        .wpTag = nameTag, .wpType = wpType, .prefabName = *prefabName, .pos = Position(), .scale = Owner().Scale().x};
}

void BaseWupi::RemoveSyncNameTag() {
    RemoveSyncNameTagWithTime(OnlineWupingManager::kLockReleaseSeconds);
}

void BaseWupi::RemoveSyncNameTagWithTime(float seconds) {
    if (OnlineConstants::IsOnline())
        OnlineWupingManager::instance->RemoveSyncCaijiTag(nameTag, OnlineConstants::OnlineType, seconds);
}

void BaseWupi::TakePlace(engine::Vec3 pos, float scale, std::string_view tag) {
    nameTag = tag;
    isShow = true;
    Owner().SetPosition(pos);
    SetPlacedScale(scale);
    ShowButtons(false);
}

bool BaseWupi::TakeHostPlace(engine::Vec3 pos, float scale, std::string_view tag, int status) {
    TakePlace(pos, scale, tag);
    const bool host = !OnlineConstants::IsSecondPlayer();
    Owner().SetActive(host && status == PlaceParam::kPresent);
    // True tells only that this is not the second player: the object may still be inactive because
    // its status says taken.
    return host;
}

engine::Vec3 BaseWupi::PlacedScale(float scale) {
    if (scale == 0) scale = 1;
    // A scale of -2 gives {-2, 2, 2}, and 0 gives {1, 1, 1}.
    return {scale, std::abs(scale), std::abs(scale)};
}

void BaseWupi::SetPlacedScale(float scale) {
    Owner().SetScale(PlacedScale(scale));
    // The buttons are mirrored a second time to cancel the first: under a parent at x -2, their
    // own -1 makes +2.
    if (buttons) buttons->SetScale({std::copysign(1.f, scale), 1, 1});
}

void BaseWupi::ShowButtons(bool shown) {
    if (buttons) buttons->SetActive(shown);
}

void BaseWupi::RecordAsTaken() {
    PlaceManager::instance->AddChangeObj(nameTag, PlaceParam::kTaken, wpType);
}
