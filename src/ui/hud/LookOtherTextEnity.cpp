/*
 * Fills the balloon's text, then hands the time and the target to the base class, which shows it.
 */
#include "ui/hud/LookOtherTextEnity.h"

#include "engine/Basics.h"

void LookOtherTextEnity::Bind(engine::Fields& field) {
    FloatingMessage::Bind(field);
    field("text", text);
}

void LookOtherTextEnity::ShowText(std::string_view textStr, float time, engine::Ref<engine::Object> target) {
    text->text = textStr;
    Show(time, target);
}
