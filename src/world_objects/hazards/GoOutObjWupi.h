#pragma once

#include "world_objects/BaseWupi.h"

/// Lies beyond a level's walls, and sends a player who slipped through back to the start.
class GoOutObjWupi : public BaseWupi {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
