/*
 * Assembles the data for another level by the same path: rules at creation, then scene, supplies,
 * tasks and traps written into one table that Place6() returns by value. The helpers share nothing
 * but that table and only write to it, each to its own members. This level differs mainly in its
 * content, with three raider homes, three fight targets and traps such as StoneTrap and XiyiTrap.
 * A species that can be trapped is spread over several tables, so adding or removing one means
 * visiting the task pools, the trap catches and the catch chances together.
 */
#include "levels/Places.h"

namespace {

using enum Wuping;

LevelRules Rules() {
    // Designators must follow declaration order under C++20. The numbers beside the three raider
    // homes, 4, 3 and 3, total 10, so changing one also changes its share of that sum. No
    // raidAlarm is set, so it keeps its default, unlike in Place5.
    return {.soloOnly = true,
            .keepsake = Keepsake::SwordHooks,
            .rainTaskGold = 6,
            .raiders = {{{RaiderHomes::kHyena, 4}, {RaiderHomes::kCrocodile, 3}, {RaiderHomes::kBear, 3}}},
            .raidScore = {3, 4}};
}

void DescribeWorld(PlaceTables& place) {
    place.dayTime = {.day = 360, .dusk = 60, .night = 240};
    // The rain figure is more than twice the night figure here; in Place5 and Place7 the night
    // figure is the larger of the two.
    place.healthCut = {.rain = 60, .night = 25};
    // The figures drop from heavy to light as in the other levels, but they sit much closer
    // together, with only 3 between the ends against 10 in Place5.
    place.rain = {.heavy = 98, .medium = 97, .light = 95};
    place.sceneSound = "Prefab/SceneSound/NewScene6SoundDream";
    place.peoplePos = {-107, 0, -20};
    // Colour parts are fractions of 1, not values up to 255: 0.494 corresponds to about 126 of
    // 255.
    place.cameraColor = {0.88f, 0.741f, 0.494f, 1};
    // Every number has exactly four points. The groups aren't equally tight: the first spreads
    // over about 12 units on its first coordinate, the last over less than 3.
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
    // FireWood, FloorTree, FloorStone, YeziGuoshi and XianrenzhuGuoshi are listed here but not in
    // baoxiangList, so neither list can be derived from the other.
    place.couldFindWhereWuping = {
        HardLittleWood, FireGrass,        FireWood,   FloorTree, BigLeaf,    Tengtiao, Shuzhi,
        SharpStone,     ZhuziTree,        FloorStone, Niaodan,   Shupi,      Shiban,   Aicao,
        YeziGuoshi,     XianrenzhuGuoshi, Huluobo,    Haidai,    TudouFresh,
    };
    // Niaodan and Dabian carry the same two seeds at different chances, 0.07 and 0.05 against 0.06
    // and 0.04, so tuning one seed means editing both rows. SeedTudou comes only from TudouFresh;
    // the fishing table has the other three seeds.
    place.seedChances = {
        {Huluobo, {{SeedHuluobo, 0.1f}}},
        {TudouFresh, {{SeedTudou, 0.1f}}},
        {Niaodan, {{SeedXigua, 0.07f}, {SeedPutao, 0.05f}}},
        {Dabian, {{SeedXigua, 0.06f}, {SeedPutao, 0.04f}}},
    };
    // Thirteen rows with strictly falling numbers, from 97 to 20. The seeds are at the low end,
    // 26, 24 and 20, and a new row has to fit between its neighbours to keep the order.
    place.fishing = {
        {97, SkinBad},   {93, SharpStone},     {90, SharpBone},   {75, HaixiaFresh}, {60, PangxieFresh},
        {50, Shiban},    {40, HardLittleWood}, {37, Tengtiao},    {34, ShuLine},     {28, BigLeaf},
        {26, SeedXigua}, {24, SeedPutao},      {20, SeedHuluobo},
    };
}

void ListTasks(PlaceTables& place) {
    // Items without a ladder of their own, such as Haidai, appear only in the item list.
    // XieziDugou and XieziMeatFresh have equal ladders written out separately, where 1, 2 and 3
    // pair with 1, 1 and 2, so a change to one leaves the other as it was.
    place.taskCanGet =
        Offer(UsualGathering(),
              {Quchong,        HardLittleWood, FireGrass,       BigLeaf,      Tengtiao,       Shuzhi,
               SharpStone,     ZhuziTree,      LittleMeatFresh, BigMeatFresh, GreatMeatFresh, XieziDugou,
               XieziMeatFresh, Niaodan,        Shupi,           Shiban,       SeaLuyuFresh,   SnakeObj,
               SnakeMeatFresh, Aicao,          Dabian,          Teeth,        SharpBone,      XianrenzhuGuoshi,
               ChangyuFresh,   TudouFresh,     Huluobo,         Haidai,       Lingzhi},
              {
                  {XieziDugou, {{1, 1}, {2, 1}, {3, 2}}},
                  {XieziMeatFresh, {{1, 1}, {2, 1}, {3, 2}}},
                  {ChangyuFresh, kStars23},
                  {Huluobo, kStars122},
                  {Lingzhi, kStars45},
              });
    place.taskCanCook = Offer(UsualCooking(),
                              {LittleMeatFresh, BigMeatFresh, GreatMeatFresh, PangxieFresh, SeaLuyuFresh,
                               SnakeMeatFresh, ChangyuFresh, TudouFresh, XieziMeatFresh},
                              {
                                  {ChangyuFresh, kStars23},
                                  {XieziMeatFresh, {{1, 1}, {2, 1}, {3, 2}}},
                              });
    // The ladders for Huluobo and Lingzhi match those in the gathering pool, and XieziMeatCanEat
    // matches its Fresh form. They are separate entries, so keeping them equal is up to whoever
    // edits them.
    place.taskCanEat = Offer(UsualEating(), {Quchong,         LittleMeatCanEat, BigMeatCanEat,      GreatMeatCanEat,
                                             XieziMeatCanEat, Niaodan,          SeaLuyuCanEat,      SnakeMeatCanEat,
                                             ChangyuCanEat,   XianrenzhuGuoshi, TudouCanEat,        Huluobo,
                                             Haidai,          Lingzhi,          CookLingzhi,        CookShexitunguo,
                                             CookHuluobo,     CookTudoubing,    CookHaiyangkuizeng, CookSeafish,
                                             CookXunRou},
                             {
                                 {XieziMeatCanEat, {{1, 1}, {2, 1}, {3, 2}}},
                                 {SeaLuyuCanEat, kStars345},
                                 {ChangyuCanEat, kStars23},
                                 {Huluobo, kStars122},
                                 {Lingzhi, kStars45},
                                 {CookLingzhi, kOnly5},
                                 {CookShexitunguo, kOnly5},
                                 {CookHuluobo, kStars45},
                                 {CookTudoubing, kStars45},
                                 {CookSeafish, kStars45},
                             });
    place.taskCanBuild = Offer(
        UsualBuilding(),
        {BuildThing::Fire,          BuildThing::Barrior,      BuildThing::ShanlanStone, BuildThing::ShanlanWood,
         BuildThing::Lubiao,        BuildThing::StoneKnife,   BuildThing::StoneAx,      BuildThing::Wadiqi,
         BuildThing::HighTool,      BuildThing::ChuChongJi,   BuildThing::BoneNeedle,   BuildThing::Baozhu,
         BuildThing::BambooFork,    BuildThing::Gong,         BuildThing::Arrow,        BuildThing::SmallWaterTrap,
         BuildThing::SmallBirdTrap, BuildThing::BigWaterTrap, BuildThing::StoneTrap,    BuildThing::BigAnimalTrap,
         BuildThing::SnakeTrap,     BuildThing::XiyiTrap,     BuildThing::HandFire,     BuildThing::ProtectFire,
         BuildThing::ShuLine,       BuildThing::BambooBox,    BuildThing::ShupiBox,     BuildThing::Shoe,
         BuildThing::Hutui,         BuildThing::Shipin,       BuildThing::GoodPiyi,     BuildThing::BadPiyi,
         BuildThing::EyuPiyi,       BuildThing::BearPiyi});
    place.taskCanToolStoneCatch = Offer(UsualStoneHunting(), {PangxieFresh, XieziObj});
    // ChangyuFresh has kStars234 in the fork, firecracker and trap pools, but kStars23 for
    // gathering, cooking and eating. The split is held in six separate entries.
    place.taskCanToolZhuchaCatch = Offer(UsualForkHunting(), {SeaLuyuFresh, PangxieFresh, ChangyuFresh, XiyiObj},
                                         {
                                             {ChangyuFresh, kStars234},
                                         });
    place.taskCanToolBaozhuCatch =
        Offer(UsualFirecrackerHunting(), {PangxieFresh, SeaLuyuFresh, ChangyuFresh, XieziObj, XiyiObj},
              {
                  {ChangyuFresh, kStars234},
              });
    place.taskCanToolGongCatch = Offer(UsualBowHunting(), {BirdObject, PangxieFresh, XiyiObj});
    // All nine targets are listed in trapCatches below. HaixiaFresh and PangxieFresh can be
    // trapped as well but have no task here.
    place.taskCanTrapCatch =
        Offer(UsualTrapping(),
              {BirdObject, LaoshuObj, SeaLuyuFresh, SnakeObj, ChangyuFresh, XieziObj, XiyiObj, YangObj, SanjiBirdObj},
              {
                  {LaoshuObj, {{1, 2}, {2, 4}, {3, 4}}},
                  {ChangyuFresh, kStars234},
                  {SanjiBirdObj, kStars35},
              });
    // Three targets, where Place5 and Place7 have one each. Ladders are set per level: DaeyuObj
    // has kStars34 here and kStars45 in Place7.
    place.taskCanFight = PoolOf<Wuping>({
        {BearObj, kStars45},
        {DaeyuObj, kStars34},
        {LiegouObj, kStars34},
    });
    place.otherTasks = CommonTasks();
}

void ListTraps(PlaceTables& place) {
    // Shared by the two water traps and StoneTrap, so a change to this rectangle affects all
    // three.
    const std::vector<Zone> everywhere = {{-240, 205, -200, 140}};
    // Eight rectangles shared by SmallBirdTrap and SnakeTrap. They may overlap: the first two both
    // cover -134.3 to -128.1 on the first axis and 15.6 to 35.8 on the second. Treat them as a
    // union and don't add up their areas.
    const std::vector<Zone> woods = {{-162.1f, -128.1f, -12.9f, 35.8f},  {-134.3f, -102.1f, 15.6f, 36.9f},
                                     {-183.3f, -149.6f, -40.9f, -21.7f}, {-84.3f, 83.2f, -5.4f, 37.6f},
                                     {62.8f, 90.9f, -35.6f, -2.4f},      {148.3f, 176.9f, -43.2f, -14.8f},
                                     {-41.7f, 80.9f, 18.9f, 113},        {-61.8f, -22, 16, 36}};

    // The seven keys are the same as in trapCatches, and each is also in taskCanBuild. XiyiTrap
    // has twelve zones of its own, each about 40 by 40, some of them overlapping.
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
    // The first two rectangles repeat the BigAnimalTrap zones number for number, so moving one set
    // leaves the other behind. XieziObj is listed under StoneTrap, which may stand across the
    // whole everywhere rectangle; these three zones are the narrower ones given to the animal
    // itself.
    place.animalZones = {
        {XieziObj, {{-141.51f, 66, -43.1f, -3.96f}, {80.6f, 151.7f, -40.2f, 27.4f}, {-101.6f, -46.2f, 34.7f, 88.4f}}},
    };
    // LaoshuObj is under both SmallBirdTrap and StoneTrap, yet it has a single entry in
    // catchChances.
    place.trapCatches = {
        {BuildThing::SmallWaterTrap, {HaixiaFresh, PangxieFresh}},
        {BuildThing::SmallBirdTrap, {BirdObject, LaoshuObj}},
        {BuildThing::BigWaterTrap, {SeaLuyuFresh, ChangyuFresh}},
        {BuildThing::BigAnimalTrap, {YangObj, SanjiBirdObj}},
        {BuildThing::SnakeTrap, {SnakeObj}},
        {BuildThing::StoneTrap, {LaoshuObj, XieziObj}},
        {BuildThing::XiyiTrap, {XiyiObj}},
    };
    // One row for each of the eleven species in trapCatches, with none left over. Raising
    // LaoshuObj here affects both traps that list it.
    place.catchChances = {
        {HaixiaFresh, 0.25f}, {SeaLuyuFresh, 0.12f}, {PangxieFresh, 0.15f}, {ChangyuFresh, 0.3f},
        {BirdObject, 0.3f},   {LaoshuObj, 0.3f},     {SnakeObj, 0.08f},     {XieziObj, 0.2f},
        {XiyiObj, 0.08f},     {SanjiBirdObj, 0.13f}, {YangObj, 0.025f},
    };
}

}  // namespace

// Nightmare: a dry dreamland with three kinds of predator.
PlaceTables Place6() {
    // Only rules is named, so every other member starts at its default and keeps it unless a
    // helper assigns it.
    PlaceTables place{.rules = Rules()};
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
