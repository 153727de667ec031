#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Group;
class Image;
class Text;
}  // namespace engine
struct TrapShowing;

/// One row of the catch display: a trap, its distance and the first units of its catch. It fades in and out.
class TrapShowItem : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    /// Stays closed for a trap that is empty or gone by now.
    void ShowTrapAnimals(const TrapShowing& report, float seconds);

private:
    engine::Ref<engine::Group> group;
    engine::Ref<engine::Image> trapIcon;
    engine::Ref<engine::Text> distanceText;
    std::vector<engine::Ref<engine::Image>> animalIcons;
    float showingTime = 0;
};
