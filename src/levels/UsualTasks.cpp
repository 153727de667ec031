/*
 * Turns rows of an item and its task targets into lookup pools, and holds the usual pool for each
 * activity: gathering, cooking, eating, building, and hunting by stone, fork, firecracker, bow or
 * trap. PoolOf builds each usual pool on its first use, and callers then share that one table by
 * const reference. Offer combines such a pool with a list of items and with rows that override it,
 * and returns a new pool of just the offered items. A mismatch between the list and the rows ends
 * in an exception, not in a task without targets.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "levels/Places.h"

// Callers here name Key themselves, as in PoolOf<Wuping>({...}), because the nested braces of a
// table give the compiler nothing to deduce it from.
template <class Key>
TaskPool<Key> PoolOf(TargetRows<Key> rows) {
    TaskPool<Key> pool;
    for (const Targets<Key>& row : rows) pool.emplace(row.key, row.targets);
    return pool;
}

// For each offered item the caller's own row wins over the usual one. With UsualGathering, the
// items Quchong and BigLeaf and one own row {Quchong, {{2, 1}}}, the result holds Quchong with {2,
// 1} and BigLeaf with its usual {4, 1}, {8, 2}, {12, 3}. The type_identity_t keeps the item list
// out of deduction, so Key comes from the other arguments.
template <class Key>
TaskPool<Key> Offer(const TaskPool<Key>& usual, std::initializer_list<std::type_identity_t<Key>> items,
                    TargetRows<Key> own) {
    const TaskPool<Key> ownPool = PoolOf<Key>(own);
    TaskPool<Key> pool;
    for (const Key item : items) {
        const auto found = ownPool.find(item);
        const auto given = usual.find(item);
        // An item needs targets from at least one side. This check also guards the choice below,
        // which reads the usual entry without testing it again.
        if (found == ownPool.end() && given == usual.end()) {
            throw std::invalid_argument(fmt::format("{} has no usual task targets", engine::NameOf(item)));
        }
        pool.emplace(item, found != ownPool.end() ? found->second : given->second);
    }
    // The reverse check: an own row for an item missing from the list would otherwise be ignored
    // without a word, for example after the item was taken off the list but its row was left
    // behind.
    for (const auto& [item, targets] : ownPool) {
        if (!pool.contains(item)) throw std::invalid_argument(fmt::format("{} is not offered", engine::NameOf(item)));
    }
    return pool;
}

// The template bodies stand in this source file, so other sources can link only to the
// instantiations named here. A third key type needs its own pair of lines.
template TaskPool<Wuping> PoolOf(TargetRows<Wuping>);
template TaskPool<BuildThing> PoolOf(TargetRows<BuildThing>);
template TaskPool<Wuping> Offer(const TaskPool<Wuping>&, std::initializer_list<Wuping>, TargetRows<Wuping>);
template TaskPool<BuildThing> Offer(const TaskPool<BuildThing>&, std::initializer_list<BuildThing>,
                                    TargetRows<BuildThing>);

using enum Wuping;

// In the lists written out in these tables the first number of each pair rises from pair to pair,
// while the second stays between 1 and 5 and never falls. A new list should keep that order. The
// table is a function-local static, so it is built on the first call and the returned reference
// stays good until the program ends.
const TaskPool<Wuping>& UsualGathering() {
    static const TaskPool<Wuping> pool = PoolOf<Wuping>({
        {Quchong, kLadderTo3},
        {HardLittleWood, kLadderTo3},
        {FireGrass, kLadderTo3},
        {BigLeaf, {{4, 1}, {8, 2}, {12, 3}}},
        {Tengtiao, kLadderTo3},
        {Shuzhi, kLadderTo3},
        {SharpStone, kStars23},
        {ZhuziTree, {{2, 1}, {4, 2}, {6, 3}}},
        {GrassJiaobai, {{2, 1}, {4, 2}, {6, 3}}},
        {GrassZushun, {{2, 1}, {4, 2}, {6, 3}}},
        {FrogMeatFresh, kLadderTo3},
        {FishMeatFresh, kStars35},
        {LittleMeatFresh, kLadderTo3},
        {BigMeatFresh, kStars35},
        {GreatMeatFresh, {{1, 5}, {2, 5}}},
        {Niaodan, {{2, 2}, {4, 4}}},
        {Shupi, kLadderTo3},
        {Shiban, kStars122},
        {Aicao, kStars1122},
        {Dabian, kStars122},
        {Teeth, kStars45},
        {SharpBone, kStars245},
        {XianrenzhuGuoshi, {{2, 1}, {4, 2}, {6, 3}}},
        {Yelvcao, kLadderTo3},
        {YeziGuoshi, kLadderTo3},
        {YunaiFresh, {{2, 1}, {4, 1}, {6, 2}, {8, 2}}},
        {SeaLuyuFresh, kStars35},
        {PangxieFresh, kStars234},
        {YezixieFresh, kStars234},
        {DalongxiaFresh, kStars35},
        {YunshanLeaf, {{4, 1}, {8, 2}, {12, 3}}},
        {NianyuFresh, kStars35},
        {XiaolongxiaFresh, kLadderTo3},
        {Lanmei, kStars1122},
        {Renshen, kStars45},
        {Shanyao, {{1, 1}, {2, 1}, {3, 2}, {4, 3}}},
        {SnakeObj, kStars35},
        {SnakeMeatFresh, {{2, 3}, {4, 5}}},
        {TudouFresh, {{4, 1}, {8, 2}}},
        {Haidai, {{2, 1}, {4, 2}}},
        {Songguo, {{2, 1}, {5, 2}, {8, 3}}},
        {ShanbeiFresh, kStars122},
        {Wuyaguo, kStars122},
        {JiyouguFresh, {{2, 1}, {4, 2}}},
    });
    return pool;
}

// Keyed by the Fresh items only. Targets may differ from those for gathering the same item:
// FishMeatFresh has kStars345 here and kStars35 there.
const TaskPool<Wuping>& UsualCooking() {
    static const TaskPool<Wuping> pool = PoolOf<Wuping>({
        {FrogMeatFresh, kStars1233},    {FishMeatFresh, kStars345},
        {LittleMeatFresh, kLadderTo5},  {BigMeatFresh, kStars35},
        {GreatMeatFresh, kStars45},     {YunaiFresh, {{2, 1}, {4, 1}, {6, 2}, {8, 2}}},
        {SeaLuyuFresh, kStars35},       {HaixiaFresh, kStars23},
        {PangxieFresh, kStars234},      {YezixieFresh, kStars234},
        {DalongxiaFresh, kStars35},     {NianyuFresh, kStars345},
        {XiaolongxiaFresh, kStars1233}, {SnakeMeatFresh, {{1, 2}, {2, 3}, {4, 5}}},
        {TudouFresh, {{4, 1}, {8, 2}}}, {ShanbeiFresh, kStars122},
        {WuzeiFresh, kStars23},         {JiyouguFresh, {{2, 1}, {4, 2}}},
        {ShirenFishFresh, kStars234},
    });
    return pool;
}

// Each CanEat row carries the same targets as the Fresh row of that name in UsualCooking, as
// FishMeat does with kStars345 in both, so a change to one of them parts the two. Things eaten as
// gathered have their own rows: GrassZushun goes in steps of one here, from {1, 1} to {6, 3}, and
// in steps of two in UsualGathering.
const TaskPool<Wuping>& UsualEating() {
    static const TaskPool<Wuping> pool = PoolOf<Wuping>({
        {Quchong, kLadderTo3},
        {GrassJiaobai, {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}}},
        {GrassZushun, {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}}},
        {FrogMeatCanEat, kStars1233},
        {FishMeatCanEat, kStars345},
        {LittleMeatCanEat, kLadderTo5},
        {BigMeatCanEat, kStars35},
        {GreatMeatCanEat, kStars45},
        {ShrimpMeat, kLadderTo5},
        {Niaodan, kLadderTo5},
        {CookXunRou, kStars34},
        {XianrenzhuGuoshi, {{2, 1}, {4, 2}, {6, 3}}},
        {Yelvcao, kLadderTo3},
        {SijiaosheObj, kStars1233},
        {YeziGuoshi, kLadderTo3},
        {YeziGuorou, {{1, 1}, {2, 3}, {3, 3}}},
        {YunaiCanEat, {{2, 1}, {4, 1}, {6, 2}, {8, 2}}},
        {SeaLuyuCanEat, kStars35},
        {HaixiaCanEat, kStars23},
        {PangxieCanEat, kStars234},
        {YezixieCanEat, kStars234},
        {DalongxiaCanEat, kStars35},
        {NianyuCanEat, kStars345},
        {XiaolongxiaCanEat, kStars1233},
        {Lanmei, kStars1122},
        {Renshen, kStars45},
        {Shanyao, {{1, 1}, {2, 1}, {3, 2}, {4, 3}}},
        {SnakeMeatCanEat, {{1, 2}, {2, 3}, {4, 5}}},
        {CookRenshentang, kStars45},
        {TudouCanEat, {{4, 1}, {8, 2}}},
        {Haidai, {{2, 1}, {4, 2}}},
        {CookHaiyangkuizeng, kStars45},
        {Songguo, {{2, 1}, {5, 2}, {8, 3}}},
        {ShanbeiCanEat, kStars122},
        {JiyouguCanEat, {{2, 1}, {4, 2}}},
        {Wuyaguo, kStars122},
        {ShirenFishCanEat, kStars234},
    });
    return pool;
}

// The only pool keyed by BuildThing. Its names are written in full because the using enum above
// covers Wuping alone.
const TaskPool<BuildThing>& UsualBuilding() {
    static const TaskPool<BuildThing> pool = PoolOf<BuildThing>({
        {BuildThing::Fire, kStars122},
        {BuildThing::Barrior, kStars234},
        {BuildThing::ShanlanWood, kStars23},
        {BuildThing::Lubiao, kStars122},
        {BuildThing::StoneKnife, kOnly2},
        {BuildThing::StoneAx, kOnly2},
        {BuildThing::Wadiqi, kOnly2},
        {BuildThing::HighTool, kOnly2},
        {BuildThing::ChuChongJi, kOnly2},
        {BuildThing::BoneNeedle, kOnly3},
        {BuildThing::Baozhu, kOnly2},
        {BuildThing::BambooFork, kOnly2},
        {BuildThing::Gong, kOnly2},
        {BuildThing::Arrow, kStars1122},
        {BuildThing::SmallWaterTrap, kLadderTo2},
        {BuildThing::SmallBirdTrap, kLadderTo2},
        {BuildThing::BigWaterTrap, kOnly3},
        {BuildThing::BigBirdTrap, kStars23},
        {BuildThing::BigAnimalTrap, kOnly3},
        {BuildThing::HandFire, kLadderTo2},
        {BuildThing::ProtectFire, kOnly2},
        {BuildThing::StoneTrap, kLadderTo2},
        {BuildThing::ShuLine, {{3, 1}, {6, 2}, {9, 3}}},
        {BuildThing::BambooBox, kLadderTo4},
        {BuildThing::ShupiBox, kStars23},
        {BuildThing::Shoe, kOnly2},
        {BuildThing::Hutui, kOnly2},
        {BuildThing::Douli, kOnly2},
        {BuildThing::RainClothes, kOnly3},
        {BuildThing::Shipin, kOnly4},
        {BuildThing::GoodPiyi, kOnly5},
        {BuildThing::WolfPiyi, kOnly5},
        {BuildThing::ShanlanStone, kStars23},
        {BuildThing::Guolvqi, kOnly3},
        {BuildThing::BadPiyi, kOnly4},
        {BuildThing::YeziTrap, kLadderTo2},
        {BuildThing::EyuPiyi, kOnly5},
        {BuildThing::XiaTrap, kLadderTo2},
        {BuildThing::SnakeTrap, kStars34},
        {BuildThing::WannengTrap, kStars35},
        {BuildThing::BearPiyi, kOnly5},
        {BuildThing::XiyiTrap, kStars34},
        {BuildThing::Fengbiao, kStars122},
        {BuildThing::SharkTrap, kOnly3},
        {BuildThing::Boat, kOnly4},
    });
    return pool;
}

// The shortest of the hunting pools. An animal without a row here, such as TuziObj, can still be
// offered for stones, but only with an own row; otherwise Offer throws.
const TaskPool<Wuping>& UsualStoneHunting() {
    static const TaskPool<Wuping> pool = PoolOf<Wuping>({
        {FrogObject, kStars122334},
        {SijiaosheObj, kStars122334},
        {PangxieFresh, kStars122334},
        {XieziObj, kStars122334},
        {SongshuObj, kStars222},
    });
    return pool;
}

// The same animal can have other targets for another weapon: TuziObj has kStars2345 here and for
// the bow, but kStars234 for firecrackers and kStars245 for traps.
const TaskPool<Wuping>& UsualForkHunting() {
    static const TaskPool<Wuping> pool = PoolOf<Wuping>({
        {FrogObject, kStars122334},
        {FishMeatFresh, kStars345},
        {TuziObj, kStars2345},
        {SeaLuyuFresh, kStars345},
        {PangxieFresh, kStars122334},
        {YezixieFresh, kStars2345},
        {DalongxiaFresh, kStars45},
        {NianyuFresh, kStars345},
        {TuboshuObj, kStars2345},
        {XiyiObj, kStars345},
        {SongshuObj, kStars222},
        {ShirenFishFresh, kStars234},
    });
    return pool;
}

// All rows share kStars234 except XiyiObj, which keeps the kStars345 it has in the other hunting
// pools that list it. SongshuObj has no row here, unlike in the other four.
const TaskPool<Wuping>& UsualFirecrackerHunting() {
    static const TaskPool<Wuping> pool = PoolOf<Wuping>({
        {FrogObject, kStars234},
        {FishMeatFresh, kStars234},
        {TuziObj, kStars234},
        {SijiaosheObj, kStars234},
        {PangxieFresh, kStars234},
        {YezixieFresh, kStars234},
        {DalongxiaFresh, kStars234},
        {SeaLuyuFresh, kStars234},
        {NianyuFresh, kStars234},
        {XieziObj, kStars234},
        {XiyiObj, kStars345},
        {ShirenFishFresh, kStars234},
    });
    return pool;
}

// BirdObject is usual only here and in UsualTrapping, with kStars122334 here and kLadderTo5 there.
const TaskPool<Wuping>& UsualBowHunting() {
    static const TaskPool<Wuping> pool = PoolOf<Wuping>({
        {FrogObject, kStars122334},
        {BirdObject, kStars122334},
        {TuziObj, kStars2345},
        {PangxieFresh, kStars122334},
        {YezixieFresh, kStars2345},
        {YeyaObj, kStars345},
        {XiyiObj, kStars345},
        {SongshuObj, kStars222},
    });
    return pool;
}

// The widest hunting pool. DeerObj, PigObj, YangObj and SmallShakeObj have a row in no other pool,
// and all four use kOnly5, so offering one of them for a weapon takes an own row.
const TaskPool<Wuping>& UsualTrapping() {
    static const TaskPool<Wuping> pool = PoolOf<Wuping>({
        {ShrimpMeat, kLadderTo5},  {BirdObject, kLadderTo5},       {FishMeatFresh, kStars245},
        {SanjiBirdObj, kStars245}, {TuziObj, kStars245},           {LaoshuObj, kLadderTo5},
        {DeerObj, kOnly5},         {SijiaosheObj, kLadderTo5},     {PigObj, kOnly5},
        {HaixiaFresh, kStars234},  {SeaLuyuFresh, kStars245},      {HainiaoObj, kStars345},
        {PangxieFresh, kStars245}, {YezixieFresh, kStars245},      {DalongxiaFresh, kStars35},
        {NianyuFresh, kStars245},  {XiaolongxiaFresh, kStars1233}, {YeyaObj, kStars35},
        {SnakeObj, kStars35},      {XieziObj, kLadderTo5},         {XiyiObj, kStars345},
        {YangObj, kOnly5},         {SongshuObj, kStars222},        {SmallShakeObj, kOnly5},
        {NangShu, kStars234},      {ShirenFishFresh, kStars234},
    });
    return pool;
}
