/*
 * Holds the build recipes in one table and answers them by menu id, adjusted to the level being
 * played. A lookup copies the row, AdaptToLevel swaps materials and cost on the copy, and ToEnity
 * turns the result into the BuildEnity that callers get. The tables are constant, so the same id
 * can give another recipe only because GameData::gameLevel has changed. Ids must be unique and
 * rows ascending, because a lookup stops at the first match and the id list follows table order.
 */
#include <algorithm>

#include "catalogue/BuildUtil.h"
#include "core/GameData.h"

namespace {

// One place in a recipe. The default, no item and a count of 0, marks the place as unused, so a
// real material needs a count of at least 1 to get past ToEnity.
struct Material {
    Wuping item = Wuping::None;
    int count = 0;
};

// Filled by position in the tables: `{55, 40}` means 55 food, 40 water and, through the default,
// no stamina. The values are amounts taken and are written as positive numbers; ToEnity leaves out
// what is not above 0.
struct Cost {
    float food = 0, water = 0, stamina = 0;
};

// A recipe can ask for just one of these, which is how BuildEnity comes to have at most one
// requirement set. The names are used unqualified beside those of Wuping, so a new one must not
// repeat an item's name: `None`, for example, would clash with Wuping::None.
enum class Need { Nothing, Knife, Ax, Fire, Needle };

// A row of the recipe table, filled by position, so the order of the fields is part of the table's
// format. Trailing fields may be left out, but a later one needs those before it: recipe 20 writes
// `Nothing, 1` to ask for one bag slot without a tool.
struct Recipe {
    // Two ids may make the same thing: 0 makes a Fire from three materials and costs {30, 20,
    // 150}, while -1 makes one from 3 FireWood at no cost.
    int id;
    BuildThing makes;
    Material materials[4];  ///< Unused places have no count.
    Cost cost;
    Need need = Need::Nothing;
    // Not worked out from the yield, nor the yield from it: recipe 31 asks for 2 slots and yields
    // 2, while recipe 14 yields 1 and asks for no slot.
    int freeSlots = 0;
    int yield = 1;
};

/// What a level lacks, and what its recipe takes in the same place.
struct Substitute {
    // A row applies to this one level, so a swap wanted on both 8 and 12 is written twice.
    int level;
    int id;
    // The item to look for in the recipe. If the recipe does not contain it, the row silently does
    // nothing, so a change to a recipe's materials may need a matching change here.
    Wuping lacking;
    // Replaces the count as well as the item: on level 11 recipe 68 takes 3 Wuhuaguo where it
    // otherwise takes 4 GrassZushun.
    Material material;
};

// Replaces the whole cost of a recipe on one level. A part left out becomes 0 and is not kept from
// the recipe.
struct CostChange {
    int level;
    int id;
    Cost cost;
};

using enum Wuping;
using enum Need;

// Shared by many dishes, so a change here reaches every recipe that names it. Dishes with figures
// of their own, such as 56 with {3, 3, 10}, do not follow.
constexpr Cost kCooking{5, 5, 20};

// Menu id, result, materials, {food, water, stamina}, requirement, free bag slots, yield.
// clang-format off
constexpr Recipe kRecipes[] = {
    // Signs, fire and shelters
    {-2, BuildThing::Fengbiao, {{Shiban, 2}, {Pobu, 1}}, {5, 5, 10}},
    {-1, BuildThing::Fire, {{FireWood, 3}}, {}},
    {0, BuildThing::Fire, {{HardLittleWood, 1}, {FireGrass, 1}, {FireWood, 3}}, {30, 20, 150}},
    {1, BuildThing::GreenHouse, {{FloorTree, 5}, {BigLeaf, 13}, {Tengtiao, 3}}, {55, 40}},
    {2, BuildThing::HandFire, {{FireWood, 1}, {FireGrass, 1}, {Shuzhi, 1}}, {10, 10, 50}},
    {3, BuildThing::StoneHouse, {{FloorTree, 2}, {FloorStone, 6}, {Shiban, 7}}, {55, 45}},
    {4, BuildThing::YunshanLeafHouse, {{FloorTree, 3}, {YunshanLeaf, 15}, {Tengtiao, 2}}, {55, 40}},
    {5, BuildThing::PobuHouse, {{FloorTree, 3}, {Pobu, 5}, {Tengtiao, 2}}, {55, 40}},
    {6, BuildThing::SnowHouse, {{FloorTree, 3}, {FloorSnow, 3}, {YunshanLeaf, 7}, {Taixian, 8}}, {55, 40}},
    {7, BuildThing::FamilyHouse, {{FloorTree, 5}, {BigLeaf, 10}, {LudouGrass, 5}, {Tengtiao, 4}}, {55, 40}},
    {8, BuildThing::Lubiao, {{Shiban, 2}, {BigLeaf, 1}}, {5, 5, 10}},
    {9, BuildThing::Guolvqi, {{ZhuziTree, 3}, {BigLeaf, 8}, {ShuLine, 3}, {Tengtiao, 1}}, {30, 20, 150}},

    // Tools and weapons
    {10, BuildThing::StoneKnife, {{SharpStone, 1}, {Shiban, 1}}, {20, 10, 80}},
    {11, BuildThing::StoneAx, {{SharpStone, 1}, {Tengtiao, 1}, {FireWood, 1}}, {25, 15, 120}},
    {12, BuildThing::BambooFork, {{ZhuziTree, 1}, {Tengtiao, 1}}, {20, 10, 40}, Knife},
    {13, BuildThing::Gong, {{ZhuziTree, 1}, {ShuLine, 2}}, {80, 60, 300}, Knife},
    {14, BuildThing::Arrow, {{BigLeaf, 1}, {HardLittleWood, 1}, {ShuLine, 1}}, {15, 10, 60}, Knife},
    {15, BuildThing::Wadiqi, {{FireWood, 2}, {Tengtiao, 1}}, {15, 15, 60}},
    {16, BuildThing::HighTool, {{ZhuziTree, 2}, {Tengtiao, 2}}, {15, 15, 60}},
    {17, BuildThing::BoneNeedle, {{SharpBone, 1}, {Shiban, 1}}, {10, 10, 30}},
    {18, BuildThing::Baozhu, {{ZhuziTree, 1}, {Shuzhi, 1}, {ShuLine, 1}, {Dabian, 1}}, {20, 10, 40}, Knife},
    {19, BuildThing::FishingTool, {{ZhuziTree, 1}, {ShuLine, 5}, {SharpBone, 2}}, {20, 10, 40}},

    // Traps
    {20, BuildThing::SmallWaterTrap, {{BigLeaf, 4}, {Tengtiao, 1}, {FireGrass, 2}}, {50, 50, 150}, Nothing, 1},
    {21, BuildThing::SmallBirdTrap, {{BigLeaf, 4}, {HardLittleWood, 1}}, {40, 40, 120}, Nothing, 1},
    {22, BuildThing::BigWaterTrap, {{Tengtiao, 5}, {ShuLine, 5}}, {60, 60, 180}, Nothing, 1},
    {23, BuildThing::BigBirdTrap, {{ShuLine, 3}, {HardLittleWood, 2}, {ZhuziTree, 1}}, {60, 60, 180}, Nothing, 1},
    {24, BuildThing::StoneTrap, {{Shiban, 1}, {FireWood, 2}, {ShuLine, 2}}, {30, 30, 90}, Knife, 1},
    {25, BuildThing::BigAnimalTrap, {{Shiban, 1}, {ZhuziTree, 3}, {ShuLine, 5}}, {50, 50, 120}, Nothing, 1},
    {26, BuildThing::YeziTrap, {{Shiban, 1}, {FireWood, 1}, {YeziGuorou, 2}}, {25, 25, 40}, Nothing, 1},
    {27, BuildThing::XiaTrap, {{YunshanLeaf, 5}, {Tengtiao, 2}}, {25, 25, 40}, Nothing, 1},
    {28, BuildThing::SnakeTrap, {{SmallBirdTrap, 2}, {ZhuziTree, 2}, {Tengtiao, 2}}, {25, 25, 40}, Ax, 1},
    {29, BuildThing::WannengTrap, {{Shiban, 10}, {YunshanLeaf, 10}, {BigLeaf, 5}, {FireWood, 5}}, {25, 25, 40}},
    {30, BuildThing::XiyiTrap,
     {{XieziDugou, 4}, {SharpBone, 2}, {Tengtiao, 2}, {FireWood, 4}}, {25, 25, 40}, Nothing, 1},

    // Rope, containers and camp works
    {31, BuildThing::ShuLine, {{Shupi, 1}}, {20, 10, 40}, Knife, 2, 2},
    {32, BuildThing::BambooBox, {{ZhuziTree, 1}}, {30, 20, 80}, Knife, 1},
    {33, BuildThing::ShupiBox, {{Shupi, 1}, {Shuzhi, 1}}, {20, 10, 40}, Fire, 1},
    {34, BuildThing::BambooBoxWithWater, {{BambooBoxWithDirtyWater, 1}, {FireGrass, 1}}, {10, 5, 20}, Fire, 1},
    {35, BuildThing::Barrior, {{ZhuziTree, 4}, {Tengtiao, 3}}, {25, 20, 110}, Ax},
    {36, BuildThing::ChuChongJi, {{Aicao, 8}, {Shuzhi, 2}, {BambooBoxWithWater, 1}, {BigLeaf, 1}}, {20, 15, 60}},
    {37, BuildThing::DangerTrap, {{ZhuziTree, 10}, {Tengtiao, 9}, {Shiban, 6}, {FloorTree, 4}}, {50, 40, 150}, Ax},
    {38, BuildThing::Boat, {{ZhuziTree, 10}, {Tengtiao, 5}, {Pobu, 2}, {FloorTree, 2}}, {50, 40, 150}, Ax},

    // Fur and clothes
    {39, BuildThing::SkinGood, {{SkinBad, 14}}, {20, 20, 40}, Needle},
    {40, BuildThing::BadPiyi, {{SkinBad, 8}, {ShuLine, 2}}, {20, 20, 40}, Needle, 1},
    {41, BuildThing::Shoe, {{FireGrass, 4}, {Shupi, 2}}, {12, 12, 30}, Needle, 1},
    {42, BuildThing::Hutui, {{SkinBad, 4}, {ShuLine, 2}}, {15, 15, 40}, Needle, 1},
    {43, BuildThing::Douli, {{ZhuziTree, 2}, {BigLeaf, 6}, {Tengtiao, 1}}, {15, 15, 30}, Knife, 1},
    {44, BuildThing::RainClothes, {{Aicao, 6}, {BigLeaf, 8}, {FireGrass, 2}, {ShuLine, 2}}, {15, 15, 30}, Nothing, 1},
    {45, BuildThing::Shipin, {{Teeth, 1}, {SharpBone, 4}, {ShuLine, 2}}, {5, 5, 10}, Nothing, 1},
    {46, BuildThing::GoodPiyi, {{SkinGood, 1}, {ShuLine, 2}}, {12, 12, 30}, Needle, 1},
    {47, BuildThing::WolfPiyi, {{SkinWolf, 1}, {ShuLine, 2}}, {12, 12, 30}, Needle, 1},
    {48, BuildThing::EyuPiyi, {{SkinEyu, 1}, {ShuLine, 2}}, {12, 12, 30}, Needle, 1},
    {49, BuildThing::BearPiyi, {{SkinBeer, 1}, {ShuLine, 2}}, {12, 12, 30}, Needle, 1},

    // Dishes
    {50, BuildThing::CookSenlinShanzhen,
     {{GrassJiaobai, 3}, {GrassZushun, 3}, {GrassMoguFresh, 3}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {51, BuildThing::CookShengjiangHongmeiTang,
     {{Shengjiang, 2}, {GrassYecaomei, 4}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {52, BuildThing::CookWaterFish,
     {{FishMeatFresh, 1}, {ShrimpMeat, 4}, {LittleFishMeat, 3}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {53, BuildThing::CookTuziDunZushun, {{TuziObj, 1}, {GrassZushun, 4}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {54, BuildThing::CookSanjiDunMogu,
     {{SanjiBirdObj, 1}, {Niaodan, 2}, {GrassMoguFresh, 3}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {55, BuildThing::CookFrogZhou, {{FrogMeatFresh, 3}, {Digua, 2}, {BambooBoxWithWater, 1}}, kCooking, Fire, 1},
    {56, BuildThing::CookShala, {{XianrenzhuGuoshi, 2}, {Bingcao, 3}}, {3, 3, 10}, Knife, 1},
    {57, BuildThing::CookPidan, {{Niaodan, 2}, {Shuzhi, 1}, {BambooBoxWithDirtyWater, 1}}, {3, 3, 10}, Nothing, 1},
    {58, BuildThing::CookShanjiDunYeguo,
     {{SanjiBirdObj, 1}, {XianrenzhuGuoshi, 3}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {59, BuildThing::CookTurouDunYeguo,
     {{TuziObj, 1}, {Houmianbao, 2}, {HoumianbaoGen, 2}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {60, BuildThing::CookWaterLuyu, {{SeaLuyuFresh, 1}, {Haicao, 4}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {61, BuildThing::CookSeaBirdDinner,
     {{HainiaoObj, 1}, {Niaodan, 2}, {YeziGuorou, 3}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {62, BuildThing::CookZhusunDunYunai,
     {{GrassZushun, 3}, {YunaiFresh, 3}, {ShupiBoxWithWater, 1}}, {3, 3, 10}, Fire, 1},
    {63, BuildThing::CookSercetPangxie,
     {{YezixieFresh, 1}, {PangxieFresh, 3}, {Beilei, 3}, {Shiban, 1}}, kCooking, Nothing, 1},
    {64, BuildThing::CookDelisLongxia,
     {{DalongxiaFresh, 1}, {GrassZushun, 4}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {65, BuildThing::CookHaixianDacan,
     {{DalongxiaFresh, 1}, {PangxieFresh, 2}, {HaixiaFresh, 4}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {66, BuildThing::CookMalaXiaolongxia, {{XiaolongxiaFresh, 8}, {Lajiao, 4}, {YunshanLeaf, 3}}, kCooking, Fire, 1},
    {67, BuildThing::CookHexianhui,
     {{FishMeatFresh, 1}, {NianyuFresh, 1}, {ShrimpMeat, 4}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {68, BuildThing::CookYeyaDunZushun, {{YeyaObj, 1}, {GrassZushun, 4}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {69, BuildThing::CookYeweiYunaiZhou,
     {{FrogMeatFresh, 2}, {HuangshanFresh, 3}, {YunaiFresh, 4}, {BambooBoxWithWater, 1}}, kCooking, Fire, 1},
    {70, BuildThing::CookFengmiBing, {{Fengmi, 1}, {YunaiCanEat, 4}, {BigLeaf, 2}}, {2, 2, 10}, Nothing, 1},
    {71, BuildThing::CookFengmiJiang,
     {{Fengmi, 1}, {Lajiao, 2}, {GrassJiaobai, 2}, {BambooBoxWithWater, 1}}, {2, 2, 10}, Nothing, 1},
    {72, BuildThing::CookRenshentang, {{Renshen, 1}, {BambooBoxWithWater, 1}}, kCooking, Fire, 1},
    {73, BuildThing::CookLanmeiShala, {{Lanmei, 5}, {Lingjiao, 4}, {Zonglvxin, 2}, {Yecai, 2}}, kCooking, Knife, 1},
    {74, BuildThing::CookZhushunShu, {{TuboshuObj, 1}, {GrassZushun, 4}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {75, BuildThing::CookSnakeDunBie,
     {{SnakeMeatFresh, 2}, {JiayuFresh, 1}, {Shanyao, 2}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {76, BuildThing::CookGaoshanDunyu, {{LuyuFresh, 1}, {AngciFresh, 3}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {77, BuildThing::CookLanmeiXierouGao,
     {{Lanmei, 3}, {PangxieCanEat, 3}, {Lingjiao, 4}, {BambooBox, 1}}, kCooking, Knife, 1},
    {78, BuildThing::CookHaiyangkuizeng,
     {{PangxieCanEat, 2}, {YeziGuorou, 2}, {Haidai, 4}, {Shiban, 1}}, kCooking, Knife, 1},
    {79, BuildThing::CookHuluobo, {{Huluobo, 2}, {XieziMeatFresh, 4}, {BambooBoxWithWater, 1}}, kCooking, Fire, 1},
    {80, BuildThing::CookLingzhi, {{Lingzhi, 1}, {XieziDugou, 3}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {81, BuildThing::CookTudoubing, {{TudouCanEat, 7}, {Jitui, 2}, {Aicao, 3}, {BigLeaf, 2}}, kCooking, Knife, 1},
    {82, BuildThing::CookSeafish, {{SeaLuyuFresh, 1}, {ChangyuFresh, 3}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {83, BuildThing::CookShexitunguo,
     {{SnakeObj, 1}, {XiyiObj, 1}, {XianrenzhuGuoshi, 3}, {Shiban, 1}}, kCooking, Fire, 1},
    {84, BuildThing::CookSuanrongqiezi, {{QieziFresh, 2}, {Dasuan, 3}, {Shiban, 1}}, kCooking, Fire, 1},
    {85, BuildThing::CookSuanrongkaohaixian,
     {{WuzeiFresh, 1}, {Dasuan, 2}, {ShanbeiFresh, 2}, {Haidai, 2}}, kCooking, Fire, 1},
    {86, BuildThing::CookSanzhisongshu, {{SongshuObj, 3}, {Songguo, 6}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {87, BuildThing::CookMushuyunai, {{MushuFresh, 2}, {YunaiFresh, 2}, {BambooBoxWithWater, 1}}, kCooking, Fire, 1},
    {88, BuildThing::CookSnowDunyu,
     {{XueyuFresh, 1}, {FeiyuFresh, 3}, {Shanyao, 2}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {89, BuildThing::CookXuelianYaotang, {{Xuelian, 1}, {Lujiao, 1}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {90, BuildThing::CookCishen, {{SanwenyuMeat, 4}, {SanwenyuYuzi, 2}, {Haiwoju, 1}, {Haicao, 3}}, kCooking, Knife, 1},
    {91, BuildThing::CookXiaoxiyiRouchuan, {{SijiaosheObj, 5}, {HardLittleWood, 1}}, kCooking, Fire, 1},
    {92, BuildThing::CookYeyuTang,
     {{NianyuFresh, 1}, {NiqiuFresh, 3}, {Xiaoyangcong, 3}, {ShupiBoxWithWater, 1}}, kCooking, Fire, 1},
    {93, BuildThing::CookKaoquanshu, {{TuboshuObj, 1}, {NangShu, 2}, {Shiban, 1}}, kCooking, Fire, 1},
    {94, BuildThing::CookTangjiangcaoCha,
     {{Heijialun, 3}, {TangJiangcao, 4}, {BambooBoxWithWater, 1}}, kCooking, Fire, 1},
    {95, BuildThing::CookYeziji, {{ChujiObj, 1}, {YeziGuoshi, 1}, {Wuhuaguo, 2}}, kCooking, Fire, 1},
    {96, BuildThing::CookLudouHanbao, {{LudouGuoshi, 1}, {HaixiaCanEat, 2}, {SnakeMeatCanEat, 2}}, kCooking, Knife, 1},
    {97, BuildThing::CookKaoyudacan,
     {{NianyuFresh, 1}, {ShirenFishFresh, 2}, {HuangyuFresh, 4}, {ZonglvLeaf, 3}}, kCooking, Fire, 1},
    {98, BuildThing::CookJianguoshala, {{Yecai2, 2}, {Huasheng, 2}, {Yaoguo, 2}, {Lingjiao, 4}}, kCooking, Nothing, 1},
    {99, BuildThing::CookXunRou, {{BigMeatFresh, 2}, {LittleMeatFresh, 3}, {BigLeaf, 2}}, kCooking, Fire, 1},

    // More traps
    {300, BuildThing::SharkTrap,
     {{ZhuziTree, 8}, {ChangyuFresh, 2}, {Tengtiao, 4}, {SkinBad, 3}}, {25, 25, 40}, Nothing, 1},
    {301, BuildThing::SnowTrap, {{FloorSnow, 6}, {Bingzhui, 4}, {YunshanLeaf, 3}, {Wuyaguo, 2}}, {25, 25, 40}},
    {302, BuildThing::LudouGrassTrap,
     {{FloorTree, 2}, {ZhuziTree, 2}, {LudouGrass, 8}, {StoneTrap, 2}}, {25, 25, 40}, Ax},
    {303, BuildThing::HeliTrap, {{Shiban, 6}, {FloorTree, 2}, {ZhuziTree, 8}, {Tengtiao, 3}}, {25, 25, 40}, Ax},

    // Walls and the antidote
    {350, BuildThing::ShanlanWood, {{FloorTree, 2}, {ZhuziTree, 2}, {Tengtiao, 3}}, {25, 20, 110}, Ax},
    {351, BuildThing::ShanlanStone, {{FloorStone, 3}, {Shiban, 2}}, {25, 20, 110}, Ax},
    {352, BuildThing::ShanlanSnow, {{FloorSnow, 4}}, {25, 20, 110}},
    {353, BuildThing::JieduJi, {{KangduNang, 2}, {MantuoluoHua, 2}, {XieziDugou, 2}, {Shuijinglan, 2}}, {5, 5, 20}},

    // More dishes and shelters
    {990, BuildThing::CookBaimuerShala, {{Baimuer, 3}, {PutiGuo, 2}, {Wuyaguo, 2}, {Bingcao, 3}}, kCooking, Nothing, 1},
    {991, BuildThing::CookShechiKaochuan,
     {{TanglangxiaFresh, 2}, {BandianxiaFresh, 3}, {WojuFresh, 1}, {HardLittleWood, 1}}, kCooking, Fire, 1},
    {992, BuildThing::CookShibanMoguRou,
     {{StoneFishFresh, 1}, {XiyiObj, 1}, {JiyouguFresh, 2}, {Shiban, 1}}, kCooking, Fire, 1},
    {1001, BuildThing::PiwuHouse, {{FloorTree, 3}, {ZonglvLeaf, 11}, {Tengtiao, 2}}, {55, 40}},
};
// clang-format on

constexpr Substitute kSubstitutes[] = {
    {.level = 8, .id = 34, .lacking = BambooBoxWithDirtyWater, .material = {BambooBox, 1}},
    {.level = 8, .id = 34, .lacking = FireGrass, .material = {GoodSnow, 1}},
    {.level = 8, .id = 44, .lacking = Aicao, .material = {Taixian, 6}},
    {.level = 8, .id = 77, .lacking = Lingjiao, .material = {Jueleigen, 4}},
    {.level = 8, .id = 300, .lacking = ChangyuFresh, .material = {FeiyuFresh, 2}},
    {.level = 9, .id = 34, .lacking = BambooBoxWithDirtyWater, .material = {BambooBoxWithDirtyWater2, 1}},
    {.level = 9, .id = 81, .lacking = Jitui, .material = {GusuiRou, 2}},
    {.level = 10, .id = 60, .lacking = Haicao, .material = {Yecai, 2}},
    {.level = 10, .id = 78, .lacking = PangxieCanEat, .material = {JijuxieCanEat, 4}},
    {.level = 10, .id = 85, .lacking = Dasuan, .material = {Shengjiang, 2}},
    {.level = 11, .id = 9, .lacking = BigLeaf, .material = {ZonglvLeaf, 8}},
    {.level = 11, .id = 14, .lacking = BigLeaf, .material = {ZonglvLeaf, 1}},
    {.level = 11, .id = 20, .lacking = BigLeaf, .material = {ZonglvLeaf, 4}},
    {.level = 11, .id = 21, .lacking = BigLeaf, .material = {ZonglvLeaf, 4}},
    {.level = 11, .id = 36, .lacking = BigLeaf, .material = {ZonglvLeaf, 1}},
    {.level = 11, .id = 43, .lacking = BigLeaf, .material = {ZonglvLeaf, 6}},
    {.level = 11, .id = 44, .lacking = BigLeaf, .material = {ZonglvLeaf, 8}},
    {.level = 11, .id = 68, .lacking = GrassZushun, .material = {Wuhuaguo, 3}},
    {.level = 11, .id = 70, .lacking = YunaiCanEat, .material = {MushuCanEat, 2}},
    {.level = 11, .id = 70, .lacking = BigLeaf, .material = {ZonglvLeaf, 2}},
    {.level = 11, .id = 83, .lacking = XiyiObj, .material = {HuangshulangObj, 2}},
    {.level = 11, .id = 83, .lacking = XianrenzhuGuoshi, .material = {Shanzhuguo, 3}},
    {.level = 11, .id = 99, .lacking = BigLeaf, .material = {ZonglvLeaf, 2}},
    {.level = 12, .id = 7, .lacking = LudouGrass, .material = {Taixian, 7}},
    {.level = 12, .id = 34, .lacking = BambooBoxWithDirtyWater, .material = {BambooBox, 1}},
    {.level = 12, .id = 34, .lacking = FireGrass, .material = {GoodSnow, 1}},
    {.level = 12, .id = 36, .lacking = Aicao, .material = {Shuijinglan, 6}},
    {.level = 12, .id = 36, .lacking = Shuzhi, .material = {MantuoluoHua, 4}},
    {.level = 12, .id = 44, .lacking = Aicao, .material = {Taixian, 6}},
    {.level = 12, .id = 53, .lacking = TuziObj, .material = {SnowTuziObj, 1}},
    {.level = 12, .id = 53, .lacking = GrassZushun, .material = {Lusun, 4}},
    {.level = 12, .id = 69, .lacking = YunaiFresh, .material = {Shanyao, 2}},
};

// Melting snow is less work than filtering muddy water.
constexpr CostChange kCostChanges[] = {
    {.level = 8, .id = 34, .cost = {1, 1, 5}},
    {.level = 12, .id = 34, .cost = {1, 1, 5}},
};

// Takes the recipe by value and edits that copy. Recipe 34 on level 8 shows both steps: its
// BambooBoxWithDirtyWater and FireGrass become one BambooBox and one GoodSnow, and its cost drops
// from {10, 5, 20} to {1, 1, 5}. What it makes, the fire it needs and the free slot stay as they
// were. On level 9 the same recipe has just its dirty water swapped and keeps its cost.
Recipe AdaptToLevel(Recipe recipe, int level) {
    for (const Substitute& substitute : kSubstitutes) {
        // The loop goes on after a match, since a recipe can have several rows for one level, as
        // 36 has on level 12.
        if (substitute.level != level || substitute.id != recipe.id) continue;
        // By reference, so that the swap lands in the recipe, and in place, so that the new
        // material keeps the old one's position in the display order.
        for (Material& material : recipe.materials) {
            // Rows act one after another on the already changed recipe. A replacement that a later
            // row for the same level and id lists as lacking would be swapped again; no present
            // rows do this.
            if (material.item == substitute.lacking) material = substitute.material;
        }
    }
    for (const CostChange& change : kCostChanges) {
        if (change.level == level && change.id == recipe.id) recipe.cost = change.cost;
    }
    return recipe;
}

// Translates the compact row into the form that callers read: unused places and zero costs are
// dropped, and the single `need` is spread over four flags. It knows nothing of levels, so the
// recipe must be adapted before it comes here.
BuildEnity ToEnity(const Recipe& recipe) {
    BuildEnity enity;
    enity.buildThing = recipe.makes;
    for (const Material& material : recipe.materials) {
        // Recipe 32 has one material and three unused places, so its map gets a single entry. The
        // map keeps the order of insertion, which makes table order the display order. `emplace`
        // leaves an existing key alone, so if a recipe held the same item twice, perhaps through a
        // substitute, the second count would be lost and not added.
        if (material.count > 0) enity.needCailiao.emplace(material.item, material.count);
    }
    // The order of these three lines is the display order of the costs. Recipe -1 costs nothing
    // and gets an empty map; recipe 1, with {55, 40}, gets two entries and no TiliChange.
    if (recipe.cost.food > 0) enity.needCost.emplace(TinengChange::ShiwuChange, recipe.cost.food);
    if (recipe.cost.water > 0) enity.needCost.emplace(TinengChange::WaterChange, recipe.cost.water);
    if (recipe.cost.stamina > 0) enity.needCost.emplace(TinengChange::TiliChange, recipe.cost.stamina);
    // Each flag tests the same value against a different constant, so at most one is true, and
    // `Nothing` leaves all four false. A new Need would have no effect until a flag is set for it
    // here.
    enity.needStoneKnife = recipe.need == Knife;
    enity.needStoneAx = recipe.need == Ax;
    enity.needFire = recipe.need == Fire;
    enity.needNeedle = recipe.need == Needle;
    enity.buildResultNum = recipe.yield;
    enity.needPackageNum = recipe.freeSlots;
    return enity;
}

}  // namespace

// An id in a gap of the table, such as 100, gives none. The level is read at the call, so a result
// kept across a change of level may be out of date.
std::optional<BuildEnity> BuildUtil::GetBuildEnity(int id) {
    const auto recipe = std::ranges::find(kRecipes, id, &Recipe::id);
    if (recipe == std::end(kRecipes)) return std::nullopt;
    // Adapting comes first because it works on the recipe's id and its array of places, neither of
    // which BuildEnity has.
    return ToEnity(AdaptToLevel(*recipe, GameData::gameLevel));
}

// Copies the ids in table order without sorting, so they ascend only as long as new rows are put
// in their numerical place. The list includes -2 and kTorchFireId, and it is the same on every
// level, as substitutes change recipes but never add or remove them.
std::vector<int> BuildUtil::ListBuildIds() {
    std::vector<int> ids;
    for (const Recipe& recipe : kRecipes) ids.push_back(recipe.id);
    return ids;
}
