/*
 * Builds a grid of cells and decides whether the thing above it may be placed. OnFrame recolours
 * the cells every 0.2 seconds to save overlap queries, while CanPut asks everything afresh. Both
 * combine one test for the whole footprint, the distance to other floor things, with each cell's
 * own test.
 */
#include "world_objects/placing/BoxInput.h"

#include <algorithm>

#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Physics.h"
#include "world_objects/placing/ChildBoxInput.h"

namespace {

constexpr std::string_view kCellTemplate = "Prefab/Build/FootprintCell";
constexpr float kCheckSeconds = 0.2f;

}  // namespace

void BoxInput::Bind(engine::Fields& field) {
    field("columns", columns);
    field("rows", rows);
    field("cellSize", cellSize);
    field("apart", apart);
}

void BoxInput::OnCreate() {
    // Centres the grid on the owner. Three columns give a middle of 1 and offsets of -0.6, 0 and
    // 0.6 at a cell size of 0.6; two give -0.3 and 0.3.
    const engine::Vec3 middle{(columns - 1) / 2.f, 0, (rows - 1) / 2.f};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto cell = engine::Instantiate(kCellTemplate, Owner());
            cell->SetLocalPosition((engine::Vec3(column, 0, row) - middle) * cellSize);
            cell->SetScale({cellSize, 1, cellSize});
            childs.push_back(cell->Get<ChildBoxInput>());
        }
    }
}

void BoxInput::OnFrame() {
    checkTime -= engine::Time::Delta();
    if (checkTime > 0) return;
    checkTime = kCheckSeconds;
    const bool blocked = IsOnAnotherFloorThing();
    for (const auto& cell : childs) cell->Check(blocked);
}

bool BoxInput::CanPut() const {
    return !IsOnAnotherFloorThing() && std::ranges::all_of(childs, [](const auto& cell) { return cell->IfCanPut(); });
}

bool BoxInput::IsOnAnotherFloorThing() const {
    if (apart <= 0) return false;
    const engine::Vec3 middle = Owner().Position();
    const auto near = [&](const engine::Ref<engine::Collider>& other) {
        const engine::Object& thing = other->Owner();
        const engine::Vec3 offset = thing.Position() - middle;
        // Skips the parent, which would otherwise block itself. Height is left out of the
        // distance, and a large floor thing that reaches into the sphere counts only if its middle
        // is near.
        return other->HasTag(Tags::Floor) && &thing != &*Owner().Parent() &&
               glm::length(engine::Vec2(offset.x, offset.z)) < apart;
    };
    return std::ranges::any_of(engine::Physics::OverlapSphere(middle, apart), near);
}

void BoxInput::SetIfInWater(bool inWater, bool outSea) {
    // Before OnCreate has made the cells this loop is empty and the request is lost.
    for (const auto& cell : childs) cell->SetInWater(inWater, outSea);
}
