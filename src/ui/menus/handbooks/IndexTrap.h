#pragma once

#include <vector>

#include "core/BuildThing.h"
#include "core/Wuping.h"
#include "core/tables/Table.h"
#include "engine/ui/Graphics.h"
#include "ui/menus/handbooks/ListIndex.h"

class IndexTrapItem : public IndexRow {
public:
    using Catches = SmallList<Wuping, 12>;

    void Bind(engine::Fields& field) override;
    void ShowTrap(BuildThing trap, const Catches& anims);
    /// English names are too long to stand under the icons.
    void ShowText() override;

private:
    engine::Ref<engine::Image> trapIcon;
    std::vector<engine::Ref<engine::Image>> trapAnims;  ///< Each has a text below it.
    std::vector<Wuping> myAnims;                        ///< As many as have a slot.
};

/// The handbook of traps and what each can catch. It only informs: the levels decide what a trap really catches.
class IndexTrap : public ListIndex {
    void Build() override;
};
