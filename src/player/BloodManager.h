#pragma once

#include <array>

#include "engine/scene/Object.h"

namespace engine {
class Image;
}

/// The red overlay that flashes when the player is hurt.
class BloodManager : public engine::Singleton<BloodManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    /// A flash during a flash starts over.
    void ShowBlood();
    void Reset();

private:
    engine::Ref<engine::Object> bloodObjs;
    std::array<engine::Ref<engine::Image>, 4> bloods;  ///< They fade in one after the other.
    bool show = false;
    float elapsed = 0;
};
