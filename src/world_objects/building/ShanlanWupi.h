#pragma once

#include "world_objects/building/BaseFenceWupi.h"

/// A fence (shanlan) of wood, stone or snow. Each player's game wears its own copy.
class ShanlanWupi : public BaseFenceWupi {
public:
    /// Recycles (huishou) it, standing or worn out.
    void HuishouShanlan();
    void SyncDoingFenjie() override;

protected:
    std::string_view TagPrefix() const override { return "Shanlan_"; }
};
