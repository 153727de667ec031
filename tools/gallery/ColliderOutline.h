#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"

/// A sphere's equator, or the bottom and top of a capsule or box. Red is solid, blue a trigger, yellow for rays only.
void DrawColliderOutline(engine::DrawList& list, const engine::View& view, engine::Collider& collider);
/// A small cross.
void DrawAnchorMark(engine::DrawList& list, engine::Vec2 point);
