/*
 * Cycles through the bound tips by a countdown that also drives the fading; the list must not be
 * empty.
 */
#include "ui/menus/handbooks/EndTip.h"

#include "core/LangUtil.h"
#include "engine/Basics.h"

namespace {

constexpr float kFirstTipTime = 5, kTipTime = 8, kFadeTime = 0.5f;

}  // namespace

void EndTip::Bind(engine::Fields& field) {
    field("text", text);
    field("tips", tips);
}

void EndTip::OnEnable() {
    text->color.a = 1;
    ShowTip(kFirstTipTime);
}

void EndTip::OnFrame() {
    tipPlayTime -= engine::Time::Delta();
    // An 8-second tip starts to fade when 0.5 seconds remain. The next one starts transparent and
    // fades in over its first half second.
    const float target = tipPlayTime > kFadeTime ? 1 : 0;
    text->color.a = engine::MoveTowards(text->color.a, target, engine::Time::Delta() / kFadeTime);
    if (tipPlayTime > 0) return;
    tipCount = (tipCount + 1) % tips.size();
    ShowTip(kTipTime);
}

void EndTip::ShowTip(float seconds) {
    text->text = LangUtil::GetValue(tips.at(tipCount));
    tipPlayTime = seconds;
}
