#pragma once

#include "core/GameEnums.h"
#include "core/LangKey.h"
#include "core/Wuping.h"

// Small steps that the survivor, his bag and his weapons share.

/// The body's collider is tiny while he sits, so that he fits under a camp's roof.
inline constexpr float kSeatedRadius = 0.01f;
inline constexpr float kStandingRadius = 0.21f;

/// Not the training.
bool IsInLevel();
/// The level was finished perfectly in this player's own game.
bool HasPerfected(int level);
/// Takes this step's time off a countdown, and says whether it has run out.
bool CountDown(float& seconds);
/// Draws from 0 to 100 against a chance from 0 to 1.
bool Happens(float chance);

void Say(LangKey text);
void Toast(LangKey text);
void ShowIcon(ImageMsg message);
void Cost(TinengChange stat, float amount);

/// Into the bag, and shown as a gain.
void Gain(Wuping item, int count = 1);
/// The same for one find of the hunt or the harvest, which the tasks count.
void GainFind(Wuping item);
/// A crayfish counts toward the quest for a hundred of them.
void CountCrayfish(Wuping item);
/// Counts what a meal or a drink restores toward the tasks, in whole points.
void CountRestored(float food, float water, float health);
