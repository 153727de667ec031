#pragma once

#include "engine/Math.h"

/// What the stones, the pepper plant, the walking pepper and the tree of the ground-quake line share.
namespace DibaoTianxing {

enum Stage {
    StonesIntact,
    StoneBroken,  ///< The plant waits for water.
    Watered,      ///< It grows.
    PepperRipe,   ///< A lit torch sets it on fire; its walker's blast fells the tree.
    TreeFallen,   ///< The scroll lies in the crown.
    ScrollTaken,
};

int Current();
void RaiseTo(Stage stage);
/// Also opens the small task board, pointing at the new row.
void RaiseWithPointTo(Stage stage);
/// A big blast at x and z, at the height of its template.
void BigBlastAt(engine::Vec3 at);

}  // namespace DibaoTianxing
