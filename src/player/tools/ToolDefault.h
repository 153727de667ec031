#pragma once

#include "engine/ui/Graphics.h"

/// A working tool that wears out, and its bar on the HUD.
class ToolDefault : public engine::Component {
public:
    static constexpr int numMax = 100;

    void Bind(engine::Fields& field) override;

    bool IsOwned() const { return Owner().IsActiveSelf(); }
    /// A new one, at full durability.
    void SetStoneEnable();
    void SetSaveDataEnable(int n);
    /// Wears it by `n`; at 0 it breaks.
    void CutStone(int n);

    int num = 0;  ///< Durability left.

private:
    void SetWidth(int n);

    engine::Ref<engine::Widget> loadImage;
    bool usedByRecipes = false;  ///< The build menu marks the recipes that need it.
};
