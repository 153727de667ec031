#pragma once

#include <optional>
#include <vector>

#include "catalogue/BuildEnity.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}
class NeedCailiaoChildEnity;

/// A recipe card: its materials (cailiao) and the tool or fire it needs. It dims while it cannot be built. The checks
/// do nothing while it is hidden.
class NeedCailiaoEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    /// Takes its picture, materials and tool from a recipe. A card may also be given its materials by its template.
    void SetRecipe(const BuildEnity& recipe);

    void CheckVisible();
    // The same, but only if the change concerns this card.
    void CheckVisibleBySingle(Wuping kind);
    void CheckVisibleByCailiao(const tsl::ordered_map<Wuping, int>& cailiao);
    void CheckVisibleByKnife();

    BuildThing buildThing{};

private:
    bool CheckKnifeVisible();

    std::vector<engine::Ref<NeedCailiaoChildEnity>> cailiaos;
    std::vector<engine::Ref<engine::Image>> images;  ///< Those that dim.
    engine::Ref<engine::Image> icon, knifeBackImage, knifeIconImage;
    engine::Ref<engine::Object> readyMark;
    std::optional<BuildThing> tool;
};
