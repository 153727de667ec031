#pragma once

#include "engine/Enum.h"

/// What the tool bar can put in the hand. Sent by number.
NAMED_ENUM(HandThing, None, Torch, Stone, Fork, Bow, Firecracker, FishingRod);

/// What shows in the hand during a piece of work: a durable tool, or the item being worked. Sent by number.
NAMED_ENUM(DefaultTool, Item, Knife, Ax, Digger, HighTool, WormTool, Needle, FishingRod);

/// The water that a character stands in. Undrinkable is the sea, and frozen or poisoned fresh water.
NAMED_ENUM(WaterKind, Drinkable, Undrinkable, Swamp);

/// The player's one timed action.
NAMED_ENUM(PendingAction, None, WalkToDrop, WalkToBuild, StayBuild, WalkToFire, Cook, Eat, Gut, FillBox, DrinkBox,
           Filter, Open, Purify, Flute);
