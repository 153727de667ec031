#include "levels/Places.h"

namespace {

using enum Wuping;

void DescribeWorld(PlaceTables& place) {
    place.dayTime = {.day = 360, .dusk = 60, .night = 240};
    place.healthCut = {.rain = 12, .night = 28};
    place.rain = {.heavy = 93, .medium = 88, .light = 83};
    place.sceneSound = "Prefab/SceneSound/Scene5SoundGaoshan";
    place.peoplePos = {-104.6f, 0, -10.3f};
    place.cameraColor = {0.188f, 0.494f, 0.467f, 1};
    place.birdPoints = {
        {1, {{{-124.52f, 1.52f, -56.67f}, {-126, 3.54f, -57}, {-127.26f, 1.52f, -54.33f}, {-127.94f, 3.82f, -56.6f}}}},
        {9, {{{-1.08f, 3.54f, -80}, {1.48f, 3.36f, -77.06f}, {3.67f, 1.52f, -75.5f}, {7.48f, 4.1f, -73.64f}}}},
        {74, {{{68.9f, 1.52f, -82.21f}, {66.39f, 1.52f, -86.1f}, {62.72f, 4.25f, -85.7f}, {63.95f, 1.52f, -82.99f}}}},
    };
}

void ListSupplies(PlaceTables& place) {
    place.buildMenu = {
        0,  1,  2,  3,  4,  8,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25,  28,  29,
        31, 32, 33, 35, 36, 37, 41, 42, 43, 44, 45, 46, 49, 72, 73, 74, 75, 76, 77, 99, 350, 351,
    };
    place.baoxiangList = {
        HardLittleWood, FireGrass,  BigLeaf, Tengtiao,  Shuzhi,  SharpStone, ZhuziTree,   GrassZushun, LittleMeatFresh,
        BigMeatFresh,   Niaodan,    Shupi,   ShuLine,   Shiban,  BirdObject, YunshanLeaf, LaoshuObj,   YeyaObj,
        BambooBox,      ShupiBox,   Lanmei,  Lingjiao,  Shanyao, Zonglvxin,  Yecai,       LuyuFresh,   AngciFresh,
        PangxieFresh,   TuboshuObj, Aicao,   SharpBone, SkinBad, Quchong,
    };
    place.couldFindWhereWuping = {
        HardLittleWood, FireGrass, FireWood,   FloorTree,   BigLeaf,   Tengtiao, Shuzhi,
        SharpStone,     ZhuziTree, FloorStone, GrassZushun, Niaodan,   Shupi,    Shiban,
        YunshanLeaf,    Lanmei,    Lingjiao,   Shanyao,     Zonglvxin, Yecai,    Aicao,
    };
    place.seedChances = {
        {Shanyao, {{SeedSanyao, 0.12f}}}, {Renshen, {{SeedRensheng, 0.06f}}},
        {Lanmei, {{SeedLanmei, 0.1f}}},   {Niaodan, {{SeedLanmei, 0.08f}, {SeedApple, 0.08f}}},
        {Dabian, {{SeedApple, 0.05f}}},
    };
    place.fishing = {
        {98, JiayuFresh},   {96, SkinBad},    {93, SharpStone},     {90, SharpBone},  {75, AngciFresh},
        {60, PangxieFresh}, {50, Shiban},     {40, HardLittleWood}, {37, Tengtiao},   {34, ShuLine},
        {28, BigLeaf},      {26, SeedSanyao}, {24, SeedApple},      {20, SeedLanmei},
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
        {GrassZushun, {{2, 1}, {4, 2}, {6, 3}}},
        {LittleMeatFresh, {{1, 1}, {2, 2}, {3, 3}}},
        {BigMeatFresh, {{1, 3}, {2, 5}}},
        {GreatMeatFresh, {{1, 5}, {2, 5}}},
        {Niaodan, {{2, 2}, {4, 4}}},
        {Shupi, {{1, 1}, {2, 2}, {3, 3}}},
        {Shiban, {{1, 1}, {2, 2}, {3, 2}}},
        {YunshanLeaf, {{4, 1}, {8, 2}, {12, 3}}},
        {Lanmei, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {Lingjiao, {{2, 1}, {4, 1}, {6, 2}, {8, 3}}},
        {Renshen, {{1, 4}, {2, 5}}},
        {Shanyao, {{1, 1}, {2, 1}, {3, 2}, {4, 3}}},
        {Zonglvxin, {{1, 1}, {2, 1}, {3, 2}, {4, 3}}},
        {Yecai, {{1, 1}, {2, 2}, {3, 3}}},
        {LuyuFresh, {{1, 3}, {2, 5}}},
        {SnakeObj, {{1, 3}, {2, 5}}},
        {SnakeMeatFresh, {{2, 3}, {4, 5}}},
        {Aicao, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {Dabian, {{1, 1}, {2, 2}, {3, 2}}},
        {Teeth, {{1, 4}, {2, 5}}},
        {SharpBone, {{1, 2}, {2, 4}, {3, 5}}},
    };
    place.taskCanCook = {
        {LittleMeatFresh, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {BigMeatFresh, {{1, 3}, {2, 5}}},
        {GreatMeatFresh, {{1, 4}, {2, 5}}},
        {JiayuFresh, {{1, 4}, {2, 5}}},
        {PangxieFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {LuyuFresh, {{1, 3}, {2, 5}}},
        {AngciFresh, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {SnakeMeatFresh, {{1, 2}, {2, 3}, {4, 5}}},
    };
    place.taskCanEat = {
        {Quchong, {{1, 1}, {2, 2}, {3, 3}}},
        {GrassZushun, {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}}},
        {LittleMeatCanEat, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {BigMeatCanEat, {{1, 3}, {2, 5}}},
        {GreatMeatCanEat, {{1, 4}, {2, 5}}},
        {JiayuCanEat, {{1, 4}, {2, 5}}},
        {Niaodan, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {Lanmei, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {Lingjiao, {{2, 1}, {4, 1}, {6, 2}, {8, 3}}},
        {Renshen, {{1, 4}, {2, 5}}},
        {Shanyao, {{1, 1}, {2, 1}, {3, 2}, {4, 3}}},
        {Zonglvxin, {{1, 1}, {2, 1}, {3, 2}, {4, 3}}},
        {Yecai, {{1, 1}, {2, 2}, {3, 3}}},
        {AngciCanEat, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {LuyuCanEat, {{1, 3}, {2, 4}, {3, 5}}},
        {SnakeMeatCanEat, {{1, 2}, {2, 3}, {4, 5}}},
        {CookRenshentang, {{1, 5}}},
        {CookSnakeDunBie, {{1, 5}}},
        {CookLanmeiShala, {{1, 4}, {2, 5}}},
        {CookZhushunShu, {{1, 4}, {2, 5}}},
        {CookGaoshanDunyu, {{1, 4}, {2, 5}}},
        {CookLanmeiXierouGao, {{1, 4}, {2, 5}}},
        {CookXunRou, {{1, 3}, {2, 4}}},
    };
    place.taskCanBuild = {
        {BuildThing::Fire, {{1, 1}, {2, 2}, {3, 2}}},
        {BuildThing::Barrior, {{1, 2}, {2, 3}, {3, 4}}},
        {BuildThing::ShanlanWood, {{1, 2}, {2, 3}}},
        {BuildThing::ShanlanStone, {{1, 2}, {2, 3}}},
        {BuildThing::Lubiao, {{1, 1}, {2, 2}, {3, 2}}},
        {BuildThing::StoneKnife, {{1, 2}}},
        {BuildThing::StoneAx, {{1, 2}}},
        {BuildThing::Wadiqi, {{1, 2}}},
        {BuildThing::HighTool, {{1, 2}}},
        {BuildThing::ChuChongJi, {{1, 2}}},
        {BuildThing::BoneNeedle, {{1, 3}}},
        {BuildThing::Baozhu, {{1, 2}}},
        {BuildThing::BambooFork, {{1, 2}}},
        {BuildThing::Gong, {{1, 2}}},
        {BuildThing::Arrow, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {BuildThing::SmallWaterTrap, {{1, 1}, {2, 2}}},
        {BuildThing::SmallBirdTrap, {{1, 1}, {2, 2}}},
        {BuildThing::BigWaterTrap, {{1, 3}}},
        {BuildThing::BigBirdTrap, {{1, 2}, {2, 3}}},
        {BuildThing::BigAnimalTrap, {{1, 3}}},
        {BuildThing::SnakeTrap, {{1, 3}, {2, 4}}},
        {BuildThing::WannengTrap, {{1, 3}, {2, 5}}},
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
        {BuildThing::BearPiyi, {{1, 5}}},
    };
    place.taskCanToolStoneCatch = {
        {PangxieFresh, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
    };
    place.taskCanToolZhuchaCatch = {
        {LuyuFresh, {{1, 3}, {2, 4}, {3, 5}}},
        {PangxieFresh, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {TuboshuObj, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
    };
    place.taskCanToolBaozhuCatch = {
        {PangxieFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {LuyuFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {TuboshuObj, {{1, 2}, {2, 3}, {3, 4}}},
    };
    place.taskCanToolGongCatch = {
        {BirdObject, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {PangxieFresh, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {YeyaObj, {{1, 3}, {2, 4}, {3, 5}}},
        {TuboshuObj, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
    };
    place.taskCanTrapCatch = {
        {BirdObject, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {LaoshuObj, {{1, 2}, {2, 4}, {3, 4}}},
        {YeyaObj, {{1, 3}, {2, 5}}},
        {LuyuFresh, {{1, 2}, {2, 4}, {3, 5}}},
        {AngciFresh, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {JiayuFresh, {{1, 4}, {2, 5}}},
        {TuboshuObj, {{1, 2}, {2, 3}, {3, 5}}},
        {DeerObj, {{1, 5}}},
        {SnakeObj, {{1, 3}, {2, 5}}},
    };
    place.taskCanFight = {
        {BearObj, {{1, 4}, {2, 5}}},
    };
    place.otherTasks = CommonTasks();
}

void ListTraps(PlaceTables& place) {
    const std::vector<Zone> valley = {{-200, 121, -200, 200}};

    place.trapZones = {
        {BuildThing::SmallWaterTrap, valley},
        {BuildThing::SmallBirdTrap, valley},
        {BuildThing::BigWaterTrap, valley},
        {BuildThing::BigBirdTrap, valley},
        {BuildThing::BigAnimalTrap, {{-166, 121, -94, 58}}},
        {BuildThing::SnakeTrap, {{-163, 166, -167, -38}, {-163, 116, 44, 190}}},
        {BuildThing::WannengTrap, valley},
    };
    place.animalZones = {
        {TuboshuObj,
         {{-107, -67, -45, -5},
          {-88, -48, -75, -35},
          {-57, -17, -37, 2},
          {-62, -22, 8, 48},
          {10, 50, 23, 63},
          {62, 102, -15, 24},
          {70, 110, -54, -14},
          {34, 74, -71, -31},
          {-31, 8, -54, -14}}},
        {YeyaObj, {{-23, 60, -25, 33}}},
    };
    place.trapCatches = {
        {BuildThing::SmallWaterTrap, {AngciFresh, PangxieFresh}},
        {BuildThing::SmallBirdTrap, {BirdObject, LaoshuObj}},
        {BuildThing::BigWaterTrap, {LuyuFresh, JiayuFresh}},
        {BuildThing::BigBirdTrap, {BirdObject, YeyaObj}},
        {BuildThing::BigAnimalTrap, {DeerObj, TuboshuObj, YeyaObj}},
        {BuildThing::SnakeTrap, {SnakeObj}},
        {BuildThing::WannengTrap, {AngciFresh, LuyuFresh, JiayuFresh}},
    };
    place.catchChances = {
        {LuyuFresh, 0.12f}, {PangxieFresh, 0.15f}, {AngciFresh, 0.15f}, {JiayuFresh, 0.03f}, {DeerObj, 0.025f},
        {BirdObject, 0.3f}, {LaoshuObj, 0.3f},     {YeyaObj, 0.1f},     {TuboshuObj, 0.08f}, {SnakeObj, 0.08f},
    };
}

}  // namespace

// Mountains: a lake, bears, long nights and bitterly cold rain.
PlaceTables Place5() {
    PlaceTables place;
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
