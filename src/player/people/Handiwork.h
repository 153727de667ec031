#pragma once

#include "core/BuildThing.h"
#include "core/Wuping.h"
#include "engine/scene/Object.h"

namespace engine {
class Fields;
class SpriteRenderer;
}  // namespace engine

/// What the survivor works with his hands: the item from the bag that he guts, opens, fills, drinks from, eats or
/// shows, the water box and the flute as they show meanwhile, and the thing that he crafts in place.
class Handiwork {
public:
    /// The pictures, under the survivor's own names.
    void Bind(engine::Fields& field);

    Wuping Item() const { return item; }
    void TakeUp(Wuping what) { item = what; }
    BuildThing Crafting() const { return crafting; }
    void Craft(BuildThing what) { crafting = what; }

    void ShowBox(Wuping box);
    void HideBox();
    /// The water that runs while he pours or drinks.
    void ShowWater(bool shown);
    void ShowFlute(bool shown);

private:
    Wuping item{};
    BuildThing crafting{};
    engine::Ref<engine::SpriteRenderer> box;
    engine::Ref<engine::Object> water, flute;
};
