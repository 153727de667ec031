#pragma once

#include "engine/scene/Object.h"

/// The signs beside the stat panel, of a stat in danger or of what the diet lacks, which a tap puts into words. The
/// icons over the player's head cannot take taps, for the world's buttons lie under them.
class DangerSigns : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

private:
    engine::Ref<engine::Object> foodSign, waterSign, healthSign;
};
