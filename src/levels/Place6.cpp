#include "levels/Places.h"

namespace {

using enum Wuping;

void DescribeWorld(PlaceTables& place) {
    place.dayTime = {.day = 360, .dusk = 60, .night = 240};
    place.healthCut = {.rain = 60, .night = 25};
    place.rain = {.heavy = 98, .medium = 97, .light = 95};
    place.sceneSound = "Prefab/SceneSound/NewScene6SoundDream";
    place.peoplePos = {-107, 0, -20};
    place.cameraColor = {0.88f, 0.741f, 0.494f, 1};
    place.birdPoints = {
        {1,
         {{{-129.89f, 4.25f, 23.81f}, {-126.32f, 3.4f, 20.75f}, {-121.43f, 3.61f, 20.15f}, {-117.74f, 4.25f, 17.63f}}}},
        {60, {{{2.8f, 3.36f, 103.9f}, {-0.22f, 4.25f, 101.73f}, {-2.11f, 4.25f, 99.22f}, {0, 1.52f, 100.87f}}}},
        {118, {{{26.52f, 4.25f, 5.08f}, {25.15f, 4.25f, 8.2f}, {24.26f, 3.4f, 11.61f}, {26.22f, 4.25f, 12.89f}}}},
    };
}

void ListSupplies(PlaceTables& place) {
    place.buildMenu = {
        0,  1,  2,  3,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25,  28,  30,
        31, 32, 33, 35, 36, 37, 40, 41, 42, 45, 46, 48, 49, 78, 79, 80, 81, 82, 83, 99, 350, 351,
    };
    place.baoxiangList = {
        HardLittleWood,  FireGrass,    BigLeaf,  Tengtiao,     Shuzhi,   SharpStone,   ZhuziTree,
        LittleMeatFresh, BigMeatFresh, Niaodan,  Shupi,        ShuLine,  Shiban,       BirdObject,
        LaoshuObj,       BambooBox,    ShupiBox, PangxieFresh, Aicao,    SharpBone,    SkinBad,
        ChangyuFresh,    TudouFresh,   Haidai,   Huluobo,      XieziObj, SanjiBirdObj, Quchong,
    };
    place.couldFindWhereWuping = {
        HardLittleWood, FireGrass,        FireWood,   FloorTree, BigLeaf,    Tengtiao, Shuzhi,
        SharpStone,     ZhuziTree,        FloorStone, Niaodan,   Shupi,      Shiban,   Aicao,
        YeziGuoshi,     XianrenzhuGuoshi, Huluobo,    Haidai,    TudouFresh,
    };
    place.seedChances = {
        {Huluobo, {{SeedHuluobo, 0.1f}}},
        {TudouFresh, {{SeedTudou, 0.1f}}},
        {Niaodan, {{SeedXigua, 0.07f}, {SeedPutao, 0.05f}}},
        {Dabian, {{SeedXigua, 0.06f}, {SeedPutao, 0.04f}}},
    };
    place.fishing = {
        {97, SkinBad},   {93, SharpStone},     {90, SharpBone},   {75, HaixiaFresh}, {60, PangxieFresh},
        {50, Shiban},    {40, HardLittleWood}, {37, Tengtiao},    {34, ShuLine},     {28, BigLeaf},
        {26, SeedXigua}, {24, SeedPutao},      {20, SeedHuluobo},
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
        {XieziDugou, {{1, 1}, {2, 1}, {3, 2}}},
        {XieziMeatFresh, {{1, 1}, {2, 1}, {3, 2}}},
        {Niaodan, {{2, 2}, {4, 4}}},
        {Shupi, {{1, 1}, {2, 2}, {3, 3}}},
        {Shiban, {{1, 1}, {2, 2}, {3, 2}}},
        {SeaLuyuFresh, {{1, 3}, {2, 5}}},
        {SnakeObj, {{1, 3}, {2, 5}}},
        {SnakeMeatFresh, {{2, 3}, {4, 5}}},
        {Aicao, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {Dabian, {{1, 1}, {2, 2}, {3, 2}}},
        {Teeth, {{1, 4}, {2, 5}}},
        {SharpBone, {{1, 2}, {2, 4}, {3, 5}}},
        {XianrenzhuGuoshi, {{2, 1}, {4, 2}, {6, 3}}},
        {ChangyuFresh, {{1, 2}, {2, 3}}},
        {TudouFresh, {{4, 1}, {8, 2}}},
        {Huluobo, {{1, 1}, {2, 2}, {3, 2}}},
        {Haidai, {{2, 1}, {4, 2}}},
        {Lingzhi, {{1, 4}, {2, 5}}},
    };
    place.taskCanCook = {
        {LittleMeatFresh, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {BigMeatFresh, {{1, 3}, {2, 5}}},
        {GreatMeatFresh, {{1, 4}, {2, 5}}},
        {PangxieFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {SeaLuyuFresh, {{1, 3}, {2, 5}}},
        {SnakeMeatFresh, {{1, 2}, {2, 3}, {4, 5}}},
        {ChangyuFresh, {{1, 2}, {2, 3}}},
        {TudouFresh, {{4, 1}, {8, 2}}},
        {XieziMeatFresh, {{1, 1}, {2, 1}, {3, 2}}},
    };
    place.taskCanEat = {
        {Quchong, {{1, 1}, {2, 2}, {3, 3}}},
        {LittleMeatCanEat, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {BigMeatCanEat, {{1, 3}, {2, 5}}},
        {GreatMeatCanEat, {{1, 4}, {2, 5}}},
        {XieziMeatCanEat, {{1, 1}, {2, 1}, {3, 2}}},
        {Niaodan, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {SeaLuyuCanEat, {{1, 3}, {2, 4}, {3, 5}}},
        {SnakeMeatCanEat, {{1, 2}, {2, 3}, {4, 5}}},
        {ChangyuCanEat, {{1, 2}, {2, 3}}},
        {XianrenzhuGuoshi, {{2, 1}, {4, 2}, {6, 3}}},
        {TudouCanEat, {{4, 1}, {8, 2}}},
        {Huluobo, {{1, 1}, {2, 2}, {3, 2}}},
        {Haidai, {{2, 1}, {4, 2}}},
        {Lingzhi, {{1, 4}, {2, 5}}},
        {CookLingzhi, {{1, 5}}},
        {CookShexitunguo, {{1, 5}}},
        {CookHuluobo, {{1, 4}, {2, 5}}},
        {CookTudoubing, {{1, 4}, {2, 5}}},
        {CookHaiyangkuizeng, {{1, 4}, {2, 5}}},
        {CookSeafish, {{1, 4}, {2, 5}}},
        {CookXunRou, {{1, 3}, {2, 4}}},
    };
    place.taskCanBuild = {
        {BuildThing::Fire, {{1, 1}, {2, 2}, {3, 2}}},
        {BuildThing::Barrior, {{1, 2}, {2, 3}, {3, 4}}},
        {BuildThing::ShanlanStone, {{1, 2}, {2, 3}}},
        {BuildThing::ShanlanWood, {{1, 2}, {2, 3}}},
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
        {BuildThing::StoneTrap, {{1, 1}, {2, 2}}},
        {BuildThing::BigAnimalTrap, {{1, 3}}},
        {BuildThing::SnakeTrap, {{1, 3}, {2, 4}}},
        {BuildThing::XiyiTrap, {{1, 3}, {2, 4}}},
        {BuildThing::HandFire, {{1, 1}, {2, 2}}},
        {BuildThing::ProtectFire, {{1, 2}}},
        {BuildThing::ShuLine, {{3, 1}, {6, 2}, {9, 3}}},
        {BuildThing::BambooBox, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {BuildThing::ShupiBox, {{1, 2}, {2, 3}}},
        {BuildThing::Shoe, {{1, 2}}},
        {BuildThing::Hutui, {{1, 2}}},
        {BuildThing::Shipin, {{1, 4}}},
        {BuildThing::GoodPiyi, {{1, 5}}},
        {BuildThing::BadPiyi, {{1, 4}}},
        {BuildThing::EyuPiyi, {{1, 5}}},
        {BuildThing::BearPiyi, {{1, 5}}},
    };
    place.taskCanToolStoneCatch = {
        {PangxieFresh, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {XieziObj, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
    };
    place.taskCanToolZhuchaCatch = {
        {SeaLuyuFresh, {{1, 3}, {2, 4}, {3, 5}}},
        {PangxieFresh, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {ChangyuFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {XiyiObj, {{1, 3}, {2, 4}, {3, 5}}},
    };
    place.taskCanToolBaozhuCatch = {
        {PangxieFresh, {{1, 2}, {2, 3}, {3, 4}}}, {SeaLuyuFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {ChangyuFresh, {{1, 2}, {2, 3}, {3, 4}}}, {XieziObj, {{1, 2}, {2, 3}, {3, 4}}},
        {XiyiObj, {{1, 3}, {2, 4}, {3, 5}}},
    };
    place.taskCanToolGongCatch = {
        {BirdObject, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {PangxieFresh, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {XiyiObj, {{1, 3}, {2, 4}, {3, 5}}},
    };
    place.taskCanTrapCatch = {
        {BirdObject, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {LaoshuObj, {{1, 2}, {2, 4}, {3, 4}}},
        {SeaLuyuFresh, {{1, 2}, {2, 4}, {3, 5}}},
        {SnakeObj, {{1, 3}, {2, 5}}},
        {ChangyuFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {XieziObj, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {XiyiObj, {{1, 3}, {2, 4}, {3, 5}}},
        {YangObj, {{1, 5}}},
        {SanjiBirdObj, {{1, 3}, {2, 5}}},
    };
    place.taskCanFight = {
        {BearObj, {{1, 4}, {2, 5}}},
        {DaeyuObj, {{1, 3}, {2, 4}}},
        {LiegouObj, {{1, 3}, {2, 4}}},
    };
    place.otherTasks = CommonTasks();
}

void ListTraps(PlaceTables& place) {
    const std::vector<Zone> everywhere = {{-240, 205, -200, 140}};
    const std::vector<Zone> woods = {{-162.1f, -128.1f, -12.9f, 35.8f},  {-134.3f, -102.1f, 15.6f, 36.9f},
                                     {-183.3f, -149.6f, -40.9f, -21.7f}, {-84.3f, 83.2f, -5.4f, 37.6f},
                                     {62.8f, 90.9f, -35.6f, -2.4f},      {148.3f, 176.9f, -43.2f, -14.8f},
                                     {-41.7f, 80.9f, 18.9f, 113},        {-61.8f, -22, 16, 36}};

    place.trapZones = {
        {BuildThing::SmallWaterTrap, everywhere},
        {BuildThing::SmallBirdTrap, woods},
        {BuildThing::StoneTrap, everywhere},
        {BuildThing::BigWaterTrap, everywhere},
        {BuildThing::BigAnimalTrap, {{-141.51f, 66, -43.1f, -3.96f}, {80.6f, 151.7f, -40.2f, 27.4f}}},
        {BuildThing::SnakeTrap, woods},
        {BuildThing::XiyiTrap,
         {{29, 69, -37, 2},
          {81, 121, -50, -10},
          {-45, -5, -49, -9},
          {-101, -61, -31, 8},
          {-100, -60, -57, -17},
          {-167, -127, -46, -6},
          {-121, -81, -11, 28},
          {116, 156, 0, 40},
          {76, 116, -9, 30},
          {115, 155, -31, 8},
          {-80, -40, 40, 80},
          {-93, -53, 21, 61}}},
    };
    place.animalZones = {
        {XieziObj, {{-141.51f, 66, -43.1f, -3.96f}, {80.6f, 151.7f, -40.2f, 27.4f}, {-101.6f, -46.2f, 34.7f, 88.4f}}},
    };
    place.trapCatches = {
        {BuildThing::SmallWaterTrap, {HaixiaFresh, PangxieFresh}},
        {BuildThing::SmallBirdTrap, {BirdObject, LaoshuObj}},
        {BuildThing::BigWaterTrap, {SeaLuyuFresh, ChangyuFresh}},
        {BuildThing::BigAnimalTrap, {YangObj, SanjiBirdObj}},
        {BuildThing::SnakeTrap, {SnakeObj}},
        {BuildThing::StoneTrap, {LaoshuObj, XieziObj}},
        {BuildThing::XiyiTrap, {XiyiObj}},
    };
    place.catchChances = {
        {HaixiaFresh, 0.25f}, {SeaLuyuFresh, 0.12f}, {PangxieFresh, 0.15f}, {ChangyuFresh, 0.3f},
        {BirdObject, 0.3f},   {LaoshuObj, 0.3f},     {SnakeObj, 0.08f},     {XieziObj, 0.2f},
        {XiyiObj, 0.08f},     {SanjiBirdObj, 0.13f}, {YangObj, 0.025f},
    };
}

}  // namespace

// Nightmare: a dry dreamland with three kinds of predator.
PlaceTables Place6() {
    PlaceTables place;
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
