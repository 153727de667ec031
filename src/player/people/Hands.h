#pragma once

#include <array>
#include <vector>

#include "core/Wuping.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "player/PlayerEnums.h"

namespace engine {
class Fields;
class Particles;
class SpriteRenderer;
}  // namespace engine

/// What the survivor holds: the weapon or rod in one hand, the torch (huoba) that has a hand to itself, and the tool
/// that a piece of work shows for as long as it lasts.
class Hands {
public:
    /// The pictures, under the survivor's own names.
    void Bind(engine::Fields& field);

    /// Never the torch.
    HandThing Held() const { return held; }
    /// Shows the weapon, the bow undrawn; the rod is the fishing line's.
    void Hold(HandThing id);
    void DrawBow(bool drawn);
    /// The Mongolian bow's picture replaces the bow's.
    void TakeMongolBow();

    bool IsHuobaInHand() const;
    void ShowTorch(bool shown);
    void SizeTorch(bool big);

    DefaultTool ShownTool() const { return shownTool; }
    /// The tool of a piece of work; `item` is the thing shown in the hand for DefaultTool::Item.
    void ShowTool(DefaultTool id, Wuping item);
    void HideTools();

private:
    using Part = engine::Ref<engine::Object>;

    HandThing held = HandThing::None;
    DefaultTool shownTool = DefaultTool::Item;

    Part torch, flame;
    std::array<engine::Ref<engine::Particles>, 3> torchFx;  ///< Flame, sparks and glow.
    Part stone, fork, firecracker, bow, bowUndrawn, bowDrawn;
    engine::Ref<engine::SpriteRenderer> bowPicture, itemInHand;
    engine::Sprite mongolBow;
    std::vector<Part> tools;  ///< In the order of DefaultTool.
};
