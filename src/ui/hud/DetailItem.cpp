/*
 * Shows one line about an item and moves and fades it on the fixed steps. The three public setters
 * differ in mode, colour and duration and all go through `Show`, which puts the line at its rest
 * position; `OnStep` then counts `showTime` down and hides the line at zero.
 */
#include "ui/hud/DetailItem.h"

#include <fmt/format.h>

#include "catalogue/BuildUtil.h"
#include "engine/Basics.h"
#include "ui/hud/FloatingMessage.h"

namespace hud {

void DetailItem::Bind(engine::Fields& field) {
    field("detailImage", detailImage);
    field("detailText", detailText);
    field("myRect", myRect);
    field("targetRect", targetRect);
}

void DetailItem::SetDetailGetEnable(Wuping wp, int num) {
    Show(Mode::Gain, wp, num, 3, {0, 1, 0});
}

void DetailItem::SetDetailLoseEnable(Wuping wp, int num) {
    Show(Mode::Loss, wp, num, 5, {1, 0, 0});
}

void DetailItem::SetDetailCostEnable(Wuping wp, int num) {
    Show(Mode::Cost, wp, num, 3, engine::kWhite);
    // Must follow `Show`, which has just put the line at rest: a cost starts at the target and
    // glides back from there.
    myRect->SetScreenPosition(targetRect->ScreenPosition());
}

void DetailItem::SetDetailDisable() {
    // Zero also makes `ifCanShow` true, so the row can be handed out again.
    showTime = 0;
    Owner().SetActive(false);
}

void DetailItem::Show(Mode newMode, Wuping wp, int num, float seconds, engine::Color color) {
    // Taken once, before the first move. Read later, it could be a point halfway along an earlier
    // flight.
    if (!initPos) initPos = myRect->AnchoredPosition();
    myRect->SetAnchoredPosition(*initPos);
    mode = newMode;
    showTime = seconds;
    detailImage->sprite = BuildUtil::GetWupingSprite(wp);
    detailImage->color = engine::kWhite;
    detailText->text = fmt::format("{} x {}", BuildUtil::GetWupingName(wp).value_or(""), num);
    detailText->color = color;
    detailText->outline = OutlineFor(color);
    Owner().SetActive(true);
}

void DetailItem::OnStep() {
    constexpr float kApproach = 5 * engine::Time::kStep;
    showTime -= engine::Time::kStep;
    if (showTime <= 0) return SetDetailDisable();
    if (mode == Mode::Cost) myRect->SetAnchoredPosition(engine::Lerp(myRect->AnchoredPosition(), *initPos, kApproach));
    // Movement of a gain and all fading wait for the last second: a gain of 3 seconds stands for
    // 2, then leaves.
    if (!ifCanShow()) return;
    if (mode == Mode::Gain) {
        myRect->SetScreenPosition(engine::Lerp(myRect->ScreenPosition(), targetRect->ScreenPosition(), kApproach));
    }
    // Within the last second the time left runs from 1 to 0, so it serves directly as the opacity.
    detailImage->color.a = detailText->color.a = showTime;
}

}  // namespace hud
