#include "levels/Places.h"

namespace {

using enum Wuping;

void DescribeWorld(PlaceTables& place) {
    place.dayTime = {.day = 420, .dusk = 60, .night = 180};
    place.healthCut = {.rain = 50, .night = 60};
    place.rain = {.heavy = 96, .medium = 93, .light = 90};
    place.yujiDay = 6;
    place.sceneSound = "Prefab/SceneSound/Scene3SoundHaitan";
    place.peoplePos = {-93.83176f, 0, -48.0103f};
    place.cameraColor = {0.325f, 0.616f, 0.431f, 1};
    place.birdPoints = {
        {1, {{{20.61f, 1.52f, 8.04f}, {18.18f, 4.25f, 1.84f}, {17.84f, 4.46f, -4.16f}, {12.13f, 3.82f, -5.64f}}}},
        {26, {{{159.3f, 0.75f, 12.03f}, {155.1f, 6.76f, 15.1f}, {152.57f, 1.19f, 15.39f}, {153.33f, 0.75f, 20.26f}}}},
        {111, {{{129.91f, 3.82f, 19.12f}, {129.18f, 3.82f, 26.99f}, {129, 6.76f, 29.5f}, {126.87f, 3.59f, 29.35f}}}},
    };
}

void ListSupplies(PlaceTables& place) {
    place.buildMenu = {
        0,  1,  2,  3,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,  25,
        26, 31, 32, 33, 34, 35, 36, 37, 40, 41, 42, 45, 48, 60, 61, 62, 63, 64, 65, 99, 350, 351,
    };
    place.baoxiangList = {
        HardLittleWood,  FireGrass,    BigLeaf,        Tengtiao,     Shuzhi,      SharpStone, ZhuziTree,
        LittleMeatFresh, BigMeatFresh, GreatMeatFresh, Niaodan,      Shupi,       ShuLine,    Shiban,
        BirdObject,      SijiaosheObj, LaoshuObj,      BambooBox,    ShupiBox,    YeziGuoshi, YeziGuorou,
        Haicao,          YunaiFresh,   Beilei,         SeaLuyuFresh, HaixiaFresh, HainiaoObj, PangxieFresh,
        YezixieFresh,    Aicao,        SharpBone,      SkinBad,      Quchong,
    };
    place.couldFindWhereWuping = {
        HardLittleWood, FireGrass,  FireWood,  FloorTree,   FloorStone, BigLeaf, Tengtiao,
        Shuzhi,         SharpStone, ZhuziTree, GrassZushun, Niaodan,    Shupi,   Shiban,
        YeziGuoshi,     DirtyWater, Haicao,    YunaiFresh,  Beilei,     Aicao,
    };
    place.seedChances = {
        {YunaiFresh, {{SeedYunai, 0.15f}}},
        {Niaodan, {{SeedFengli, 0.12f}, {SeedMangguo, 0.08f}}},
        {Dabian, {{SeedFengli, 0.1f}, {SeedXiangjiao, 0.12f}}},
    };
    place.fishing = {
        {97, SkinBad},       {93, SharpStone},     {90, SharpBone},   {75, HaixiaFresh}, {60, PangxieFresh},
        {50, Shiban},        {40, HardLittleWood}, {37, Tengtiao},    {34, ShuLine},     {28, BigLeaf},
        {26, SeedXiangjiao}, {24, SeedFengli},     {20, SeedMangguo},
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
        {Niaodan, {{2, 2}, {4, 4}}},
        {Shupi, {{1, 1}, {2, 2}, {3, 3}}},
        {Shiban, {{1, 1}, {2, 2}, {3, 2}}},
        {YeziGuoshi, {{1, 1}, {2, 2}, {3, 3}}},
        {Haicao, {{1, 1}, {2, 2}, {3, 3}}},
        {YunaiFresh, {{2, 1}, {4, 1}, {6, 2}, {8, 2}}},
        {Beilei, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {SeaLuyuFresh, {{1, 3}, {2, 5}}},
        {PangxieFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {YezixieFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {DalongxiaFresh, {{1, 3}, {2, 5}}},
        {Aicao, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {Dabian, {{1, 1}, {2, 2}, {3, 2}}},
        {Teeth, {{1, 4}, {2, 5}}},
        {SharpBone, {{1, 2}, {2, 4}, {3, 5}}},
    };
    place.taskCanCook = {
        {LittleMeatFresh, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {BigMeatFresh, {{1, 3}, {2, 5}}},
        {GreatMeatFresh, {{1, 4}, {2, 5}}},
        {YunaiFresh, {{2, 1}, {4, 1}, {6, 2}, {8, 2}}},
        {SeaLuyuFresh, {{1, 3}, {2, 5}}},
        {HaixiaFresh, {{1, 2}, {2, 3}}},
        {PangxieFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {YezixieFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {DalongxiaFresh, {{1, 3}, {2, 5}}},
    };
    place.taskCanEat = {
        {Quchong, {{1, 1}, {2, 2}, {3, 3}}},
        {LittleMeatCanEat, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {BigMeatCanEat, {{1, 3}, {2, 5}}},
        {GreatMeatCanEat, {{1, 4}, {2, 5}}},
        {Niaodan, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {YeziGuoshi, {{1, 1}, {2, 2}, {3, 3}}},
        {YeziGuorou, {{1, 1}, {2, 3}, {3, 3}}},
        {Haicao, {{1, 1}, {2, 2}, {3, 3}}},
        {SijiaosheObj, {{1, 1}, {2, 2}, {3, 3}}},
        {YunaiCanEat, {{2, 1}, {4, 1}, {6, 2}, {8, 2}}},
        {Beilei, {{1, 1}, {2, 2}, {3, 3}}},
        {SeaLuyuCanEat, {{1, 3}, {2, 5}}},
        {HaixiaCanEat, {{1, 2}, {2, 3}}},
        {PangxieCanEat, {{1, 2}, {2, 3}, {3, 4}}},
        {YezixieCanEat, {{1, 2}, {2, 3}, {3, 4}}},
        {DalongxiaCanEat, {{1, 3}, {2, 5}}},
        {CookXunRou, {{1, 3}, {2, 4}}},
        {CookWaterLuyu, {{1, 4}, {2, 5}}},
        {CookSeaBirdDinner, {{1, 5}}},
        {CookZhusunDunYunai, {{1, 4}, {2, 5}}},
        {CookSercetPangxie, {{1, 4}, {2, 5}}},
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
        {BuildThing::YeziTrap, {{1, 1}, {2, 2}}},
        {BuildThing::HandFire, {{1, 1}, {2, 2}}},
        {BuildThing::ProtectFire, {{1, 2}}},
        {BuildThing::Guolvqi, {{1, 3}}},
        {BuildThing::StoneTrap, {{1, 1}, {2, 2}}},
        {BuildThing::ShuLine, {{3, 1}, {6, 2}, {9, 3}}},
        {BuildThing::BambooBox, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {BuildThing::ShupiBox, {{1, 2}, {2, 3}}},
        {BuildThing::Shoe, {{1, 2}}},
        {BuildThing::Hutui, {{1, 2}}},
        {BuildThing::Shipin, {{1, 4}}},
        {BuildThing::BadPiyi, {{1, 4}}},
        {BuildThing::EyuPiyi, {{1, 5}}},
    };
    place.taskCanToolStoneCatch = {
        {SijiaosheObj, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {PangxieFresh, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
    };
    place.taskCanToolZhuchaCatch = {
        {SeaLuyuFresh, {{1, 3}, {2, 4}, {3, 5}}},
        {PangxieFresh, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        {YezixieFresh, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        {DalongxiaFresh, {{1, 4}, {2, 5}}},
    };
    place.taskCanToolBaozhuCatch = {
        {SijiaosheObj, {{1, 2}, {2, 3}, {3, 4}}}, {PangxieFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {YezixieFresh, {{1, 2}, {2, 3}, {3, 4}}}, {DalongxiaFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {SeaLuyuFresh, {{1, 2}, {2, 3}, {3, 4}}},
    };
    place.taskCanToolGongCatch = {
        {BirdObject, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {PangxieFresh, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        {YezixieFresh, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
    };
    place.taskCanTrapCatch = {
        {SijiaosheObj, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {BirdObject, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {HaixiaFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {SeaLuyuFresh, {{1, 2}, {2, 4}, {3, 5}}},
        {LaoshuObj, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {PigObj, {{1, 5}}},
        {HainiaoObj, {{1, 3}, {2, 4}, {3, 5}}},
        {PangxieFresh, {{1, 2}, {2, 4}, {3, 5}}},
        {YezixieFresh, {{1, 2}, {2, 4}, {3, 5}}},
        {DalongxiaFresh, {{1, 3}, {2, 5}}},
    };
    place.taskCanFight = {
        {DaeyuObj, {{1, 4}, {2, 5}}},
    };
    place.otherTasks = CommonTasksWithStones();
}

void ListTraps(PlaceTables& place) {
    const std::vector<Zone> everywhere = {{-200, 200, -200, 200}};

    place.trapZones = {
        {BuildThing::SmallBirdTrap, everywhere},
        {BuildThing::SmallWaterTrap, everywhere},
        {BuildThing::BigBirdTrap, everywhere},
        {BuildThing::BigWaterTrap, everywhere},
        {BuildThing::StoneTrap, everywhere},
        {BuildThing::BigAnimalTrap, {{-75, 100, -29, 32}}},
        {BuildThing::YeziTrap,
         {{-90, -50, -31, 8},
          {-72, -32, -18, 21},
          {-47, -7, 26, 66},
          {-58, -18, 30, 70},
          {-13, 26, -36, 3},
          {-38, 1, -17, 22},
          {2, 42, -56, -16},
          {63, 103, -58, -18},
          {68, 108, -26, 13},
          {37, 77, -9, 30},
          {43, 83, -6, 33},
          {28, 68, -11, 28},
          {80, 120, 27, 67},
          {81, 121, 34, 74},
          {95, 135, -20, 19},
          {121, 161, -51, -11}}},
    };
    place.animalZones = {
        {HainiaoObj, {{-200, 183, 14, 200}, {-155, 200, -200, -3}}},
    };
    place.trapCatches = {
        {BuildThing::SmallBirdTrap, {BirdObject, LaoshuObj}},
        {BuildThing::BigBirdTrap, {BirdObject, HainiaoObj}},
        {BuildThing::StoneTrap, {LaoshuObj, SijiaosheObj}},
        {BuildThing::BigAnimalTrap, {PigObj, HainiaoObj}},
        {BuildThing::SmallWaterTrap, {HaixiaFresh, PangxieFresh}},
        {BuildThing::BigWaterTrap, {SeaLuyuFresh, DalongxiaFresh}},
        {BuildThing::YeziTrap, {YezixieFresh}},
    };
    place.catchChances = {
        {SeaLuyuFresh, 0.12f}, {PangxieFresh, 0.14f},   {BirdObject, 0.3f}, {LaoshuObj, 0.3f},
        {SijiaosheObj, 0.3f},  {HaixiaFresh, 0.25f},    {PigObj, 0.05f},    {HainiaoObj, 0.15f},
        {YezixieFresh, 0.2f},  {DalongxiaFresh, 0.04f},
    };
}

}  // namespace

// Island: beaches, coconut crabs and crocodiles.
PlaceTables Place3() {
    PlaceTables place;
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
