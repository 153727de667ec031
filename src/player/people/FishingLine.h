#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Fields;
}  // namespace engine

class FishingEnter;

/// The rod in the survivor's hand and the cast in the water: how long the float stays out, and where its hook is.
class FishingLine {
public:
    /// The pictures and the hook, under the survivor's own names. The title screen's figure has no hook.
    void Bind(engine::Fields& field);

    bool IsCasting() const { return casting; }
    float SecondsLeft() const { return secondsLeft; }
    /// The water before him is good for a cast.
    bool CanCast() const;
    /// A cast that lasts so long.
    void Cast(float seconds);
    /// Shows the cast, or its end; `rodInHand` shows the idle rod after it.
    void ShowCast(bool cast, bool rodInHand);
    /// Counts one step off a cast, and says whether it is over now.
    bool CountDown();
    /// The rod as the hand shows it, with no cast.
    void ShowRod(bool inHand);
    /// The idle rod comes back after a tool has been used, unless a cast is out.
    void ShowRodAgain(bool inHand);
    bool ShowsCast() const;

    engine::Vec3 GetFishingPosition() const;
    /// The rod's hook in the water, while he fishes.
    engine::Ref<FishingEnter> Hook() const { return hook; }
    /// An avatar's hook catches nothing.
    void DisableHook();

private:
    bool casting = false;
    float secondsLeft = 0;
    engine::Ref<engine::Object> rodIdle, rodCast;
    engine::Ref<FishingEnter> hook;
};

namespace survivor {
/// The fishing line of the survivor in play (`PeoplePlayer::instance`), for a file that needs nothing else of him.
const FishingLine& Line();
}  // namespace survivor
