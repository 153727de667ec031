#pragma once

#include "core/WupingCounts.h"

/// What the player gets from a thing in the world: by gathering it, emptying it or taking it apart.
namespace Yield {

int Total(const WupingCounts& items);
/// Whether the bag has room for that many units; says so when it has not.
bool CheckRoom(int units);
/// Puts them into the bag, full or not, and shows them as gained, in their order.
void Give(const WupingCounts& items);
/// The same, and they count for the task board.
void GiveAndReport(const WupingCounts& items);

}  // namespace Yield
