/*
 * Fills one slot of the detail view by comparing a material's stock with the amount a recipe
 * needs. The stock is counted once, when the slot is set, so it must be set again after the stock
 * changes.
 */
#include "world_objects/build_menu/CailiaoItem.h"

#include <fmt/format.h>

#include "catalogue/BuildUtil.h"
#include "engine/Basics.h"
#include "engine/ui/Controls.h"
#include "hud/GMManager.h"
#include "world_objects/placing/Materials.h"

namespace {

constexpr engine::Color kDarkRed{0.5f, 0.25f, 0.25f}, kGreen{0, 1, 0}, kGreenOutline{0.1f, 0.2f, 0.08f};

}  // namespace

void CailiaoItem::Bind(engine::Fields& field) {
    field("cailiaoImage", cailiaoImage);
    field("cailiaoNum", cailiaoNum);
}

void CailiaoItem::OnCreate() {
    Get<engine::Button>()->SetAction(*this, [this] { ShowWupingName(); });
}

void CailiaoItem::SetCailiaoEnable(Wuping kind, int num) {
    currentWp = kind;
    currentNum = num;
    totalNum = Materials::Count(kind);
    cailiaoImage->sprite = BuildUtil::GetWupingSprite(kind);
    // With 3 in stock and 5 needed this reads "3 / 5" in dark red, and ifLoseCailiao gives 2.
    // Equal numbers count as enough.
    cailiaoNum->text = fmt::format("{} / {}", totalNum, currentNum);
    const bool isShort = totalNum < currentNum;
    cailiaoNum->color = isShort ? kDarkRed : kGreen;
    // Bright green alone is lost on the paper.
    cailiaoNum->outline = isShort ? engine::kClear : kGreenOutline;
    Owner().SetActive(true);
}

void CailiaoItem::SetCailiaoDisable() {
    // Zeroing both numbers makes ifLoseCailiao return 0, so an unused slot does not pass for a
    // shortage.
    currentNum = totalNum = 0;
    Owner().SetActive(false);
}

void CailiaoItem::ShowWupingName() const {
    constexpr float kSeconds = 2;
    GMManager::instance->ShowText(fmt::format("『{}』", BuildUtil::GetWupingName(currentWp).value_or("")), kSeconds);
}
