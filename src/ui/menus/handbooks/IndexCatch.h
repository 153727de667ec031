#pragma once

#include <array>

#include "core/Wuping.h"
#include "engine/ui/Graphics.h"
#include "ui/menus/handbooks/ListIndex.h"

class IndexCatchItem : public IndexRow {
public:
    /// Whether each works: stone, bamboo fork, bow, fishing rod, firecracker.
    using Means = std::array<bool, 5>;

    void Bind(engine::Fields& field) override;
    void ShowCatch(Wuping animal, const Means& catchs);
    void ShowText() override;

private:
    engine::Ref<engine::Image> catchIcon;
    engine::Ref<engine::Text> catchName;
    std::array<engine::Ref<engine::Object>, Means().size()> catchEnable;
    Wuping myWuping = Wuping::None;
};

/// The handbook of hunting: a page on how to aim, and a table of which tool works on which animal.
class IndexCatch : public ListIndex {
public:
    void Bind(engine::Fields& field) override;
    void OpenIndex() override;

private:
    enum class Page { Method, Table };

    void ShowContent(Page page);

    engine::Ref<engine::Image> menuObj1, menuObj2;
    engine::Ref<engine::Object> contentObj1, contentObj2;
};
