#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Image;
class WorldAnchor;
}  // namespace engine

/// The food and water bars that show for a moment over the wife's or the son's head.
class NpcBloodBox : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    /// Takes the shares (bili) of food and water.
    void ShowBlood(float shiwuBili, float waterBili, engine::Ref<engine::Object> bloodTarget);
    void HideBlood() { Owner().SetActive(false); }

private:
    engine::Ref<engine::Image> shiwuRect, waterRect;
    engine::Ref<engine::WorldAnchor> anchor;
};
