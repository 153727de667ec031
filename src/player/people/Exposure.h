#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Fields;
}  // namespace engine

/// What the rain, the night, the snow by day and the open sea cost the survivor, each at its own pace, and the stamina
/// that a fire gives back. The fire sword slows the night's drain.
class Exposure {
public:
    /// A loss or gain that falls due again and again while its cause lasts.
    struct Drain {
        float period;
        float left = period;

        /// Counts one step, and starts over when due. A new period applies from then on.
        bool Tick();
    };

    /// The sword's picture, under the survivor's own name.
    void Bind(engine::Fields& field);

    /// The level's seconds between two losses of health in the rain and at night; a perfect underworld hardens him.
    void SetPeriods(float rainPeriod, float nightPeriod, bool hardened);
    void PutOnSword();
    void PutOffSword();
    float NightPeriod() const { return night.period; }

    /// Each counts one step of its cause and says whether its loss or gain falls due.
    bool RainDue() { return rain.Tick(); }
    bool NightDue() { return night.Tick(); }
    bool ColdDue() { return cold.Tick(); }
    bool OpenSeaDue() { return openSea.Tick(); }
    bool WarmthDue() { return warmth.Tick(); }

    /// The health that so many seconds of rain, or else of night, cost at these shares of each.
    float Loss(float seconds, bool pouring, bool isNight, float rainShare, float nightShare) const;

private:
    Drain rain{20}, night{40}, cold{75}, openSea{6}, warmth{2};
    engine::Ref<engine::Object> sword;
};
