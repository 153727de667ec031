#pragma once

#include "engine/scene/Component.h"

/// What the balloons at the local player's mouth share: another speaker may borrow them.
class Mouth {
public:
    /// The local player has a new body.
    virtual void SetOnlineMousePoint(engine::Ref<engine::Object> p) = 0;
    /// Lends the balloon to another speaker until ResetMouse. The player's own messages are dropped meanwhile.
    virtual void SetOtherMouse(engine::Ref<engine::Object> tran) = 0;
    virtual void ResetMouse() = 0;

protected:
    ~Mouth() = default;
};
