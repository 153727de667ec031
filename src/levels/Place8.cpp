#include "levels/Places.h"

namespace {

using enum Wuping;

void DescribeWorld(PlaceTables& place) {
    place.dayTime = {.day = 330, .dusk = 60, .night = 270};
    place.healthCut = {.rain = 10, .night = 25};
    place.rain = {.heavy = 93, .medium = 87, .light = 78};
    place.sceneSound = "Prefab/SceneSound/Scene8SoundXueshan";
    place.peoplePos = {33.57f, 0, -138.19f};
    place.cameraColor = {0.565f, 0.565f, 0.565f, 1};
}

void ListSupplies(PlaceTables& place) {
    place.buildMenu = {
        -2, 0,  2,  6,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 27, 29, 300, 301, 31,
        32, 33, 34, 35, 37, 38, 39, 41, 42, 43, 44, 45, 46, 47, 72, 77, 86, 88, 89, 90, 99,  352,
    };
    place.baoxiangList = {
        HardLittleWood,  FireGrass,    BigLeaf,   Tengtiao,  Shuzhi,   SharpStone,  ZhuziTree,
        LittleMeatFresh, BigMeatFresh, Shupi,     ShuLine,   Shiban,   YunshanLeaf, Pobu,
        Haicao,          LaoshuObj,    BambooBox, ShupiBox,  Lanmei,   Shanyao,     PangxieFresh,
        SharpBone,       SkinBad,      Quchong,   Songguo,   Bingzhui, GoodSnow,    Taixian,
        Wuyaguo,         JiyouguFresh, YibeiBox,  Jueleigen, Haiwoju,  FeiyuFresh,
    };
    place.couldFindWhereWuping = {
        HardLittleWood, FireGrass, FireWood,    FloorTree, BigLeaf,      Tengtiao, Shuzhi,    SharpStone, ZhuziTree,
        Shupi,          Shiban,    YunshanLeaf, Pobu,      Lanmei,       Shanyao,  Haicao,    GoodSnow,   FloorSnow,
        Taixian,        Bingzhui,  Songguo,     Wuyaguo,   JiyouguFresh, YibeiBox, Jueleigen, Haiwoju,
    };
    place.seedChances = {
        {Shanyao, {{SeedSanyao, 0.3f}}},
        {Renshen, {{SeedRensheng, 0.08f}}},
        {Lanmei, {{SeedLanmei, 0.15f}}},
        {Dabian, {{SeedDigua, 0.3f}, {SeedSanyao, 0.35f}}},
    };
    place.fishing = {
        {97, SkinBad}, {93, SharpStone}, {90, SharpBone},      {75, PangxieFresh}, {60, Haicao},
        {50, Shiban},  {45, Pobu},       {40, HardLittleWood}, {37, Tengtiao},     {34, ShuLine},
        {28, BigLeaf}, {25, SeedSanyao}, {22, SeedLanmei},     {20, SeedDigua},
    };
}

void ListTasks(PlaceTables& place) {
    place.taskCanGet = {
        {Quchong, {{1, 1}, {2, 2}, {3, 3}}},
        {HardLittleWood, {{1, 1}, {2, 2}, {3, 3}}},
        {FireGrass, {{1, 1}, {2, 2}, {3, 3}}},
        {BigLeaf, {{4, 1}, {8, 2}, {12, 3}}},
        {Tengtiao, {{1, 1}, {2, 2}, {3, 3}}},
        {Shuzhi, {{1, 1}, {2, 2}, {3, 3}}},
        {SharpStone, {{1, 2}, {2, 3}}},
        {ZhuziTree, {{2, 1}, {4, 2}, {6, 3}}},
        {LittleMeatFresh, {{1, 1}, {2, 2}, {3, 3}}},
        {BigMeatFresh, {{1, 3}, {2, 5}}},
        {GreatMeatFresh, {{1, 5}, {2, 5}}},
        {Shupi, {{1, 1}, {2, 2}, {3, 3}}},
        {Shiban, {{1, 1}, {2, 2}, {3, 2}}},
        {YunshanLeaf, {{4, 1}, {8, 2}, {12, 3}}},
        {Pobu, {{1, 1}, {2, 2}, {3, 2}}},
        {Haicao, {{1, 1}, {2, 2}, {3, 2}}},
        {Lanmei, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {Renshen, {{1, 4}, {2, 5}}},
        {Shanyao, {{1, 1}, {2, 1}, {3, 2}, {4, 3}}},
        {Dabian, {{1, 1}, {2, 2}, {3, 2}}},
        {Teeth, {{1, 4}, {2, 5}}},
        {SharpBone, {{1, 2}, {2, 4}, {3, 5}}},
        {GoodSnow, {{2, 1}, {4, 2}, {6, 3}}},
        {Taixian, {{2, 1}, {4, 2}, {6, 3}}},
        {Bingzhui, {{2, 2}, {4, 4}, {6, 5}}},
        {Wuyaguo, {{1, 1}, {2, 2}, {3, 2}}},
        {JiyouguFresh, {{2, 1}, {4, 2}}},
        {YibeiBox, {{2, 1}, {4, 2}}},
        {Jueleigen, {{1, 1}, {2, 2}, {3, 2}}},
        {Haiwoju, {{1, 1}, {2, 2}, {3, 3}}},
        {Xuelian, {{1, 4}, {2, 5}}},
        {Songguo, {{2, 1}, {5, 2}, {8, 3}}},
        {FeiyuFresh, {{1, 2}, {2, 3}}},
        {XueyuFresh, {{1, 2}, {2, 4}}},
    };
    place.taskCanCook = {
        {LittleMeatFresh, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {BigMeatFresh, {{1, 3}, {2, 5}}},
        {GreatMeatFresh, {{1, 4}, {2, 5}}},
        {PangxieFresh, {{1, 1}, {2, 2}, {3, 2}}},
        {JiyouguFresh, {{2, 1}, {4, 2}}},
        {YibeiFresh, {{2, 1}, {4, 2}}},
        {FeiyuFresh, {{1, 2}, {2, 3}}},
        {XueyuFresh, {{1, 2}, {2, 4}}},
    };
    place.taskCanEat = {
        {Quchong, {{1, 1}, {2, 2}, {3, 3}}},
        {LittleMeatCanEat, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {BigMeatCanEat, {{1, 3}, {2, 5}}},
        {GreatMeatCanEat, {{1, 4}, {2, 5}}},
        {PangxieCanEat, {{1, 1}, {2, 2}, {3, 2}}},
        {Lanmei, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {Renshen, {{1, 4}, {2, 5}}},
        {Shanyao, {{1, 1}, {2, 1}, {3, 2}, {4, 3}}},
        {Taixian, {{2, 1}, {4, 2}, {6, 3}}},
        {Bingzhui, {{2, 2}, {4, 4}, {6, 5}}},
        {JiyouguCanEat, {{2, 1}, {4, 2}}},
        {YibeiCanEat, {{2, 1}, {4, 2}}},
        {Wuyaguo, {{1, 1}, {2, 2}, {3, 2}}},
        {Jueleigen, {{1, 1}, {2, 2}, {3, 2}}},
        {Haiwoju, {{1, 1}, {2, 2}, {3, 3}}},
        {Xuelian, {{1, 4}, {2, 5}}},
        {Songguo, {{2, 1}, {5, 2}, {8, 3}}},
        {FeiyuCanEat, {{1, 2}, {2, 3}}},
        {XueyuCanEat, {{1, 2}, {2, 4}}},
        {SanwenyuMeat, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        {SanwenyuYuzi, {{1, 3}, {2, 4}}},
        {CookXunRou, {{1, 3}, {2, 4}}},
        {CookSnowDunyu, {{1, 4}, {2, 5}}},
        {CookRenshentang, {{1, 4}, {2, 5}}},
        {CookXuelianYaotang, {{1, 4}, {2, 5}}},
        {CookSanzhisongshu, {{1, 3}, {2, 4}}},
        {CookCishen, {{1, 4}, {2, 5}}},
        {CookLanmeiXierouGao, {{1, 3}, {2, 4}}},
    };
    place.taskCanBuild = {
        {BuildThing::Fire, {{1, 1}, {2, 2}, {3, 2}}},
        {BuildThing::Barrior, {{1, 2}, {2, 3}, {3, 4}}},
        {BuildThing::ShanlanSnow, {{1, 2}, {2, 3}}},
        {BuildThing::Fengbiao, {{1, 1}, {2, 2}, {3, 2}}},
        {BuildThing::StoneKnife, {{1, 2}}},
        {BuildThing::StoneAx, {{1, 2}}},
        {BuildThing::Wadiqi, {{1, 2}}},
        {BuildThing::HighTool, {{1, 2}}},
        {BuildThing::BoneNeedle, {{1, 3}}},
        {BuildThing::Baozhu, {{1, 2}}},
        {BuildThing::BambooFork, {{1, 2}}},
        {BuildThing::Gong, {{1, 2}}},
        {BuildThing::Arrow, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {BuildThing::SmallWaterTrap, {{1, 1}, {2, 2}}},
        {BuildThing::BigWaterTrap, {{1, 3}}},
        {BuildThing::XiaTrap, {{1, 1}, {2, 2}}},
        {BuildThing::StoneTrap, {{1, 1}, {2, 2}}},
        {BuildThing::WannengTrap, {{1, 3}, {2, 5}}},
        {BuildThing::SharkTrap, {{1, 3}}},
        {BuildThing::SnowTrap, {{1, 3}, {2, 4}}},
        {BuildThing::HandFire, {{1, 1}, {2, 2}}},
        {BuildThing::ProtectFire, {{1, 2}}},
        {BuildThing::ShuLine, {{3, 1}, {6, 2}, {9, 3}}},
        {BuildThing::BambooBox, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {BuildThing::ShupiBox, {{1, 2}, {2, 3}}},
        {BuildThing::Shoe, {{1, 2}}},
        {BuildThing::Hutui, {{1, 2}}},
        {BuildThing::Douli, {{1, 2}}},
        {BuildThing::RainClothes, {{1, 3}}},
        {BuildThing::Shipin, {{1, 4}}},
        {BuildThing::GoodPiyi, {{1, 5}}},
        {BuildThing::WolfPiyi, {{1, 5}}},
    };
    place.taskCanToolStoneCatch = {
        {PangxieFresh, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {SongshuObj, {{1, 2}, {2, 2}, {3, 2}}},
    };
    place.taskCanToolZhuchaCatch = {
        {PangxieFresh, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {SongshuObj, {{1, 2}, {2, 2}, {3, 2}}},
        {FeiyuFresh, {{1, 2}, {2, 3}}},
        {XueyuFresh, {{1, 2}, {2, 4}}},
        {SanwenyuObj, {{1, 3}, {2, 5}}},
        {SnowTuziObj, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
    };
    place.taskCanToolBaozhuCatch = {
        {PangxieFresh, {{1, 2}, {2, 3}, {3, 3}}}, {SongshuObj, {{1, 2}, {2, 2}, {3, 3}}},
        {FeiyuFresh, {{1, 2}, {2, 3}}},           {XueyuFresh, {{1, 2}, {2, 4}}},
        {SanwenyuObj, {{1, 3}, {2, 5}}},          {SnowTuziObj, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
    };
    place.taskCanToolGongCatch = {
        {PangxieFresh, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {SongshuObj, {{1, 2}, {2, 2}, {3, 2}}},
        {SnowTuziObj, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
    };
    place.taskCanTrapCatch = {
        {LaoshuObj, {{1, 2}, {2, 2}, {3, 3}}},
        {PangxieFresh, {{1, 2}, {2, 2}, {3, 3}}},
        {SongshuObj, {{1, 2}, {2, 2}, {3, 2}}},
        {FeiyuFresh, {{1, 2}, {2, 3}}},
        {XueyuFresh, {{1, 2}, {2, 4}}},
        {SanwenyuObj, {{1, 3}, {2, 5}}},
        {SmallShakeObj, {{1, 5}}},
        {SnowTuziObj, {{1, 2}, {2, 3}, {3, 4}}},
        {XunluObj, {{1, 5}}},
        {SnowHuliObj, {{1, 4}}},
    };
    place.taskCanFight = {
        {WolfObj, {{1, 3}, {2, 4}}},
    };
    place.otherTasks = CommonTasks();
}

void ListTraps(PlaceTables& place) {
    const std::vector<Zone> everywhere = {{-360, 340, -250, 200}};

    place.trapZones = {
        {BuildThing::SmallWaterTrap, everywhere},
        {BuildThing::XiaTrap, everywhere},
        {BuildThing::BigWaterTrap, everywhere},
        {BuildThing::StoneTrap, everywhere},
        {BuildThing::SharkTrap, everywhere},
        {BuildThing::WannengTrap, everywhere},
        {BuildThing::SnowTrap,
         {{136, 285, -64, 53},
          {88, 304, -142, -30},
          {38, 305, -206, -116},
          {-58, 305, -206, -141},
          {-207, -80, -19, 83}}},
    };
    place.animalZones = {
        {SongshuObj, {{136, 176, -18, 21},   {171, 211, -32, 7},    {178, 218, -64, -24},   {152, 192, -68, -28},
                      {201, 241, -83, -43},  {95, 135, -102, -62},  {109, 149, -127, -87},  {58, 98, -175, -135},
                      {-27, 12, -183, -143}, {165, 205, -37, 2},    {133, 173, -35, 4},     {-154, -114, 31, 71},
                      {-157, -117, 39, 79},  {-190, -150, 0, 40},   {193, 233, -34, 5},     {154, 194, -50, -10},
                      {177, 217, -91, -51},  {150, 190, -108, -68}, {159, 199, -153, -113}, {103, 143, -173, -133},
                      {75, 115, -149, -109}, {-6, 33, -172, -132},  {-74, -34, -170, -130}, {-173, -133, -5, 34},
                      {-138, -98, 35, 75},   {-145, -105, 15, 55},  {80, 120, -125, -85},   {84, 124, -86, -46},
                      {144, 184, -33, 6},    {92, 132, -160, -120}, {16, 56, -168, -128}}},
        {SnowTuziObj,
         {{105, 145, 0, 40},
          {227, 267, -28, 11},
          {209, 249, -50, -10},
          {210, 250, -102, -62},
          {190, 230, -165, -125},
          {137, 177, -148, -108},
          {44, 84, -141, -101},
          {112, 152, -63, -23},
          {175, 215, -109, -69},
          {-139, -99, 9, 49},
          {-165, -125, 24, 64},
          {-168, -128, 0, 39},
          {80, 120, -17, 22},
          {49, 89, -61, -21},
          {177, 217, -128, -88}}},
        {SmallShakeObj,
         {{-58, -18, 0, 40},
          {-251, -211, -96, -56},
          {-192, -152, -164, -124},
          {-273, -233, 42, 82},
          {-55, -15, 75, 115}}},
    };
    place.trapCatches = {
        {BuildThing::SmallWaterTrap, {PangxieFresh, FeiyuFresh}},
        {BuildThing::BigWaterTrap, {XueyuFresh}},
        {BuildThing::XiaTrap, {PangxieFresh}},
        {BuildThing::WannengTrap, {FeiyuFresh, XueyuFresh}},
        {BuildThing::SharkTrap, {SanwenyuObj, SmallShakeObj}},
        {BuildThing::StoneTrap, {SnowTuziObj, LaoshuObj, SongshuObj}},
        {BuildThing::SnowTrap, {XunluObj, SnowHuliObj}},
    };
    place.catchChances = {
        {PangxieFresh, 0.15f}, {LaoshuObj, 0.3f},      {SongshuObj, 0.2f},  {FeiyuFresh, 0.28f}, {XueyuFresh, 0.12f},
        {SanwenyuObj, 0.05f},  {SmallShakeObj, 0.02f}, {SnowTuziObj, 0.1f}, {XunluObj, 0.025f},  {SnowHuliObj, 0.1f},
    };
}

}  // namespace

// Norway: snow, wolves and the longest nights. No birds fly here.
PlaceTables Place8() {
    PlaceTables place;
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
