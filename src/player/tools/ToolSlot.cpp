/*
 * Shows whether a slot's tool is in the hand: otherwise its face fades to 0.4 and the highlight is
 * hidden.
 */
#include "player/tools/ToolSlot.h"

#include "engine/Basics.h"

void ToolSlot::Bind(engine::Fields& field) {
    field("face", face);
    field("highlight", highlight);
    field.State("inHand", lit);
}

void ToolSlot::SetLit(bool value) {
    constexpr float kDimmed = 0.4f;
    lit = value;
    face->alpha = lit ? 1 : kDimmed;
    highlight->SetActive(lit);
}
