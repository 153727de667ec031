/*
 * Builds a menu screen from a fixed list of buildable things, one row per entry and in the list's
 * order. A thing left out of the list gets no row, and one entered twice would get two.
 */
#include "ui/menus/handbooks/IndexTool.h"

#include "catalogue/BuildUtil.h"
#include "engine/Basics.h"

namespace {

using enum BuildThing;

// clang-format off
constexpr BuildThing btList[] = {
    Fire, HandFire, GreenHouse, StoneHouse, YunshanLeafHouse, PobuHouse, SnowHouse, FamilyHouse, PiwuHouse, Guolvqi,
    Lubiao, Fengbiao, StoneKnife, StoneAx, Wadiqi, HighTool, ChuChongJi, BoneNeedle, BambooFork, Baozhu, Gong, Arrow,
    FishingTool, SmallWaterTrap, SmallBirdTrap, XiaTrap, BigWaterTrap, BigBirdTrap, StoneTrap, BigAnimalTrap,
    YeziTrap, SnakeTrap, XiyiTrap, WannengTrap, SharkTrap, SnowTrap, LudouGrassTrap, HeliTrap, ShuLine, BambooBox,
    ShupiBox, Barrior, ShanlanWood, ShanlanStone, ShanlanSnow, JieduJi, DangerTrap, Boat, Shoe, Hutui, Douli,
    RainClothes, Shipin, BadPiyi, GoodPiyi, WolfPiyi, EyuPiyi, BearPiyi,
};
// clang-format on

}  // namespace

void IndexToolItem::Bind(engine::Fields& field) {
    field("icon", toolIcon);
    field("caption", toolName);
    field("info", toolInfo);
}

// Only the icon is set here, as it does not depend on the language. The thing is stored first for
// ShowText, which would otherwise look up the enum's zero value.
void IndexToolItem::ShowTool(BuildThing thing) {
    mybt = thing;
    toolIcon->sprite = BuildUtil::GetBuildSprite(thing);
}

void IndexToolItem::ShowText() {
    toolName->text = BuildUtil::GetBuildName(mybt);
    toolInfo->text = BuildUtil::GetBuildMsg(mybt);
}

void IndexTool::Build() {
    for (const BuildThing thing : btList) AddRow<IndexToolItem>("Prefab/Home/IndexToolItem").ShowTool(thing);
}
