#pragma once

#include "engine/ui/Graphics.h"

/// A slot of the tool bar. It is there while the player owns the tool, and lit while the tool is in the hand.
class ToolSlot : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    bool IsOwned() const { return Owner().IsActiveSelf(); }
    bool IsInHand() const { return IsOwned() && lit; }
    void SetLit(bool value);

private:
    engine::Ref<engine::Group> face;
    engine::Ref<engine::Object> highlight;
    bool lit = false;
};
