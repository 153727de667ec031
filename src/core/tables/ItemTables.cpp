/*
 * Builds the item lookup tables as compile-time constants, so no startup code has to fill them.
 * Facts with a single value are written as key and value pairs and handed straight to a table.
 * Containers and garments carry several values, so each is written once as a record, and kColumn
 * pairs the record's key with one member to make a table per member. The rows are private here,
 * and other code reads them through the extern names. The tables meet through shared items: a
 * carcass with a ground template also has a butchering row.
 */
#include "core/tables/ItemTables.h"

#include "core/tables/Column.h"

namespace Constants {
namespace {

using enum Wuping;

// One record supplies a row to each of five tables, which keeps their keys identical. A filled
// form left out of an initializer still compiles and becomes the enum's zero value, so a new
// container must name all five.
struct Container {
    Wuping key;
    Wuping clean, pond, sea, poisoned, muddy;
};

// The garment is the key and not the slot, because several garments can compete for one slot.
struct Garment {
    Wuping key;
    Clothes slot;
    int days;
};

// Every key here also has a row in kNeedKill, so whatever is laid on the ground can be butchered.
// Keep that true when adding an animal.
constexpr std::pair<Wuping, std::string_view> kFloorAnimal[] = {
    {LingyangObj, "Prefab/Animals/FloorLingyang"},
    {PigObj, "Prefab/Animals/FloorPig"},
    {DeerObj, "Prefab/Animals/FloorDeer"},
    {DieWolf, "Prefab/Animals/FloorWolf"},
    {DieLiegou, "Prefab/Animals/FloorLiegou"},
    {DieEyu, "Prefab/Animals/FloorEyu"},
    {DieBeer, "Prefab/Animals/FloorBear"},
    {YangObj, "Prefab/Animals/FloorYang"},
    {SmallShakeObj, "Prefab/Animals/FloorSmallShark"},
    {HeliObj, "Prefab/Animals/FloorHeli"},
    {XunluObj, "Prefab/Animals/FloorXunlu"},
    {SnowHuliObj, "Prefab/Animals/FloorSnowFox"},
    {DieJuxi, "Prefab/Animals/FloorJuxi"},
    {DieMiguan, "Prefab/Animals/FloorMiguan"},
    {DieHema, "Prefab/Animals/FloorHema"},
    {DieEmo, "Prefab/Animals/FloorEmo"},
};

constexpr Wuping kMiddleAnimal[] = {
    TuziObj,    DalongxiaFresh, JiayuFresh, WuzeiFresh,      HainiaoObj,     YeyaObj,          NianyuFresh,
    TuboshuObj, SnakeObj,       XiyiObj,    JianyuFresh,     SnowTuziObj,    XueyuFresh,       SanwenyuObj,
    NangShu,    SanjiBirdObj,   ChujiObj,   HuangshulangObj, StoneFishFresh, TanglangxiaFresh,
};

// A row holds at most four kinds of item, the capacity of ButcherYield, and PigObj already uses
// all four: 4 + 3 + 1 + 4 gives 12 items. Fruit that is cut up shares the table, so a key need not
// be an animal.
constexpr std::pair<Wuping, ButcherYield> kNeedKill[] = {
    {GuofuObj, {{LittleMeatFresh, 1}}},
    {BirdObject, {{LittleMeatFresh, 1}}},
    {WuyaObj, {{LittleMeatFresh, 2}}},
    {SanjiBirdObj, {{BigMeatFresh, 1}, {LittleMeatFresh, 2}}},
    {ChujiObj, {{BigMeatFresh, 2}, {LittleMeatFresh, 2}}},
    {HainiaoObj, {{BigMeatFresh, 1}, {LittleMeatFresh, 1}}},
    {SnowTuziObj, {{BigMeatFresh, 2}, {LittleMeatFresh, 1}, {SkinBad, 3}}},
    {TuziObj, {{BigMeatFresh, 2}, {LittleMeatFresh, 1}, {SkinBad, 2}}},
    {TuboshuObj, {{BigMeatFresh, 2}, {LittleMeatFresh, 1}, {SkinBad, 2}}},
    {LaoshuObj, {{LittleMeatFresh, 1}}},
    {PigObj, {{BigMeatFresh, 4}, {GreatMeatFresh, 3}, {Teeth, 1}, {SkinBad, 4}}},
    {DeerObj, {{BigMeatFresh, 3}, {GreatMeatFresh, 3}, {SkinGood, 1}}},
    {LingyangObj, {{BigMeatFresh, 3}, {GreatMeatFresh, 3}, {SkinGood, 1}}},
    {YeyaObj, {{BigMeatFresh, 2}}},
    {SnakeObj, {{SnakeMeatFresh, 2}}},
    {Liulian, {{LiulianMeat, 3}}},
    {Xiangjiao, {{SmallXiangjiao, 5}, {SeedXiangjiao, 1}}},
    {DieWolf, {{BigMeatFresh, 5}, {GreatMeatFresh, 4}, {Teeth, 1}, {SkinWolf, 1}}},
    {DieLiegou, {{BigMeatFresh, 5}, {GreatMeatFresh, 2}, {Teeth, 1}, {SkinBad, 4}}},
    {DieEyu, {{BigMeatFresh, 5}, {GreatMeatFresh, 3}, {Teeth, 1}, {SkinEyu, 1}}},
    {DieBeer, {{BigMeatFresh, 8}, {GreatMeatFresh, 8}, {Teeth, 1}, {SkinBeer, 2}}},
    {DieJuxi, {{BigMeatFresh, 5}, {GreatMeatFresh, 6}, {Teeth, 1}, {SkinBad, 5}}},
    {XieziObj, {{XieziMeatFresh, 1}, {XieziDugou, 1}}},
    {XiyiObj, {{BigMeatFresh, 3}, {SharpBone, 1}}},
    {YangObj, {{BigMeatFresh, 5}, {GreatMeatFresh, 3}, {SkinGood, 1}}},
    {Xigua, {{XiguaOpened, 4}, {SeedXigua, 2}}},
    {SongshuObj, {{LittleMeatFresh, 4}, {SkinBad, 1}}},
    {SmallShakeObj, {{BigMeatFresh, 2}, {GreatMeatFresh, 5}, {Teeth, 2}}},
    {SanwenyuObj, {{SanwenyuMeat, 6}, {SanwenyuYuzi, 2}, {SharpBone, 1}}},
    {XunluObj, {{BigMeatFresh, 5}, {GreatMeatFresh, 4}, {SkinGood, 2}, {Lujiao, 2}}},
    {SnowHuliObj, {{BigMeatFresh, 2}, {GreatMeatFresh, 1}, {SkinBad, 6}}},
    {NangShu, {{BigMeatFresh, 1}, {LittleMeatFresh, 2}, {SkinBad, 1}}},
    {HuangshulangObj, {{BigMeatFresh, 1}, {LittleMeatFresh, 1}, {SkinBad, 1}}},
    {DieMiguan, {{BigMeatFresh, 3}, {GreatMeatFresh, 1}, {SkinBad, 4}}},
    {DieHema, {{BigMeatFresh, 10}, {GreatMeatFresh, 8}, {Dabian, 2}, {SkinBad, 2}}},
    {DieEmo, {{BigMeatFresh, 4}, {GreatMeatFresh, 2}, {Teeth, 2}, {SkinBad, 2}}},
    {FrogHuangquan, {{FrogMeatFresh, 1}, {KangduNang, 1}}},
    {HeliObj, {{BigMeatFresh, 4}, {GreatMeatFresh, 2}, {SkinBad, 3}}},
};

// Order changes the odds, since a later entry is reached only when the earlier ones fail. With a
// separate roll for each, BigShuihulu gives HuangshanFresh in 60% of cases, XiaolongxiaFresh in
// 0.4 * 0.3 = 12%, and nothing in the other 28%. The chances in a row therefore need not add up to
// 1.
constexpr std::pair<Wuping, OpenChances> kNeedOpen[] = {
    {BigShuihulu, {{HuangshanFresh, 0.6f}, {XiaolongxiaFresh, 0.3f}}},
    {YibeiBox, {{YibeiFresh, 1.0f}}},
    {Dagutou, {{SharpBone, 0.4f}, {GusuiRou, 0.66f}}},
    {LangzhuObj, {{KangduNang, 0.5f}, {GusuiRou, 0.66f}}},
    {TenvoldObj, {}},
};

// This chance comes on top of the fixed yield. XiyiObj and SanwenyuObj already give a certain
// SharpBone in kNeedKill and so have no row here.
constexpr std::pair<Wuping, float> kSharpBoneGetPro[] = {
    {SongshuObj, 0.12f},
    {GuofuObj, 0.1f},
    {BirdObject, 0.1f},
    {WuyaObj, 0.1f},
    {NangShu, 0.35f},
    {LaoshuObj, 0.1f},
    {SanjiBirdObj, 0.2f},
    {HainiaoObj, 0.2f},
    {YeyaObj, 0.2f},
    {ChujiObj, 0.35f},
    {HuangshulangObj, 0.15f},
    {FishMeatCanEat, 0.15f},
    {ChangyuCanEat, 0.05f},
    {LuyuCanEat, 0.15f},
    {SeaLuyuCanEat, 0.15f},
    {NianyuCanEat, 0.15f},
    {AngciCanEat, 0.35f},
    {JianyuCanEat, 0.9f},
    {FeiyuCanEat, 0.08f},
    {XueyuCanEat, 0.3f},
    {ShirenFishCanEat, 0.25f},
    {StoneFishCanEat, 0.2f},
    {TanglangxiaCanEat, 0.1f},
    {CookKaoyudacan, 0.9f},
    {CookGaoshanDunyu, 0.9f},
    {CookHexianhui, 0.15f},
    {CookWaterFish, 0.15f},
    {CookWaterLuyu, 0.15f},
    {CookSnowDunyu, 0.55f},
    {CookSanzhisongshu, 0.2f},
    {CookKaoquanshu, 0.5f},
    {CookYeziji, 0.35f},
    {CookShechiKaochuan, 0.2f},
    {CookShibanMoguRou, 0.25f},
};

// Only empty containers are listed. The forms with unclean water appear neither here nor in
// kWaterPuts.
constexpr std::pair<Wuping, std::string_view> kOtherPuts[] = {
    {BambooBox, "Prefab/Box/BambooBox"},
    {ShupiBox, "Prefab/Box/ShupiBox"},
};

// The templates are the same as for the empty containers, so the template path alone cannot tell a
// full one from an empty one.
constexpr std::pair<Wuping, std::string_view> kWaterPuts[] = {
    {BambooBoxWithWater, "Prefab/Box/BambooBox"},
    {ShupiBoxWithWater, "Prefab/Box/ShupiBox"},
};

// Reverses the four unclean columns of kContainers, and clean water is left out. These rows are
// written by hand and not derived, so a new container needs four more here. For example, BambooBox
// becomes BambooBoxWithSeaWater through boxSeaMap, and this table leads back to BambooBox.
constexpr std::pair<Wuping, Wuping> kBoxGuolvMap[] = {
    {BambooBoxWithDirtyWater2, BambooBox}, {BambooBoxWithSeaWater, BambooBox},  {BambooBoxWithDuWater, BambooBox},
    {BambooBoxWithDirtyWater, BambooBox},  {ShupiBoxWithDirtyWater2, ShupiBox}, {ShupiBoxWithSeaWater, ShupiBox},
    {ShupiBoxWithDuWater, ShupiBox},       {ShupiBoxWithDirtyWater, ShupiBox},
};

// The enum names do not say which water is meant: the form ending in DirtyWater2 is pond water,
// while plain DirtyWater is muddy. Swapping them would compile without complaint.
constexpr Container kContainers[] = {
    {.key = BambooBox,
     .clean = BambooBoxWithWater,
     .pond = BambooBoxWithDirtyWater2,
     .sea = BambooBoxWithSeaWater,
     .poisoned = BambooBoxWithDuWater,
     .muddy = BambooBoxWithDirtyWater},
    {.key = ShupiBox,
     .clean = ShupiBoxWithWater,
     .pond = ShupiBoxWithDirtyWater2,
     .sea = ShupiBoxWithSeaWater,
     .poisoned = ShupiBoxWithDuWater,
     .muddy = ShupiBoxWithDirtyWater},
};

// Five garments share the Piyi slot, so a slot cannot be turned back into a garment. Their days
// run from 10 for BadPiyi to 28 for BearPiyi.
constexpr Garment kGarments[] = {
    {BadPiyi, Clothes::Piyi, 10},  {GoodPiyi, Clothes::Piyi, 18},           {WolfPiyi, Clothes::Piyi, 22},
    {EyuPiyi, Clothes::Piyi, 22},  {BearPiyi, Clothes::Piyi, 28},           {Douli, Clothes::Douli, 11},
    {Shipin, Clothes::Shipin, 12}, {RainClothes, Clothes::RainClothes, 11}, {Hutui, Clothes::Hutui, 12},
    {Shoe, Clothes::Shoe, 12},
};

}  // namespace

// The constinit keyword makes the build fail if a table ever needs runtime initialization, so
// static initializers elsewhere can read these tables in whatever order they run.
constinit const Table<Wuping, std::string_view> floorAnimal{kFloorAnimal};
constinit const Group<Wuping> middleAnimal{kMiddleAnimal};
constinit const Table<Wuping, ButcherYield> needKill{kNeedKill};
constinit const Table<Wuping, OpenChances> needOpen{kNeedOpen};
constinit const Table<Wuping, float> sharpBoneGetPro{kSharpBoneGetPro};
constinit const Table<Wuping, std::string_view> otherPuts{kOtherPuts};
constinit const Table<Wuping, std::string_view> waterPuts{kWaterPuts};
constinit const Table<Wuping, Wuping> boxGuolvMap{kBoxGuolvMap};
// This table and the next four have the same keys, so an item found in one is found in all of
// them.
constinit const Table<Wuping, Wuping> boxMap{kColumn<kContainers, &Container::clean>};
constinit const Table<Wuping, Wuping> boxPondMap{kColumn<kContainers, &Container::pond>};
constinit const Table<Wuping, Wuping> boxSeaMap{kColumn<kContainers, &Container::sea>};
constinit const Table<Wuping, Wuping> boxDuMap{kColumn<kContainers, &Container::poisoned>};
constinit const Table<Wuping, Wuping> boxDirtyMap{kColumn<kContainers, &Container::muddy>};
// Shares its keys with clothesMapDay, so a garment with a slot always has a lifetime too.
constinit const Table<Wuping, Clothes> clothesMap{kColumn<kGarments, &Garment::slot>};
constinit const Table<Wuping, int> clothesMapDay{kColumn<kGarments, &Garment::days>};

}  // namespace Constants
