#pragma once

#include <optional>
#include <vector>

#include "catalogue/BuildEnity.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class CailiaoItem;
class TinengItem;

/// The detail view of one recipe. What it says of the player's means is as it was when it opened.
class BuildDetail : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    void Show(const BuildEnity& recipe);
    tsl::ordered_map<Wuping, int> MissingMaterials() const;
    /// The first vital stat that does not cover its cost.
    std::optional<TinengChange> MissingStat() const { return missingStat; }

private:
    engine::Ref<engine::Image> buildHeader, needStoneKnifeImage;
    engine::Ref<engine::Text> buildName, buildIntro;
    engine::Ref<engine::Object> needStoneKnife;  ///< The box of the required tool.
    std::vector<engine::Ref<CailiaoItem>> cailiaoItems;
    std::vector<engine::Ref<TinengItem>> tinengItems;
    std::optional<TinengChange> missingStat;
};
