/*
 * Moves a stone, fork or arrow from the ground into the tool that counts its kind. PickUp checks
 * for room and asks OnlineWupingManager for a lock under LockTag; the taking itself is in
 * SyncDoingCaiji, which fills the tool and switches the object off. inFloor tells the two origins
 * apart: a grid item goes by nameTag and is recorded as taken, while a pool item goes by its kind
 * and orderId and is reported to ThrowManager. EndThrow supplies that orderId when a thrown one
 * lands.
 */
#include "world_objects/gathering/BaseThrowWupi.h"

#include <fmt/format.h>

#include "core/GameData.h"
#include "core/LangKey.h"
#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/LookImageFollowManager.h"
#include "hud/LookImageManager.h"
#include "hud/LookTextManager.h"
#include "level/LevelRules.h"
#include "online/OnlineWupingManager.h"
#include "player/throwing/ThrowManager.h"
#include "player/tools/CountedTools.h"
#include "player/tools/ToolManager.h"
#include "player/voice/PeopleSound.h"
#include "progress/TrainManager.h"

namespace {

constexpr float kGridLockSeconds = 1, kPoolLockSeconds = 2;

// In water the body and its shadow share the Ground layer, so the body's order must stay above the
// shadow's: -4 against -5.
constexpr int kUnderWaterOrder = -4, kUnderWaterShadowOrder = -5, kShadowOrder = 5;

/// Where a kind goes when it is picked up.
struct Stock {
    // A reference, so that Add fills the player's real tool and not a copy.
    CountedTool& slot;
    ImageFollowType icon;
    ThrowType type;
};

// Whatever is neither stone nor fork counts as an arrow, so a new kind needs its own line here.
Stock StockOf(ThrowThing kind) {
    const ToolManager& tools = *ToolManager::instance;
    if (kind == ThrowThing::ThrowStone) return {*tools.toolStone, ImageFollowType::HardStone, ThrowType::Stone};
    if (kind == ThrowThing::ThrowZuzi) return {*tools.toolZuzi, ImageFollowType::Zhucha, ThrowType::Zuzi};
    return {*tools.toolGong, ImageFollowType::Arrow, ThrowType::Arrow};
}

}  // namespace

void BaseThrowWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("throwThing", throwThing);
    field("inFloor", inFloor);
    field("bodySprites", bodySprites);
    field.Optional("shadowSprite", shadowSprite);
    field.Optional("targetPos", targetPos);
}

void BaseThrowWupi::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player) || other.IsTrigger()) return;
    // In the lesson it can be taken from the PickStone step up to and including ShootBird.
    if (Level::Rules().lesson) {
        const int step = TrainManager::instance->trainStart;
        if (step < TrainStep::PickStone || step > TrainStep::ShootBird) return;
    }
    ShowButtons(true);
}

void BaseThrowWupi::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) ShowButtons(false);
}

void BaseThrowWupi::LookDetail() {
    if (throwThing != ThrowThing::ThrowStone) return;
    LookTextManager::instance->ShowLookText(LangKey::StoneCanKillSmallAnimal);
}

std::string BaseThrowWupi::LockTag() const {
    // Taking and releasing the lock both build this tag anew, so inFloor, nameTag and orderId must
    // not change in between.
    return inFloor ? nameTag : fmt::format("{}_{}", engine::NameOf(throwThing), orderId);
}

bool BaseThrowWupi::CheckHasRoom() const {
    // Arrows are counted in toolGong itself, so without it there is nowhere to put them, however
    // few there are.
    if (throwThing == ThrowThing::ThrowArrow && !ToolManager::instance->toolGong->IsOwned()) {
        LookImageManager::instance->ShowLookImage(ImageMsg::NeedGong);
        return false;
    }
    const bool full = StockOf(throwThing).slot.IsFull();
    if (full) LookTextManager::instance->ShowLookText(LangKey::MakeTooMuch);
    return !full;
}

void BaseThrowWupi::PickUp() {
    if (CheckHasRoom()) OnlineWupingManager::instance->SetSyncCaijiTag(LockTag(), OnlineConstants::OnlineType, this);
}

void BaseThrowWupi::SyncDoingCaiji() {
    if (OnlineConstants::IsOnline()) {
        OnlineWupingManager::instance->RemoveSyncCaijiTag(LockTag(), OnlineConstants::OnlineType,
                                                          inFloor ? kGridLockSeconds : kPoolLockSeconds);
    }
    AddToToolBar();
    survivor::Sounds().PlayCaijiAudioNoLoop();
    // A pool item has no place in the grid to record; AddToToolBar has already reported its slot.
    if (inFloor) RecordAsTaken();
    SetOnlineCaijiToEnd();
}

void BaseThrowWupi::AddToToolBar() const {
    const Stock stock = StockOf(throwThing);
    // If the tool refuses it, there is no icon, no lesson progress and no report to ThrowManager.
    if (!stock.slot.Add()) return;
    LookImageFollowManager::instance->ShowIconFollow(stock.icon);
    if (throwThing == ThrowThing::ThrowZuzi) ToolManager::instance->toolZuzi->SetToolZuziEnable();
    if (throwThing == ThrowThing::ThrowStone) {
        ToolManager::instance->toolStone->SetToolStoneEnable();
        TrainManager::Report(TrainStep::PickStone);
    }
    if (!inFloor) ThrowManager::instance->PickUpThrowToServer(stock.type, orderId);
}

void BaseThrowWupi::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) {
    BaseWupi::BeShow(pos, scale, tag, status, isFirstBuild);
    OnlineWupingManager::instance->RegisterCaiji(nameTag, this);
}

void BaseThrowWupi::BeHidden() {
    BaseWupi::BeHidden();
    OnlineWupingManager::instance->RemoveCaiji(nameTag);
}

void BaseThrowWupi::SetOnlineCaijiToEnd() {
    ShowButtons(false);
    Owner().SetActive(false);
}

void BaseThrowWupi::EndThrow(bool inWater, int id) {
    orderId = id;
    for (const auto& body : bodySprites) {
        // Both cases are written out because a pooled object is used again: one that lay in water
        // must get its land layers back.
        body->layer = inWater ? engine::SortingLayer::Ground : engine::SortingLayer::Default;
        body->order = inWater ? kUnderWaterOrder : 0;
    }
    if (shadowSprite) {
        shadowSprite->layer = engine::SortingLayer::Ground;
        shadowSprite->order = inWater ? kUnderWaterShadowOrder : kShadowOrder;
    }
    ShowButtons(false);
}

void BaseThrowWupi::SetThrowTarget(engine::Ref<engine::Object> target) {
    // Does nothing without a target, or on an object that has no targetPos, which is an optional
    // field.
    if (target && targetPos) target->SetPosition(targetPos->Position());
}
