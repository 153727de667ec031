/*
 * Turns the offset of a stick into a throw. ReadyShoot picks the power for the tool in hand,
 * MoveShoot scales the aim's direction by it into xPower and yPower, and ForeachDraw draws the
 * flight that DrawThink works out from these two. Throw launches with the same pair and announces
 * it, while Launch alone tells nobody. ReadyShoot has to come first, since MoveShoot would
 * otherwise use a power of zero or that of the last aim.
 */
#include "player/PeopleActionTail.h"

#include "core/Constants.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "engine/render/LineRenderer.h"
#include "level/LevelRules.h"
#include "online/OnlineManager.h"
#include "online/PlayerMessages.h"
#include "player/PeoplePlayer.h"
#include "player/throwing/ThrowArrow.h"
#include "player/throwing/ThrowBaozhu.h"
#include "player/throwing/ThrowStone.h"
#include "player/throwing/ThrowZuzi.h"
#include "player/tools/ToolManager.h"
#include "progress/HideTaskManager.h"

using engine::Vec2;
using engine::Vec3;

void PeopleActionTail::Bind(engine::Fields& field) {
    field("player", player);
    field("startPoint", startPoint);
    field("lineRender", lineRender);
    field("pointCount", pointCount);
    field("throwStone", throwStone);
    field("throwZuzi", throwZuzi);
    field("throwArrow", throwArrow);
    field("throwBaozhu", throwBaozhu);
    field.State("launches", launches);
}

void PeopleActionTail::OnCreate() {
    ResetShoot();
    for (int i = 0; i < pointCount; ++i) {
        // The number of marks made here, not pointCount, later decides how many points ForeachDraw
        // asks for.
        floorTail.push_back(engine::Instantiate("Prefab/People/AimMark", lineRender->Owner()));
    }
    Start(InitParam());
}

// The fork stays a trident once the quest has given it, which is known when the quests have loaded.
engine::Sequence PeopleActionTail::InitParam() {
    constexpr int kTridentStage = 8;
    co_await engine::Seconds(2);
    // The quest is asked for first, so a level without it never touches HideTaskManager's
    // instance.
    if (Level::HasQuest(HideTask::Gouyu) && HideTaskManager::instance->GetTaskEnd(HideTask::Gouyu) >= kTridentStage) {
        throwZuzi->SetShanjiaoChaShow();
    }
}

bool PeopleActionTail::ReadyShoot(float x, float y) {
    constexpr float kBowFactor = 1.5f;
    myPower = Constants::MyPower * (ToolManager::instance->GetToolId() == HandThing::Bow ? kBowFactor : 1);
    if (!MoveShoot(x, y)) return false;
    // Shown only after MoveShoot has drawn, so the line of an earlier aim does not appear.
    lineRender->Owner().SetActive(true);
    return true;
}

bool PeopleActionTail::MoveShoot(float x, float y) {
    const Vec2 direction = engine::Normalized(Vec2(x, y));
    if (direction == Vec2(0)) return false;
    // Only a change of side turns him and sends a message, not every move of the stick. An x of
    // exactly 0 counts as right.
    if (const bool right = x >= 0; right != player->Walk().GetFaceRight()) {
        player->SetFaceRight(right);
        player->ActionFaceRightToServer();
    }
    // Only the direction counts, not how far the stick is pushed: an offset of (3, 4) gives (0.6,
    // 0.8), which a power of 10 makes 6 and 8.
    xPower = direction.x * myPower;
    yPower = direction.y * myPower;
    ForeachDraw();
    return true;
}

void PeopleActionTail::ForeachDraw() {
    // Asking for as many points as there are marks keeps floorTail[i] within its bounds below.
    const std::vector<Vec3> flight = DrawThink(startPoint->Position(), {xPower, yPower}, floorTail.size());
    lineRender->points.clear();
    for (size_t i = 0; i < flight.size(); ++i) {
        lineRender->points.push_back(ToTruePos(flight[i]));
        floorTail[i]->SetPosition({flight[i].x, 0, flight[i].z});
        // After the landing the flight repeats its last point. If it lands at index 12, the marks
        // from 13 on equal the one before them and are hidden.
        floorTail[i]->SetActive(i == 0 || flight[i] != flight[i - 1]);
    }
}

// The same integration as a projectile's own step, so the preview is exact.
std::vector<Vec3> PeopleActionTail::DrawThink(Vec3 start, Vec2 power, size_t count) {
    constexpr int kStepsPerPoint = 2;
    std::vector<Vec3> flight;
    for (Vec3 at = start; flight.size() < count;) {
        flight.push_back(at);
        // A point on the ground is pushed again until the count is reached, so a start at height 0
        // gives a flight that stays there.
        if (at.y <= 0) continue;
        Vec2 travel{0};
        for (int step = 0; step < kStepsPerPoint; ++step) {
            power.y -= Constants::Gravity * engine::Time::kStep;
            travel += power * Speed::StoneSpeed * engine::Time::kStep;
        }
        const bool lands = at.y + travel.y < 0;
        // Cuts the last stretch off where it meets the ground. From height 0.3 with a travel of
        // (0.4, -0.6), half of the stretch is left, so x gains 0.2 and the height becomes 0. The
        // divisor cannot be zero, as landing from above the ground needs a travel downwards.
        at.x += lands ? travel.x * at.y / -travel.y : travel.x;
        at.y = lands ? 0 : at.y + travel.y;
    }
    return flight;
}

void PeopleActionTail::ResetShoot() {
    lineRender->Owner().SetActive(false);
}

void PeopleActionTail::Throw(Kind kind) {
    Launch(kind, xPower, yPower);
    OnlineManager::Announce(
        player_messages::ThrowThing{static_cast<int>(kind), xPower, yPower, OnlineConstants::OnlineType});
}

void PeopleActionTail::Launch(Kind kind, float x, float y) {
    ++launches;
    switch (kind) {
        case Kind::Stone: return throwStone->SetStoneEnable(x, y);
        case Kind::Zuzi: return throwZuzi->SetZuziEnable(x, y);
        case Kind::Arrow: return throwArrow->SetArrowEnable(x, y);
        case Kind::Baozhu: return throwBaozhu->SetBaozhuEnable(x, y);
    }
}

void PeopleActionTail::SetIsNpcActionTail() {
    throwStone->SetBelongNpc();
    throwZuzi->SetBelongNpc();
    throwArrow->SetBelongNpc();
    throwBaozhu->SetBelongNpc();
}
