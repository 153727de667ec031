#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Fields;
}  // namespace engine

/// What hurts the survivor and what keeps it off: a hit that he gets over, ice that holds him, the shield (wudi) that
/// lasts ten seconds, and his collapse, with the pause between two tries to help a collapsed partner up.
class Harm {
public:
    /// The shield's picture, under the survivor's own name.
    void Bind(engine::Fields& field);

    bool IsHurt() const { return hurt; }
    void SetHurt(bool value) { hurt = value; }
    bool IsFrozen() const { return frozen; }
    void SetFrozen(bool value) { frozen = value; }
    bool HasCollapsed() const { return collapsed; }
    /// As a partner's message says, with no refusal (the survivor's ToDie is his own), or helped up by his partner.
    void SetCollapsed(bool value) { collapsed = value; }
    bool IsTryingToHelp() const { return tryingToHelp; }
    void SetTryingToHelp(bool value) { tryingToHelp = value; }

    bool IsShielded() const { return shielded; }
    void RaiseShield(float seconds);
    /// Ends the shield (wudi) at once.
    void NoneWudi();
    /// Counts one step off the shield, and says whether it has run out now.
    bool ShieldRunsOut();

private:
    bool hurt = false;
    bool frozen = false;
    bool collapsed = false;
    bool tryingToHelp = false;  ///< He has just tried to help his partner up.
    bool shielded = false;
    float shieldLeft = 0;
    engine::Ref<engine::Object> shield;
};
