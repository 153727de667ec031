#pragma once

#include <array>
#include <functional>

#include "core/Wuping.h"
#include "engine/ui/Graphics.h"

/// Which kinds a list of items shows.
enum class BagFilter { All, Food, Traps, Other };

bool PassesFilter(Wuping wp, BagFilter filter);

/// The food, traps and other tabs over a list of items.
class BagTabs : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    void Highlight(BagFilter chosen);

    std::function<void(BagFilter)> onTap;

private:
    std::array<engine::Ref<engine::Image>, 3> tabs;
};
