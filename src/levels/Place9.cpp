#include "levels/Places.h"

namespace {

using enum Wuping;

void DescribeWorld(PlaceTables& place) {
    place.dayTime = {.day = 360, .dusk = 60, .night = 240};
    place.healthCut = {.rain = 60, .night = 30};
    place.rain = {.heavy = 98.5f, .medium = 97.5f, .light = 96.5f};
    place.sceneSound = "Prefab/SceneSound/Scene2SoundFeizhou";
    place.peoplePos = {-224.37f, 0, 57.74f};
    place.cameraColor = {1, 0.91f, 0.81f, 1};
    place.birdPoints = {
        {1,
         {{{-133.17f, 3.46f, 15.63f}, {-135.91f, 0.84f, 21.14f}, {-138.46f, 0.84f, 15.65f}, {-136.16f, 0.14f, 23.2f}}}},
        {17,
         {{{-184.35f, 3.46f, 42.4f}, {-188.38f, 0.76f, 40.47f}, {-193.46f, 0.84f, 44.98f}, {-188.97f, 0.84f, 45.92f}}}},
        {33, {{{-1.14f, 1.27f, -62.09f}, {2.09f, 3.46f, -60.61f}, {4.97f, 0.5f, -67.4f}, {0.89f, 0.76f, -71.1f}}}},
    };
}

void ListSupplies(PlaceTables& place) {
    place.buildMenu = {
        0,  1,  2,  3,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,  25,  30,
        31, 32, 33, 34, 35, 36, 37, 40, 41, 42, 45, 46, 49, 80, 81, 91, 92, 93, 94, 99, 350, 351,
    };
    place.baoxiangList = {
        HardLittleWood,   FireGrass,       BigLeaf,      Tengtiao,     Shuzhi,       SharpStone,
        ZhuziTree,        LittleMeatFresh, BigMeatFresh, Niaodan,      Shupi,        ShuLine,
        Shiban,           LaoshuObj,       Yelvcao,      SijiaosheObj, Aicao,        SharpBone,
        SkinBad,          Quchong,         TudouFresh,   TangJiangcao, Xiaoyangcong, Shahao,
        MengguKouguFresh, Heijialun,       Dagutou,      NiqiuFresh,   WuyaObj,
    };
    place.couldFindWhereWuping = {
        HardLittleWood, FireGrass,        FireWood,   FloorTree,  FloorStone,   BigLeaf,
        Tengtiao,       Shuzhi,           SharpStone, ZhuziTree,  Niaodan,      Shupi,
        Shiban,         Yelvcao,          Aicao,      TudouFresh, TangJiangcao, Xiaoyangcong,
        Shahao,         MengguKouguFresh, Heijialun,  Dagutou,
    };
    place.seedChances = {
        {Shahao, {{SeedShahao, 0.1f}}},
        {TudouFresh, {{SeedTudou, 0.1f}}},
        {Niaodan, {{SeedApple, 0.07f}, {SeedPiqi, 0.11f}}},
        {Dabian, {{SeedCaomei, 0.08f}, {SeedXiaomai, 0.1f}}},
    };
    place.fishing = {
        {97, SkinBad},    {93, SharpStone},  {90, SharpBone},      {82, Xiaoyangcong}, {75, MengguKouguFresh},
        {60, NiqiuFresh}, {50, Shiban},      {40, HardLittleWood}, {37, Tengtiao},     {34, ShuLine},
        {28, BigLeaf},    {26, SeedXiaomai}, {24, SeedShahao},     {22, SeedTudou},    {20, SeedApple},
        {16, SeedCaomei}, {12, SeedPiqi},
    };
}

void ListTasks(PlaceTables& place) {
    place.taskCanGet = {
        {Quchong, {{1, 1}, {2, 2}, {3, 3}}},
        {HardLittleWood, {{1, 1}, {2, 2}, {3, 3}}},
        {FireGrass, {{3, 1}, {6, 2}}},
        {BigLeaf, {{4, 1}, {8, 2}, {12, 3}}},
        {Tengtiao, {{1, 1}, {2, 2}, {3, 3}}},
        {Shuzhi, {{1, 1}, {2, 2}, {3, 3}}},
        {SharpStone, {{1, 2}, {2, 3}}},
        {ZhuziTree, {{2, 1}, {4, 2}, {6, 3}}},
        {LittleMeatFresh, {{1, 1}, {2, 2}, {3, 3}}},
        {BigMeatFresh, {{1, 3}, {2, 5}}},
        {Niaodan, {{2, 2}, {4, 4}}},
        {Shupi, {{1, 1}, {2, 2}, {3, 3}}},
        {Shiban, {{1, 1}, {2, 2}, {3, 2}}},
        {Yelvcao, {{1, 1}, {2, 2}, {3, 3}}},
        {Aicao, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {Dabian, {{1, 1}, {2, 2}, {3, 2}}},
        {Teeth, {{1, 4}, {2, 5}}},
        {SharpBone, {{1, 2}, {2, 4}, {3, 5}}},
        {TangJiangcao, {{1, 1}, {2, 2}, {3, 3}}},
        {Xiaoyangcong, {{1, 1}, {2, 2}, {3, 3}}},
        {Shahao, {{1, 1}, {2, 2}, {3, 3}}},
        {MengguKouguFresh, {{2, 1}, {4, 2}}},
        {Heijialun, {{2, 1}, {4, 2}}},
        {Dagutou, {{1, 1}, {2, 2}}},
        {TudouFresh, {{4, 1}, {8, 2}}},
        {Lingzhi, {{1, 5}}},
    };
    place.taskCanCook = {
        {LittleMeatFresh, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {BigMeatFresh, {{1, 3}, {2, 5}}},
        {GreatMeatFresh, {{1, 4}, {2, 5}}},
        {NiqiuFresh, {{1, 2}, {2, 4}}},
        {NianyuFresh, {{1, 3}, {2, 5}}},
        {MengguKouguFresh, {{2, 1}, {3, 2}}},
        {TudouFresh, {{4, 1}, {8, 2}}},
        {HeisongluJunFresh, {{1, 3}, {2, 5}}},
    };
    place.taskCanEat = {
        {Quchong, {{1, 1}, {2, 2}, {3, 3}}},
        {LittleMeatCanEat, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {BigMeatCanEat, {{1, 3}, {2, 5}}},
        {GreatMeatCanEat, {{1, 4}, {2, 5}}},
        {Niaodan, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {Yelvcao, {{1, 1}, {2, 2}, {3, 3}}},
        {SijiaosheObj, {{1, 1}, {2, 2}, {3, 3}, {4, 3}}},
        {TangJiangcao, {{1, 1}, {2, 2}, {3, 3}}},
        {Xiaoyangcong, {{1, 1}, {2, 2}, {3, 3}}},
        {Shahao, {{1, 1}, {2, 2}, {3, 3}}},
        {MengguKouguCanEat, {{2, 1}, {4, 2}}},
        {Heijialun, {{2, 1}, {4, 2}}},
        {GusuiRou, {{1, 1}, {2, 2}}},
        {HeisongluJunCanEat, {{1, 4}, {2, 5}}},
        {TudouCanEat, {{4, 1}, {8, 2}}},
        {Lingzhi, {{1, 5}}},
        {CookXunRou, {{1, 3}, {2, 4}}},
        {CookXiaoxiyiRouchuan, {{1, 3}, {2, 4}}},
        {CookYeyuTang, {{1, 4}, {2, 5}}},
        {CookKaoquanshu, {{1, 4}, {2, 5}}},
        {CookTangjiangcaoCha, {{1, 3}, {2, 4}}},
        {CookTudoubing, {{1, 3}, {2, 4}}},
        {CookLingzhi, {{1, 4}, {2, 5}}},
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
        {BuildThing::SmallBirdTrap, {{1, 1}, {2, 2}}},
        {BuildThing::BigBirdTrap, {{1, 2}, {2, 3}}},
        {BuildThing::BigAnimalTrap, {{1, 3}}},
        {BuildThing::XiyiTrap, {{1, 3}, {2, 4}}},
        {BuildThing::SmallWaterTrap, {{1, 1}, {2, 2}}},
        {BuildThing::BigWaterTrap, {{1, 3}}},
        {BuildThing::StoneTrap, {{1, 1}, {2, 2}}},
        {BuildThing::HandFire, {{1, 1}, {2, 2}}},
        {BuildThing::ProtectFire, {{1, 2}}},
        {BuildThing::Guolvqi, {{1, 3}}},
        {BuildThing::ShuLine, {{3, 1}, {6, 2}, {9, 3}}},
        {BuildThing::BambooBox, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {BuildThing::ShupiBox, {{1, 2}, {2, 3}}},
        {BuildThing::Shoe, {{1, 2}}},
        {BuildThing::Hutui, {{1, 2}}},
        {BuildThing::Shipin, {{1, 4}}},
        {BuildThing::BadPiyi, {{1, 4}}},
        {BuildThing::GoodPiyi, {{1, 5}}},
        {BuildThing::BearPiyi, {{1, 5}}},
    };
    place.taskCanToolStoneCatch = {
        {SijiaosheObj, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {XieziObj, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
    };
    place.taskCanToolZhuchaCatch = {
        {NianyuFresh, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        {TuboshuObj, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        {XiyiObj, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
    };
    place.taskCanToolBaozhuCatch = {
        {SijiaosheObj, {{1, 2}, {2, 3}, {3, 4}}},        {XieziObj, {{1, 2}, {2, 3}, {3, 4}}},
        {NianyuFresh, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}}, {TuboshuObj, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        {XiyiObj, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
    };
    place.taskCanToolGongCatch = {
        {TuboshuObj, {{1, 2}, {2, 3}, {3, 5}}},
        {XiyiObj, {{1, 2}, {2, 3}, {3, 5}}},
        {WuyaObj, {{1, 1}, {2, 2}, {3, 3}}},
    };
    place.taskCanTrapCatch = {
        {XieziObj, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {SijiaosheObj, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {LaoshuObj, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {NianyuFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {TuboshuObj, {{1, 2}, {2, 3}, {3, 4}}},
        {XiyiObj, {{1, 2}, {2, 3}, {3, 4}}},
        {NiqiuFresh, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {NangShu, {{1, 2}, {2, 3}, {3, 4}}},
        {WuyaObj, {{1, 1}, {2, 2}, {3, 3}}},
        {YangObj, {{1, 5}}},
    };
    place.taskCanFight = {
        {BearObj, {{1, 4}, {2, 5}}},
    };
    place.otherTasks = CommonTasksWithStones();
}

void ListTraps(PlaceTables& place) {
    const std::vector<Zone> everywhere = {{-420, 361, -223, 187}};
    const std::vector<Zone> dryGround = {{-319, -90.4f, -1.3f, 81.9f},
                                         {-211.3f, 104.9f, -81.9f, 20.6f},
                                         {74.2f, 227.5f, -85.4f, 0.4f},
                                         {48.8f, 302.8f, 47.7f, 187}};

    place.trapZones = {
        {BuildThing::SmallBirdTrap, everywhere},
        {BuildThing::SmallWaterTrap, everywhere},
        {BuildThing::BigBirdTrap, everywhere},
        {BuildThing::BigWaterTrap, everywhere},
        {BuildThing::StoneTrap, everywhere},
        {BuildThing::BigAnimalTrap,
         {{-179.8f, 71.7f, -25, 19},
          {-219, -179, -28, 11},
          {-103, -63, 38, 78},
          {-102, -62, 11, 51},
          {-76, -36, -26, 13},
          {-82, -42, -106, -66},
          {-145, -105, -128, -88},
          {22, 62, 22, 62},
          {0, 39, 53, 93},
          {90, 130, -16, 23},
          {151, 191, -10, 29},
          {151, 191, 30, 70}}},
        {BuildThing::XiyiTrap,
         {{-273, -233, 0, 39},
          {-221, -181, 11, 51},
          {-37, 2, -70, -30},
          {54, 94, -58, -18},
          {85, 125, -48, -8},
          {191, 231, 83, 123},
          {197, 237, 109, 149}}},
    };
    place.animalZones = {
        {NangShu, dryGround},
        {XieziObj, dryGround},
        {SijiaosheObj, dryGround},
        {TuboshuObj,
         {{-219, -179, -28, 11},
          {-103, -63, 38, 78},
          {-102, -62, 11, 51},
          {-76, -36, -26, 13},
          {-82, -42, -106, -66},
          {-145, -105, -128, -88},
          {22, 62, 22, 62},
          {0, 39, 53, 93},
          {90, 130, -16, 23},
          {151, 191, -10, 29},
          {151, 191, 30, 70}}},
    };
    place.trapCatches = {
        {BuildThing::SmallBirdTrap, {LaoshuObj, WuyaObj}},
        {BuildThing::BigBirdTrap, {WuyaObj, NangShu}},
        {BuildThing::SmallWaterTrap, {NiqiuFresh}},
        {BuildThing::BigWaterTrap, {NianyuFresh}},
        {BuildThing::StoneTrap, {LaoshuObj, XieziObj, SijiaosheObj}},
        {BuildThing::BigAnimalTrap, {TuboshuObj, YangObj}},
        {BuildThing::XiyiTrap, {XiyiObj}},
    };
    place.catchChances = {
        {WuyaObj, 0.2f},     {LaoshuObj, 0.35f},  {SijiaosheObj, 0.25f}, {XieziObj, 0.25f},   {XiyiObj, 0.13f},
        {NianyuFresh, 0.1f}, {NiqiuFresh, 0.15f}, {NangShu, 0.1f},       {TuboshuObj, 0.07f}, {YangObj, 0.03f},
    };
}

}  // namespace

// Gobi: a desert where it hardly ever rains.
PlaceTables Place9() {
    PlaceTables place;
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
