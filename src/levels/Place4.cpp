#include "levels/Places.h"

namespace {

using enum Wuping;

void DescribeWorld(PlaceTables& place) {
    place.dayTime = {.day = 390, .dusk = 60, .night = 210};
    place.healthCut = {.rain = 35, .night = 35};
    place.rain = {.heavy = 97, .medium = 93, .light = 90};
    place.yujiDay = 4;
    place.sceneSound = "Prefab/SceneSound/Scene4SoundZaoze";
    place.peoplePos = {-86.8f, 0, -27.4f};
    place.cameraColor = {0.506f, 0.647f, 0.439f, 1};
    place.birdPoints = {
        {1, {{{27.91f, 5.59f, -10.53f}, {24.76f, 3.36f, -8.4f}, {26.51f, 1.52f, -4.77f}, {25.35f, 3.73f, -3.1f}}}},
        {2, {{{-21, 4.1f, 15}, {-17.52f, 6.02f, 17.79f}, {-13.75f, 6.07f, 20.39f}, {-13.56f, 4.67f, 16.66f}}}},
        {92,
         {{{-136.95f, 1.67f, -12.22f},
           {-136.89f, 4.25f, -14.96f},
           {-138.11f, 1.67f, -15.78f},
           {-139.23f, 4.04f, -16.11f}}}},
    };
}

void ListSupplies(PlaceTables& place) {
    place.buildMenu = {
        0,  1,  2,  4,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 27,  29,
        31, 32, 33, 34, 35, 36, 37, 40, 41, 42, 43, 44, 45, 48, 66, 67, 68, 69, 70, 71, 99, 350,
    };
    place.baoxiangList = {
        HardLittleWood, FireGrass,   BigLeaf,       Tengtiao,      Shuzhi,          SharpStone,   ZhuziTree,
        GrassJiaobai,   GrassZushun, FrogMeatFresh, FishMeatFresh, LittleMeatFresh, BigMeatFresh, ShrimpMeat,
        Niaodan,        Shupi,       ShuLine,       Shiban,        BirdObject,      YunshanLeaf,  XiaolongxiaFresh,
        HuangshanFresh, NianyuFresh, LaoshuObj,     YunaiFresh,    Lajiao,          YeyaObj,      BambooBox,
        ShupiBox,       Aicao,       SharpBone,     Quchong,
    };
    place.couldFindWhereWuping = {
        HardLittleWood, FireGrass,  FireWood,     FloorTree,   BigLeaf, Tengtiao, Shuzhi,
        SharpStone,     ZhuziTree,  GrassJiaobai, GrassZushun, Niaodan, Shupi,    Shiban,
        YunshanLeaf,    YunaiFresh, Lajiao,       ShuihuluHua, Aicao,
    };
    place.seedChances = {
        {YunaiFresh, {{SeedYunai, 0.15f}}},
        {GrassJiaobai, {{SeedJiaobai, 0.12f}}},
        {Niaodan, {{SeedLianou, 0.12f}, {SeedGanzhe, 0.12f}}},
        {Dabian, {{SeedLianou, 0.1f}, {SeedGanzhe, 0.1f}}},
    };
    place.fishing = {
        {97, SharpStone}, {93, SharpBone},      {85, XiaolongxiaFresh}, {75, ShrimpMeat},
        {50, Shiban},     {40, HardLittleWood}, {37, Tengtiao},         {34, ShuLine},
        {28, BigLeaf},    {26, SeedLianou},     {24, SeedGanzhe},       {20, SeedJiaobai},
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
        {GrassZushun, {{2, 1}, {4, 2}, {6, 3}}},
        {FrogMeatFresh, {{1, 1}, {2, 2}, {3, 3}}},
        {FishMeatFresh, {{1, 3}, {2, 5}}},
        {LittleMeatFresh, {{1, 1}, {2, 2}, {3, 3}}},
        {BigMeatFresh, {{1, 2}, {2, 4}}},
        {Niaodan, {{2, 2}, {4, 4}}},
        {Shupi, {{1, 1}, {2, 2}, {3, 3}}},
        {Shiban, {{1, 2}, {2, 3}}},
        {YunshanLeaf, {{4, 1}, {8, 2}, {12, 3}}},
        {NianyuFresh, {{1, 3}, {2, 5}}},
        {XiaolongxiaFresh, {{1, 1}, {2, 2}, {3, 3}}},
        {HuangshanFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {YunaiFresh, {{2, 1}, {4, 1}, {6, 2}, {8, 2}}},
        {Lajiao, {{2, 1}, {4, 2}, {6, 3}}},
        {BigShuihulu, {{1, 1}, {2, 2}, {3, 3}}},
        {Aicao, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {Dabian, {{1, 1}, {2, 2}, {3, 2}}},
        {Teeth, {{1, 4}, {2, 5}}},
        {SharpBone, {{1, 2}, {2, 4}, {3, 5}}},
    };
    place.taskCanCook = {
        {FrogMeatFresh, {{1, 1}, {2, 2}, {3, 3}, {4, 3}}},
        {FishMeatFresh, {{1, 3}, {2, 4}, {3, 5}}},
        {LittleMeatFresh, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {BigMeatFresh, {{1, 3}, {2, 5}}},
        {NianyuFresh, {{1, 3}, {2, 4}, {3, 5}}},
        {XiaolongxiaFresh, {{1, 1}, {2, 2}, {3, 3}, {4, 3}}},
        {HuangshanFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {YunaiFresh, {{2, 1}, {4, 1}, {6, 2}, {8, 2}}},
    };
    place.taskCanEat = {
        {Quchong, {{1, 1}, {2, 2}, {3, 3}}},
        {GrassJiaobai, {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}}},
        {GrassZushun, {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}}},
        {FrogMeatCanEat, {{1, 1}, {2, 2}, {3, 3}, {4, 3}}},
        {FishMeatCanEat, {{1, 3}, {2, 4}, {3, 5}}},
        {LittleMeatCanEat, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {BigMeatCanEat, {{1, 3}, {2, 5}}},
        {ShrimpMeat, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {Niaodan, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {NianyuCanEat, {{1, 3}, {2, 4}, {3, 5}}},
        {XiaolongxiaCanEat, {{1, 1}, {2, 2}, {3, 3}, {4, 3}}},
        {HuangshanCanEat, {{1, 2}, {2, 3}, {3, 4}}},
        {YunaiCanEat, {{2, 1}, {4, 1}, {6, 2}, {8, 2}}},
        {Lajiao, {{2, 1}, {4, 2}, {6, 3}}},
        {CookMalaXiaolongxia, {{1, 4}, {2, 5}}},
        {CookHexianhui, {{1, 5}}},
        {CookYeyaDunZushun, {{1, 4}, {2, 5}}},
        {CookYeweiYunaiZhou, {{1, 4}, {2, 5}}},
        {CookFengmiBing, {{1, 4}, {2, 5}}},
        {CookFengmiJiang, {{1, 5}}},
        {CookXunRou, {{1, 5}}},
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
        {BuildThing::XiaTrap, {{1, 1}, {2, 2}}},
        {BuildThing::SmallBirdTrap, {{1, 1}, {2, 2}}},
        {BuildThing::BigWaterTrap, {{1, 3}}},
        {BuildThing::BigBirdTrap, {{1, 2}, {2, 3}}},
        {BuildThing::HandFire, {{1, 1}, {2, 2}}},
        {BuildThing::ProtectFire, {{1, 2}}},
        {BuildThing::ShuLine, {{3, 1}, {6, 2}, {9, 3}}},
        {BuildThing::BambooBox, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {BuildThing::ShupiBox, {{1, 2}, {2, 3}}},
        {BuildThing::Shoe, {{1, 2}}},
        {BuildThing::Douli, {{1, 2}}},
        {BuildThing::RainClothes, {{1, 3}}},
        {BuildThing::Shipin, {{1, 4}}},
        {BuildThing::EyuPiyi, {{1, 5}}},
    };
    place.taskCanToolStoneCatch = {
        {FrogObject, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
    };
    place.taskCanToolZhuchaCatch = {
        {FrogObject, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {FishMeatFresh, {{1, 3}, {2, 4}, {3, 5}}},
        {NianyuFresh, {{1, 3}, {2, 4}, {3, 5}}},
    };
    place.taskCanToolBaozhuCatch = {
        {FrogObject, {{1, 2}, {2, 3}, {3, 4}}},
        {FishMeatFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {NianyuFresh, {{1, 2}, {2, 3}, {3, 4}}},
    };
    place.taskCanToolGongCatch = {
        {FrogObject, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {BirdObject, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {YeyaObj, {{1, 3}, {2, 4}, {3, 5}}},
    };
    place.taskCanTrapCatch = {
        {ShrimpMeat, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {BirdObject, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {FishMeatFresh, {{1, 2}, {2, 4}, {3, 5}}},
        {NianyuFresh, {{1, 2}, {2, 4}, {3, 5}}},
        {XiaolongxiaFresh, {{1, 1}, {2, 2}, {3, 3}, {4, 3}}},
        {HuangshanFresh, {{1, 2}, {2, 3}, {3, 4}}},
        {LaoshuObj, {{1, 2}, {2, 4}, {3, 4}}},
        {YeyaObj, {{1, 3}, {2, 5}}},
        {DieMiguan, {{1, 4}, {2, 5}}},
    };
    place.taskCanFight = {
        {DaeyuObj, {{1, 4}, {2, 5}}},
    };
    place.otherTasks = CommonTasks();
}

void ListTraps(PlaceTables& place) {
    const std::vector<Zone> everywhere = {{-200, 200, -200, 200}};

    place.trapZones = {
        {BuildThing::SmallWaterTrap, everywhere}, {BuildThing::XiaTrap, everywhere},
        {BuildThing::SmallBirdTrap, everywhere},  {BuildThing::BigWaterTrap, everywhere},
        {BuildThing::BigBirdTrap, everywhere},    {BuildThing::BigAnimalTrap, everywhere},
        {BuildThing::WannengTrap, everywhere},
    };
    place.animalZones = {
        {YeyaObj, {{-133, -88, -14, 19}, {-74, -27, -43, -9}, {-49, -4, 3, 37}, {-11, 36, -85, -5}}},
    };
    place.trapCatches = {
        {BuildThing::SmallWaterTrap, {HuangshanFresh, ShrimpMeat, XiaolongxiaFresh}},
        {BuildThing::XiaTrap, {ShrimpMeat, XiaolongxiaFresh, HuangshanFresh}},
        {BuildThing::SmallBirdTrap, {BirdObject, LaoshuObj}},
        {BuildThing::BigWaterTrap, {FishMeatFresh, NianyuFresh}},
        {BuildThing::BigBirdTrap, {BirdObject, YeyaObj}},
        {BuildThing::BigAnimalTrap, {DieMiguan, YeyaObj}},
        {BuildThing::WannengTrap, {FishMeatFresh, NianyuFresh}},
    };
    place.catchChances = {
        {LittleFishMeat, 0.3f}, {ShrimpMeat, 0.4f}, {FishMeatFresh, 0.15f},   {BirdObject, 0.3f},
        {NianyuFresh, 0.125f},  {LaoshuObj, 0.3f},  {HuangshanFresh, 0.275f}, {XiaolongxiaFresh, 0.6f},
        {YeyaObj, 0.1f},        {DieMiguan, 0.05f},
    };
}

}  // namespace

// Swamp: most of the food is in the water, and so are the crocodiles.
PlaceTables Place4() {
    PlaceTables place;
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
