#pragma once

#include "core/Wuping.h"
#include "engine/scene/Object.h"

namespace engine {
class Fields;
class SpriteRenderer;
}  // namespace engine

/// What the survivor cooks on the spit and what he eats from his hand, and how long either takes.
class Mealtime {
public:
    /// The pictures, under the survivor's own names.
    void Bind(engine::Fields& field);

    /// Chosen from the bag, before he walks to the fire.
    void ChooseToCook(Wuping food) { cooking = food; }
    Wuping Cooking() const { return cooking; }
    /// So long to cook it; to eat it, too.
    static float SecondsFor(Wuping food);
    /// Puts the food on the spit, to brown for half of `seconds`.
    void StartCooking(float seconds);
    /// Shows `food` on the spit.
    void ShowSpit(Wuping food);
    bool ShowsSpit() const;
    /// The raw food darkens for half the time, and then looks cooked.
    void Brown();
    void TakeOffSpit();

    void ShowEating(Wuping food);
    void StopEating();

private:
    Wuping cooking{};
    float browning = 0;  ///< Seconds left until the food looks cooked.
    engine::Ref<engine::Object> spit;
    engine::Ref<engine::SpriteRenderer> onSpit, inHand;
};
