#include "levels/Places.h"

namespace {

using enum Wuping;

void DescribeWorld(PlaceTables& place) {
    place.dayTime = {.day = 420, .dusk = 60, .night = 180};
    place.healthCut = {.rain = 40, .night = 50};
    place.rain = {.heavy = 96, .medium = 91, .light = 87};
    place.yujiDay = 31;
    place.sceneSound = "Prefab/SceneSound/Scene1SoundSenlin";
    place.peoplePos = {-11.58f, 0, -17.01f};
    place.cameraColor = {0.325f, 0.616f, 0.431f, 1};
    place.birdPoints = {
        {1, {{{14.88f, 4.1f, 4.33f}, {21.01f, 3.36f, 8.37f}, {23.94f, 1.52f, 2.74f}, {21.96f, 1.52f, -0.79f}}}},
        {4, {{{-111.12f, 1.52f, 0.8f}, {-104.91f, 1.67f, -2.03f}, {-100.68f, 1.67f, 4}, {-99.92f, 4.68f, -1.15f}}}},
        {120, {{{12.48f, 3.73f, -6.52f}, {18.95f, 3.73f, -5.23f}, {13.68f, 3.73f, -2.75f}, {15.04f, 3.73f, 4.8f}}}},
    };
}

void ListSupplies(PlaceTables& place) {
    place.buildMenu = {
        0,  1,  2,  8,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,  31,
        32, 33, 35, 36, 37, 41, 42, 43, 44, 45, 46, 47, 50, 51, 52, 53, 54, 55, 99, 350,
    };
    place.baoxiangList = {
        HardLittleWood, FireGrass,      BigLeaf,        Tengtiao,     Shuzhi,        SharpStone,    ZhuziTree,
        GrassJiaobai,   GrassYecaomei,  GrassMoguFresh, GrassZushun,  FrogMeatFresh, FishMeatFresh, LittleMeatFresh,
        BigMeatFresh,   LittleFishMeat, ShrimpMeat,     Shengjiang,   Digua,         Niaodan,       Shupi,
        ShuLine,        Shiban,         BirdObject,     SanjiBirdObj, LaoshuObj,     TuziObj,       GreatMeatFresh,
        Aicao,          SharpBone,      SkinBad,        Quchong,
    };
    place.couldFindWhereWuping = {
        HardLittleWood, FireGrass, FireWood,     FloorTree,     BigLeaf,        Tengtiao,    Shuzhi,
        SharpStone,     ZhuziTree, GrassJiaobai, GrassYecaomei, GrassMoguFresh, GrassZushun, Shengjiang,
        Digua,          Niaodan,   Shupi,        Shiban,        Aicao,
    };
    place.seedChances = {
        {Digua, {{SeedDigua, 0.15f}}},
        {Shengjiang, {{SeedShengjiang, 0.18f}}},
        {Niaodan, {{SeedYumi, 0.1f}, {SeedShuidao, 0.1f}}},
        {Dabian, {{SeedYumi, 0.1f}, {SeedLiulian, 0.08f}}},
    };
    place.fishing = {
        {97, SkinBad},  {93, SharpStone},     {90, SharpBone},   {75, LittleFishMeat}, {60, ShrimpMeat},
        {50, Shiban},   {40, HardLittleWood}, {37, Tengtiao},    {34, ShuLine},        {28, BigLeaf},
        {26, SeedYumi}, {24, SeedLiulian},    {20, SeedShuidao},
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
        {GrassJiaobai, {{2, 1}, {4, 2}, {6, 3}}},
        {GrassYecaomei, {{3, 1}, {6, 2}, {9, 3}}},
        {GrassMoguFresh, {{2, 1}, {4, 2}, {6, 3}}},
        {GrassZushun, {{2, 1}, {4, 2}, {6, 3}}},
        {FrogMeatFresh, {{1, 1}, {2, 2}, {3, 3}}},
        {FishMeatFresh, {{1, 3}, {2, 5}}},
        {LittleMeatFresh, {{1, 1}, {2, 2}, {3, 3}}},
        {BigMeatFresh, {{1, 3}, {2, 5}}},
        {GreatMeatFresh, {{1, 5}, {2, 5}}},
        {Shengjiang, {{1, 1}, {2, 2}, {3, 3}}},
        {Digua, {{3, 1}, {6, 2}, {9, 3}}},
        {Niaodan, {{2, 2}, {4, 4}}},
        {Shupi, {{1, 1}, {2, 2}, {3, 3}}},
        {Shiban, {{1, 1}, {2, 2}, {3, 2}}},
        {Aicao, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {Dabian, {{1, 1}, {2, 2}, {3, 2}}},
        {Teeth, {{1, 4}, {2, 5}}},
        {SharpBone, {{1, 2}, {2, 4}, {3, 5}}},
    };
    place.taskCanCook = {
        {GrassMoguFresh, {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}}},
        {FrogMeatFresh, {{1, 1}, {2, 2}, {3, 3}, {4, 3}}},
        {FishMeatFresh, {{1, 3}, {2, 4}, {3, 5}}},
        {LittleMeatFresh, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {BigMeatFresh, {{1, 3}, {2, 5}}},
        {GreatMeatFresh, {{1, 4}, {2, 5}}},
    };
    place.taskCanEat = {
        {Quchong, {{1, 1}, {2, 2}, {3, 3}}},
        {GrassJiaobai, {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}}},
        {GrassYecaomei, {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}}},
        {GrassMoguCanEat, {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}}},
        {GrassZushun, {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}}},
        {FrogMeatCanEat, {{1, 1}, {2, 2}, {3, 3}, {4, 3}}},
        {FishMeatCanEat, {{1, 3}, {2, 4}, {3, 5}}},
        {LittleMeatCanEat, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {BigMeatCanEat, {{1, 3}, {2, 5}}},
        {GreatMeatCanEat, {{1, 4}, {2, 5}}},
        {LittleFishMeat, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {ShrimpMeat, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {Shengjiang, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {Digua, {{2, 1}, {4, 2}}},
        {Niaodan, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {CookSenlinShanzhen, {{1, 4}, {2, 5}}},
        {CookShengjiangHongmeiTang, {{1, 3}, {2, 4}}},
        {CookWaterFish, {{1, 5}}},
        {CookTuziDunZushun, {{1, 5}}},
        {CookSanjiDunMogu, {{1, 5}}},
        {CookFrogZhou, {{1, 3}, {2, 5}}},
        {CookXunRou, {{1, 3}, {2, 4}}},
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
        {BuildThing::BigAnimalTrap, {{1, 3}}},
        {BuildThing::HandFire, {{1, 1}, {2, 2}}},
        {BuildThing::ProtectFire, {{1, 2}}},
        {BuildThing::StoneTrap, {{1, 1}, {2, 2}}},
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
        {FrogObject, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
    };
    place.taskCanToolZhuchaCatch = {
        {FrogObject, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {FishMeatFresh, {{1, 3}, {2, 4}, {3, 5}}},
        {TuziObj, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
    };
    place.taskCanToolBaozhuCatch = {
        {FrogObject, {{1, 2}, {2, 3}, {3, 4}}},
        {FishMeatFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {TuziObj, {{1, 2}, {2, 3}, {3, 4}}},
    };
    place.taskCanToolGongCatch = {
        {FrogObject, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {BirdObject, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {TuziObj, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
    };
    place.taskCanTrapCatch = {
        {LittleFishMeat, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {ShrimpMeat, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {BirdObject, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {FishMeatFresh, {{1, 2}, {2, 4}, {3, 5}}},
        {SanjiBirdObj, {{1, 2}, {2, 4}, {3, 5}}},
        {TuziObj, {{1, 2}, {2, 4}, {3, 5}}},
        {LaoshuObj, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {DeerObj, {{1, 5}}},
    };
    place.taskCanFight = {
        {WolfObj, {{1, 4}, {2, 5}}},
    };
    place.otherTasks = CommonTasksWithRiver();
}

void ListTraps(PlaceTables& place) {
    const std::vector<Zone> waters = {{-200, 90, -70, 70}};
    const std::vector<Zone> woods = {{-168, -40, -39, 7}, {-40, -11, -42, -24}, {-11, 67, -29, 29}};

    place.trapZones = {
        {BuildThing::SmallWaterTrap, waters},
        {BuildThing::SmallBirdTrap, woods},
        {BuildThing::BigWaterTrap, waters},
        {BuildThing::BigBirdTrap, woods},
        {BuildThing::StoneTrap, {{-200, 90, -48, 70}}},
        {BuildThing::BigAnimalTrap,
         {{-167.2f, -134.9f, -3.1f, 12.5f},
          {-92.3f, -50.9f, -33.6f, 20},
          {-77, 8, -26, 2},
          {-17.4f, 20.2f, -17.6f, 14.4f}}},
    };
    place.animalZones = {
        {TuziObj,
         {{-46, -6, -20, 20},
          {-5, 34, -41, -1},
          {-69, -29, 8, 48},
          {-110, -70, 3, 43},
          {-189, -149, -2, 37},
          {-181, -141, -16, 23},
          {-156, -116, -13, 26},
          {-96, -56, -65, -25},
          {-56, -16, -37, 2},
          {-6, 33, 10, 50}}},
    };
    place.trapCatches = {
        {BuildThing::SmallWaterTrap, {LittleFishMeat, ShrimpMeat}},
        {BuildThing::SmallBirdTrap, {BirdObject, LaoshuObj}},
        {BuildThing::BigWaterTrap, {FishMeatFresh}},
        {BuildThing::BigBirdTrap, {BirdObject, SanjiBirdObj}},
        {BuildThing::StoneTrap, {LaoshuObj, TuziObj}},
        {BuildThing::BigAnimalTrap, {DeerObj, TuziObj}},
    };
    place.catchChances = {
        {LittleFishMeat, 0.3f}, {ShrimpMeat, 0.4f}, {FishMeatFresh, 0.15f}, {BirdObject, 0.3f},
        {SanjiBirdObj, 0.15f},  {TuziObj, 0.08f},   {LaoshuObj, 0.3f},      {DeerObj, 0.03f},
    };
}

}  // namespace

// Jungle: ponds, hares and wolves, with a late rainy season.
PlaceTables Place1() {
    PlaceTables place;
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
