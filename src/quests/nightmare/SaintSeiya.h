#pragma once

#include "core/GameEnums.h"
#include "engine/Math.h"

/// What the zodiac disc, the houses' gates, barriers and pass doors and the goddess share: the stage of the line, the
/// stage that passes each house and the day of the five-day round on which it opens.
namespace SaintSeiya {

constexpr int kStarted = 1;
constexpr int kShieldWaits = 17;
constexpr int kEnd = 18;

/// A sign of the disc whose house is closed, the gate icon of a closed house, open today, passed.
constexpr engine::Color kGreyYuanpan{0, 0, 0, 0.2f};
constexpr engine::Color kGreyJianzhu{0, 0, 0, 0.5f};
constexpr engine::Color kRed{1, 0, 0, 0.5f};
constexpr engine::Color kGreen{0, 1, 0, 0.5f};

/// The stage at which the house counts as passed.
int PassStage(SaintHome home);
/// Its day in the round of five; days that are a multiple of 5 open no house.
int OpenDay(SaintHome home);

bool IsPassed(SaintHome home, int stage);
bool IsOpenOn(SaintHome home, int dayNum);

int Current();
int Today();
void RaiseTo(int stage);
/// Also opens the small task board, pointing at the new row.
void RaiseWithPointTo(int stage);

}  // namespace SaintSeiya
