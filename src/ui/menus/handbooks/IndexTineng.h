/*
 * Declares the stats screen and its row type; a row remembers which stat it stands for, because
 * ShowText is called without arguments.
 */
#pragma once

#include "engine/ui/Graphics.h"
#include "ui/menus/handbooks/ListIndex.h"

class IndexTinengItem : public IndexRow {
public:
    void Bind(engine::Fields& field) override;
    void ShowTineng(TinengChange stat);
    void ShowText() override;

private:
    engine::Ref<engine::Image> tinengIcon;
    engine::Ref<engine::Text> tinengName, tinengInfo;
    TinengChange tid{};
};

/// The handbook of the four vital stats (tineng).
class IndexTineng : public ListIndex {
    void Build() override;
};
