#pragma once

#include <map>

#include "core/GameEnums.h"
#include "engine/Math.h"

/// The zodiac houses' fixed tables.
namespace SaintSeiyaContants {

/// The stage at which each house counts as passed.
extern const std::map<SaintHome, int> saintEnd;
/// Each house's day in the round of five; days that are a multiple of 5 open no house.
extern const std::map<SaintHome, int> saintOpenDay;

/// A sign of the disc whose house is closed, the gate icon of a closed house, open today, passed.
constexpr engine::Color saintGreyYuanpan{0, 0, 0, 0.2f};
constexpr engine::Color saintGreyJianzhu{0, 0, 0, 0.5f};
constexpr engine::Color saintRed{1, 0, 0, 0.5f};
constexpr engine::Color saintGreen{0, 1, 0, 0.5f};

}  // namespace SaintSeiyaContants

/// What the zodiac disc, the houses' gates, barriers and pass doors and the goddess share: the stage of the line, the
/// stage that passes each house and the day of the five-day round on which it opens.
namespace SaintSeiya {

constexpr int kStarted = 1;
constexpr int kShieldWaits = 17;
constexpr int kEnd = 18;

int PassStage(SaintHome home);
bool IsPassed(SaintHome home, int stage);
bool IsOpenOn(SaintHome home, int dayNum);

int Current();
int Today();
void RaiseTo(int stage);
/// Also opens the small task board, pointing at the new row.
void RaiseWithPointTo(int stage);

}  // namespace SaintSeiya
