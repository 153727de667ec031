#pragma once

#include <vector>

#include "engine/scene/Object.h"

class BaseAI;

/// The spot where the player's line meets the water: a trigger tagged Fishing that he carries along. A fish that
/// swims into it while he is fishing bites.
class FishingEnter : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool CanFishing() const { return !lastWaterHashCode.empty(); }
    /// The splash of a cast.
    void StartFishing();
    engine::Vec3 GetPositon() const { return Position(); }

    std::vector<engine::ObjectId> lastWaterHashCode;  ///< The water areas it lies in.

private:
    engine::Sequence FishingCatchIt(engine::Ref<BaseAI> fish);

    int addLucky = 0;  ///< Percentage points on the chance of a catch.
};
