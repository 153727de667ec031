#pragma once

#include "world_objects/BaseWupi.h"

/// The trial of the Odin line in which five snow wolves must be driven off, as the raid that runs the fight sees it.
class HideTaskOdinLevel5 : public BaseWupi {
public:
    /// All five were driven off.
    virtual void PassTheGame() = 0;
    /// The fight ended otherwise, and may be tried again.
    virtual void ResetGame() = 0;
};
