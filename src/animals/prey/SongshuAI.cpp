/*
 * Gives the squirrel two lives, chosen by upTree: on the ground it is plain PreyAI, and in a tree
 * it waits, then runs for treeTopTran while sinking slightly. BeDanger starts a timer that calls
 * SetGone, so the climb ends by time and not by arrival. A squirrel with upTree set needs
 * treeTopTran bound, although the field is optional.
 */
#include "animals/prey/SongshuAI.h"

#include "animals/prey/Frighteners.h"
#include "core/Speed.h"
#include "engine/Basics.h"

namespace {

constexpr PreyKind kSquirrel{.speed = Speed::FrogSpeed,
                             .item = Wuping::SongshuObj,
                             .warningRadius = 2,
                             .frightenedBy = Frighteners::kHunters,
                             .calls = true};
/// It runs north, which looks like climbing, and loses a little height on the way.
constexpr float kSinkSpeed = 1.2f;
constexpr float kClimbSeconds = 1.5f;

}  // namespace

SongshuAI::SongshuAI() : PreyAI(kSquirrel) {}

void SongshuAI::Bind(engine::Fields& field) {
    PreyAI::Bind(field);
    field("upTree", upTree);
    field.Optional("treeTopTran", treeTopTran);
}

void SongshuAI::BeActive(engine::Vec3 homePos) {
    PreyAI::BeActive(homePos);
    preMove = {0, 0};
    if (upTree) SysSpritePos();
}

void SongshuAI::BeDanger() {
    PreyAI::BeDanger();
    // PreyAI::BeDanger may return without frightening it, so ifDanger is tested afterwards.
    if (upTree && ifDanger) Start(UpTreeMustHidden());
}

engine::Sequence SongshuAI::UpTreeMustHidden() {
    co_await engine::Seconds(kClimbSeconds);
    if (!isDie) SetGone();
}

void SongshuAI::BeDie(DieType dieType) {
    // It drops to where the player can reach it.
    if (upTree) Sink(Position().y);
    PreyAI::BeDie(dieType);
}

engine::Vec3 SongshuAI::Refuge() const {
    return upTree ? treeTopTran->Position() : PreyAI::Refuge();
}

void SongshuAI::IdleWalk() {
    if (!upTree) PreyAI::IdleWalk();
}

void SongshuAI::ToMove() {
    if (upTree && !ifDanger) return;
    PreyAI::ToMove();
    if (upTree) Sink(kSinkSpeed * engine::Time::Delta());
}

bool SongshuAI::OnlineAnimalUpdate() {
    if (!PreyAI::OnlineAnimalUpdate()) return false;
    if (upTree && myOnlineStatus->status == AnimalStatus::Running) Sink(kSinkSpeed * engine::Time::Delta());
    return true;
}

// The drop is capped at the present height, so a squirrel at 1 asked to sink 1.8 stops at 0. A
// full climb of 1.5 seconds asks for that 1.8.
void SongshuAI::Sink(float height) {
    Owner().Translate({0, -std::min(height, Position().y), 0});
    SysSpritePos();
}
