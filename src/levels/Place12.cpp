#include "levels/Places.h"

namespace {

using enum Wuping;

void DescribeWorld(PlaceTables& place) {
    place.dayTime = {.day = 420, .dusk = 60, .night = 180};
    place.healthCut = {.rain = 25, .night = 30};
    place.rain = {.heavy = 96, .medium = 91, .light = 87};
    place.sceneSound = "Prefab/SceneSound/Scene8SoundXueshan";
    place.peoplePos = {-22.92f, 0, 22.73f};
    place.cameraColor = {0.0667f, 0.502f, 0.12157f, 1};
    place.birdPoints = {
        {1, {{{131.58f, 4.64f, 66.12f}, {132.41f, 4.64f, 75.12f}, {136.96f, 4.64f, 82.21f}, {128.47f, 4.64f, 80.72f}}}},
        {2,
         {{{-111.63f, 4.2f, -16.67f}, {-108.27f, 4.3f, -9.26f}, {-104.09f, 4.2f, -11.73f}, {-92.39f, 4.2f, -10.32f}}}},
        {10,
         {{{187.87f, 6.17f, -11.82f}, {179.88f, 4.64f, -12.75f}, {174.44f, 4.64f, -10.66f}, {170.49f, 6.17f, -2.01f}}}},
        {50, {{{183.56f, 4.3f, 33.42f}, {173.45f, 4.2f, 35.38f}, {165.14f, 4.3f, 26.75f}, {161.4f, 4.3f, 18.33f}}}},
    };
    place.familyHidePoints = {
        {-242.64f, 0, 71.91f},    {-204.24f, 0, 49.16f},  {-158.35f, 0, 56.39f},  {-100.179f, 0, 74.115f},
        {-176.39f, 0, -1},        {-111.47f, 0, 3.15f},   {-33.88f, 0, -13.66f},  {-224.9f, 0, -71.41f},
        {-158.201f, 0, -78.887f}, {-80.52f, 0, -77.22f},  {-62.23f, 0, -150.25f}, {14.4f, 0, 22.66f},
        {-81.59f, 0, 41.41f},     {95.96f, 0, 57.76f},    {173.08f, 0, 66.28f},   {252.15f, 0, 49.46f},
        {75.27f, 0, 18.17f},      {122.36f, 0, -3.03f},   {196.09f, 0, 1.81f},    {124.3f, 0, -45.07f},
        {200.93f, 0, -43.29f},    {266.21f, 0, -51.67f},  {132.89f, 0, -88.84f},  {176.17f, 0, -116.18f},
        {143.53f, 0, -139.71f},   {105.94f, 0, -163.95f},
    };
}

void ListSupplies(PlaceTables& place) {
    place.buildMenu = {
        0,  2,  7,  8,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,  22,  23,  24,  30,  31,  32,
        33, 34, 35, 36, 37, 40, 41, 42, 43, 44, 45, 53, 69, 72, 99, 303, 350, 353, 990, 991, 992,
    };
    place.baoxiangList = {
        HardLittleWood,  FireGrass,    BigLeaf,      Tengtiao, Shuzhi,      SharpStone, ZhuziTree,
        LittleMeatFresh, BigMeatFresh, Shupi,        ShuLine,  Shiban,      LaoshuObj,  Taixian,
        Wuyaguo,         Jueleigen,    JiyouguFresh, PutiGuo,  Shuijinglan, Lusun,      Baimuer,
        MantuoluoHua,    WojuFresh,    SharpBone,    SkinBad,  Quchong,
    };
    place.couldFindWhereWuping = {
        HardLittleWood, FireGrass, FireWood, FloorTree,   BigLeaf,   Tengtiao, Shuzhi,       SharpStone,
        ZhuziTree,      Shupi,     Shiban,   Bingcao,     Jueleigen, GoodSnow, Taixian,      Wuyaguo,
        JiyouguFresh,   Shanyao,   PutiGuo,  Shuijinglan, Lusun,     Baimuer,  MantuoluoHua, WojuFresh,
    };
    place.seedChances = {
        {Shanyao, {{SeedSanyao, 0.12f}}},
        {Renshen, {{SeedRensheng, 0.06f}}},
        {Bingcao, {{SeedBingcao, 0.15f}}},
        {WojuFresh, {{SeedWoju, 0.12f}}},
        {Dabian, {{SeedXigua, 0.09f}, {SeedShiliu, 0.06f}}},
    };
    place.fishing = {
        {97, SkinBad},      {93, SharpStone},     {90, SharpBone},    {75, HuangshanFresh}, {60, BandianxiaFresh},
        {50, Shiban},       {40, HardLittleWood}, {37, Tengtiao},     {34, ShuLine},        {28, BigLeaf},
        {24, SeedSanyao},   {20, SeedBingcao},    {18, SeedRensheng}, {16, SeedWoju},       {12, SeedXigua},
        {10, SeedShengcai}, {8, SeedShiliu},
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
        {Taixian, {{2, 1}, {4, 2}, {6, 2}}},
        {PutiGuo, {{3, 1}, {6, 2}, {9, 3}}},
        {Lusun, {{1, 1}, {2, 2}, {3, 2}}},
        {Baimuer, {{1, 1}, {2, 2}, {3, 3}}},
        {MantuoluoHua, {{1, 1}, {2, 2}, {3, 3}}},
        {WojuFresh, {{1, 1}, {2, 2}, {3, 3}}},
        {Wuyaguo, {{1, 1}, {2, 2}, {3, 2}}},
        {Bingcao, {{1, 1}, {2, 2}, {3, 2}}},
        {Jueleigen, {{1, 1}, {2, 2}, {3, 3}}},
        {JiyouguFresh, {{2, 1}, {4, 2}}},
        {Shuijinglan, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {Dabian, {{1, 1}, {2, 2}, {3, 2}}},
        {Teeth, {{1, 4}, {2, 5}}},
        {SharpBone, {{1, 2}, {2, 4}, {3, 5}}},
    };
    place.taskCanCook = {
        {LittleMeatFresh, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {BigMeatFresh, {{1, 3}, {2, 5}}},
        {GreatMeatFresh, {{1, 4}, {2, 5}}},
        {FrogMeatFresh, {{1, 1}, {2, 2}, {3, 2}}},
        {TanglangxiaFresh, {{1, 1}, {2, 2}, {3, 3}}},
        {StoneFishFresh, {{1, 2}, {2, 3}}},
        {HuangshanFresh, {{1, 2}, {2, 2}, {3, 2}}},
        {BandianxiaFresh, {{1, 2}, {2, 2}, {3, 2}}},
        {WojuFresh, {{1, 1}, {2, 2}, {3, 2}}},
        {JiyouguFresh, {{2, 1}, {4, 2}}},
        {ShirenFishFresh, {{1, 2}, {2, 3}, {3, 4}}},
    };
    place.taskCanEat = {
        {Quchong, {{1, 1}, {2, 2}, {3, 3}}},
        {LittleMeatCanEat, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {BigMeatCanEat, {{1, 3}, {2, 5}}},
        {GreatMeatCanEat, {{1, 4}, {2, 5}}},
        {FrogMeatCanEat, {{1, 1}, {2, 2}, {3, 2}}},
        {TanglangxiaCanEat, {{1, 1}, {2, 2}, {3, 3}}},
        {StoneFishCanEat, {{1, 2}, {2, 3}}},
        {HuangshanCanEat, {{1, 2}, {2, 2}, {3, 2}}},
        {BandianxiaCanEat, {{1, 2}, {2, 2}, {3, 2}}},
        {WojuCanEat, {{1, 1}, {2, 2}, {3, 2}}},
        {ShirenFishCanEat, {{1, 2}, {2, 3}, {3, 4}}},
        {Taixian, {{2, 1}, {4, 2}, {6, 2}}},
        {PutiGuo, {{3, 1}, {6, 2}, {9, 3}}},
        {Lusun, {{1, 1}, {2, 2}, {3, 2}}},
        {Baimuer, {{1, 1}, {2, 2}, {3, 3}}},
        {Shuijinglan, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {Wuyaguo, {{1, 1}, {2, 2}, {3, 2}}},
        {Bingcao, {{1, 1}, {2, 2}, {3, 2}}},
        {Jueleigen, {{1, 1}, {2, 2}, {3, 3}}},
        {JiyouguCanEat, {{2, 1}, {4, 2}}},
        {CookXunRou, {{1, 3}, {2, 4}}},
        {CookRenshentang, {{1, 4}, {2, 5}}},
        {CookTuziDunZushun, {{1, 3}, {2, 4}}},
        {CookYeweiYunaiZhou, {{1, 3}, {2, 4}}},
        {CookShibanMoguRou, {{1, 3}, {2, 4}}},
        {CookBaimuerShala, {{1, 3}, {2, 4}}},
        {CookShechiKaochuan, {{1, 3}, {2, 4}}},
    };
    place.taskCanBuild = {
        {BuildThing::Fire, {{1, 1}, {2, 2}, {3, 2}}},
        {BuildThing::Barrior, {{1, 2}, {2, 3}, {3, 4}}},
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
        {BuildThing::BigBirdTrap, {{1, 2}, {2, 3}}},
        {BuildThing::HeliTrap, {{1, 3}}},
        {BuildThing::XiyiTrap, {{1, 3}}},
        {BuildThing::HandFire, {{1, 1}, {2, 2}}},
        {BuildThing::ProtectFire, {{1, 2}}},
        {BuildThing::StoneTrap, {{1, 1}, {2, 2}}},
        {BuildThing::ShuLine, {{3, 1}, {6, 2}, {9, 3}}},
        {BuildThing::BambooBox, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {BuildThing::ShupiBox, {{1, 2}, {2, 3}}},
        {BuildThing::Shoe, {{1, 2}}},
        {BuildThing::Hutui, {{1, 2}}},
        {BuildThing::Shipin, {{1, 4}}},
        {BuildThing::BadPiyi, {{1, 4}}},
    };
    place.taskCanToolStoneCatch = {
        {LangzhuObj, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {XieziObj, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {FrogHuangquan, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
    };
    place.taskCanToolZhuchaCatch = {
        {TanglangxiaFresh, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {StoneFishFresh, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        {SnowTuziObj, {{1, 2}, {2, 3}, {3, 5}}},
        {XiyiObj, {{1, 3}, {2, 4}, {3, 5}}},
        {FrogHuangquan, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {ShirenFishFresh, {{1, 2}, {2, 3}, {3, 4}}},
    };
    place.taskCanToolBaozhuCatch = {
        {TanglangxiaFresh, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {StoneFishFresh, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        {SnowTuziObj, {{1, 2}, {2, 3}, {3, 5}}},
        {XiyiObj, {{1, 3}, {2, 4}, {3, 5}}},
        {LangzhuObj, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {XieziObj, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {FrogHuangquan, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {ShirenFishFresh, {{1, 2}, {2, 3}, {3, 4}}},
    };
    place.taskCanToolGongCatch = {
        {GuofuObj, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {SnowTuziObj, {{1, 2}, {2, 3}, {3, 5}}},
        {XiyiObj, {{1, 3}, {2, 4}, {3, 5}}},
        {FrogHuangquan, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
    };
    place.taskCanTrapCatch = {
        {BandianxiaFresh, {{1, 1}, {2, 2}, {3, 3}}},
        {TanglangxiaFresh, {{1, 2}, {2, 4}, {3, 5}}},
        {SnowTuziObj, {{1, 2}, {2, 3}, {3, 5}}},
        {XiyiObj, {{1, 3}, {2, 4}, {3, 5}}},
        {LangzhuObj, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {XieziObj, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {HuangshanFresh, {{1, 1}, {2, 2}, {3, 3}}},
        {GuofuObj, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {LaoshuObj, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {HeliObj, {{1, 5}}},
        {NangShu, {{1, 2}, {2, 3}, {3, 4}}},
        {ShirenFishFresh, {{1, 2}, {2, 3}, {3, 4}}},
    };
    place.taskCanFight = {
        {EmoObj, {{1, 4}, {2, 5}}},
    };
    place.otherTasks = CommonTasks();
}

void ListTraps(PlaceTables& place) {
    const std::vector<Zone> everywhere = {{-366, 360, -230, 207}};
    const std::vector<Zone> waters = {{-75.6f, 145.9f, -157.9f, 33.6f}};

    place.trapZones = {
        {BuildThing::SmallWaterTrap, everywhere},
        {BuildThing::BigWaterTrap, everywhere},
        {BuildThing::SmallBirdTrap, everywhere},
        {BuildThing::BigBirdTrap, everywhere},
        {BuildThing::StoneTrap, everywhere},
        {BuildThing::HeliTrap, waters},
        {BuildThing::XiyiTrap,
         {{-218, -178, 44, 84},
          {-129, -89, 29, 69},
          {-210, -170, -21, 18},
          {-91, -51, 6, 46},
          {-64, -24, -19, 20},
          {-155, -115, -53, -13},
          {-206, -166, -79, -39},
          {-125, -85, -119, -79},
          {181, 221, 17, 57},
          {145, 185, -3, 36},
          {101, 141, -27, 12},
          {213, 253, -100, -60},
          {155, 195, -125, -85},
          {104, 144, -165, -125}}},
    };
    place.animalZones = {
        {HuangshanFresh, waters},
        {TanglangxiaFresh, waters},
        {GuofuObj,
         {{-268.9f, -187.3f, 51, 88.7f},
          {-160.4f, -99.5f, -7.1f, 45.3f},
          {-103.6f, -54, -102.9f, -65},
          {110, 165.5f, 53.8f, 87.9f},
          {199.3f, 264.7f, 49.5f, 80.6f},
          {172.1f, 218.9f, -25.7f, 15.7f},
          {118.6f, 159.5f, -58.24f, -32.5f}}},
        {SnowTuziObj,
         {{-14, 25, 126, 166},
          {-32, 7, 105, 145},
          {-30, 9, 52, 92},
          {-66, -26, 45, 85},
          {28, 68, 42, 82},
          {-57, -17, 28, 68}}},
        {XieziObj,
         {{-107, -67, 44, 84},
          {-159, -119, 0, 39},
          {-204, -164, -39, 0},
          {-184, -144, -57, -17},
          {-237, -197, -79, -39},
          {-165, -125, -100, -60},
          {-131, -91, -75, -35},
          {-100, -60, -70, -30},
          {-88, -48, -160, -120},
          {232, 272, -74, -34},
          {127, 167, -96, -56},
          {158, 198, -75, -35},
          {75, 115, -58, -18},
          {139, 179, -21, 18},
          {85, 125, 10, 50},
          {90, 130, 53, 93},
          {153, 193, 44, 84},
          {184, 224, 40, 80},
          {235, 275, 43, 83}}},
        {LangzhuObj, {{-214, -174, 25, 65}, {-246, -206, -28, 11}, {-171, -131, -42, -2},   {-118, -78, 3, 43},
                      {-111, -71, -25, 14}, {-114, -74, -77, -37}, {-147, -107, -115, -75}, {-82, -42, -160, -120},
                      {-92, -52, 18, 58},   {12, 52, 1, 41},       {65, 105, 34, 74},       {82, 122, 1, 41},
                      {136, 176, 34, 74},   {198, 238, 42, 82},    {202, 242, 4, 44},       {164, 204, -49, -9},
                      {230, 270, -76, -36}, {192, 232, -103, -63}, {139, 179, -106, -66},   {85, 125, -64, -24},
                      {91, 131, -17, 22},   {138, 178, -137, -97}, {122, 162, -166, -126},  {101, 141, -168, -128}}},
    };
    place.trapCatches = {
        {BuildThing::SmallBirdTrap, {GuofuObj, LaoshuObj}},
        {BuildThing::BigBirdTrap, {GuofuObj, NangShu}},
        {BuildThing::StoneTrap, {LaoshuObj, SnowTuziObj, XieziObj, LangzhuObj}},
        {BuildThing::SmallWaterTrap, {BandianxiaFresh, HuangshanFresh, XiaolongxiaFresh}},
        {BuildThing::BigWaterTrap, {TanglangxiaFresh, StoneFishFresh, ShirenFishFresh}},
        {BuildThing::XiyiTrap, {XiyiObj}},
        {BuildThing::HeliTrap, {HeliObj}},
    };
    place.catchChances = {
        {LangzhuObj, 0.14f},     {GuofuObj, 0.3f},         {LaoshuObj, 0.3f},         {SnowTuziObj, 0.08f},
        {XiyiObj, 0.08f},        {XieziObj, 0.2f},         {NangShu, 0.06f},          {XiaolongxiaFresh, 0.3f},
        {HuangshanFresh, 0.23f}, {BandianxiaFresh, 0.18f}, {TanglangxiaFresh, 0.15f}, {ShirenFishFresh, 0.1f},
        {StoneFishFresh, 0.09f}, {HeliObj, 0.035f},
    };
}

}  // namespace

// Ghostdom: the land of the dead, dreamt together with the wife and son.
PlaceTables Place12() {
    PlaceTables place;
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
