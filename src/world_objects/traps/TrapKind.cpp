/*
 * Lists, for each kind of trap, how it catches and what recycling a broken one returns. The style
 * decides whether a catch may be a pair and whether the trap springs; the salvage also sets how
 * much room the bag must have, 1 + 2 = 3 units for XiaTrap.
 */
#include "world_objects/traps/TrapKind.h"

namespace {

using enum TrapKind::Style;
using enum Wuping;

constexpr bool kBig = true;

constexpr std::pair<BuildThing, TrapKind> kKinds[] = {
    {BuildThing::SmallWaterTrap, {Several, {{Tengtiao, 1}}}},
    {BuildThing::XiaTrap, {Several, {{Tengtiao, 1}, {YunshanLeaf, 2}}}},
    {BuildThing::SmallBirdTrap, {Springing, {{HardLittleWood, 1}}}},
    {BuildThing::BigWaterTrap, {Several, {{Tengtiao, 3}, {ShuLine, 2}}, kBig}},
    {BuildThing::BigBirdTrap, {Springing, {{ShuLine, 2}}}},
    {BuildThing::StoneTrap, {Springing, {{ShuLine, 1}}}},
    {BuildThing::BigAnimalTrap, {Springing, {{ShuLine, 3}}, kBig}},
    {BuildThing::YeziTrap, {Springing, {{Shiban, 1}}}},
    {BuildThing::SnakeTrap, {Single, {{Tengtiao, 1}, {SmallBirdTrap, 1}}, kBig}},
    {BuildThing::XiyiTrap, {Single, {{Tengtiao, 1}, {FireWood, 2}}}},
    {BuildThing::SharkTrap, {Single, {{Tengtiao, 2}, {ZhuziTree, 2}, {SkinBad, 1}}, kBig}},

    {BuildThing::WannengTrap, {Several, {{Shiban, 3}}}},
    {BuildThing::SnowTrap, {Single, {{GoodSnow, 2}, {YunshanLeaf, 2}}}},
    {BuildThing::LudouGrassTrap, {Single, {{FireWood, 4}, {LudouGrass, 2}}}},
    {BuildThing::HeliTrap, {Single, {{Shiban, 3}}}},
};

}  // namespace

// PreyTrapWupi uses the result unchecked, so each kind of trap built on it needs a row in kKinds.
const TrapKind& TrapKind::Of(BuildThing thing) {
    return Table<BuildThing, TrapKind>(kKinds).at(thing);
}
