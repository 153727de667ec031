/*
 * Fills one PlaceTables value with a level's fixed settings: clock and weather, item lists, task
 * pools and trap data. Place2() starts from Rules() and passes the same object by reference to
 * four helpers, which each assign their own group of fields and read none set by another, so their
 * order is free. The tables still depend on each other by content, because a trap or animal named
 * in one has matching rows in others. The unnamed namespace keeps the helpers local, so other
 * level sources can reuse the same helper names without a clash at link time.
 */
#include "levels/Places.h"

namespace {

using enum Wuping;

// Fields not named here keep their defaults. C++ requires designated initializers in declaration
// order, so an added field has to go in its declared position. The raider home and raidAlarm both
// name the hyena and need changing together.
LevelRules Rules() {
    return {.dryDays = 7, .rainTaskGold = 6, .raiders = {{{RaiderHomes::kHyena}}}, .raidAlarm = RaidAlarm::Hyena};
}

void DescribeWorld(PlaceTables& place) {
    // The parts add up to 420 + 60 + 180 = 660, the same total as in Place3 and Place4, so a
    // longer day needs a shorter dusk or night to keep the levels' cycles equal.
    place.dayTime = {.day = 420, .dusk = 60, .night = 180};
    place.healthCut = {.rain = 50, .night = 50};
    place.rain = {.heavy = 98, .medium = 96, .light = 94};
    place.yujiDay = 10;
    place.sceneSound = "Prefab/SceneSound/Scene2SoundFeizhou";
    place.peoplePos = {4.003522f, 0, -48.17f};
    place.cameraColor = {0.855f, 0.784f, 0.71f, 1};
    place.birdPoints = {
        {1, {{{-75.6f, 1.3f, 39.26f}, {-75.06f, 4.25f, 45.09f}, {-72.43f, 3.23f, 42.6f}, {-74.42f, 4.25f, 44.12f}}}},
        {26, {{{45.93f, 0.75f, -48.44f}, {36.79f, 0.75f, -45.84f}, {38.23f, 1.52f, -52.6f}, {45.25f, 0.75f, -45.55f}}}},
        {46, {{{0.92f, 3.82f, 37.17f}, {-2.96f, 4.68f, 44.6f}, {1.25f, 4.68f, 49.8f}, {8.82f, 3.82f, 48.13f}}}},
    };
}

void ListSupplies(PlaceTables& place) {
    place.buildMenu = {
        0,  1,  2,  3,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 23,  24,  25,
        31, 32, 33, 34, 35, 36, 37, 40, 41, 42, 45, 56, 57, 58, 59, 91, 99, 350, 351,
    };
    place.baoxiangList = {
        HardLittleWood, FireGrass,       BigLeaf,      Tengtiao,       Shuzhi,           SharpStone,
        ZhuziTree,      LittleMeatFresh, BigMeatFresh, GreatMeatFresh, Niaodan,          Shupi,
        ShuLine,        Shiban,          BirdObject,   LaoshuObj,      TuziObj,          SanjiBirdObj,
        Houmianbao,     HoumianbaoGen,   BambooBox,    ShupiBox,       XianrenzhuGuoshi, Yelvcao,
        Bingcao,        SijiaosheObj,    Aicao,        SharpBone,      SkinBad,          Quchong,
    };
    place.couldFindWhereWuping = {
        HardLittleWood, FireGrass,  FireWood,         FloorTree, FloorStone, BigLeaf, Tengtiao,
        Shuzhi,         SharpStone, ZhuziTree,        Niaodan,   Shupi,      Shiban,  Houmianbao,
        HoumianbaoGen,  DirtyWater, XianrenzhuGuoshi, Yelvcao,   Bingcao,    Aicao,
    };
    place.seedChances = {
        {Bingcao, {{SeedBingcao, 0.15f}}},
        {XianrenzhuGuoshi, {{SeedXianrenzhu, 0.1f}}},
        {Niaodan, {{SeedYumi, 0.12f}, {SeedXiaomai, 0.12f}}},
        {Dabian, {{SeedYumi, 0.1f}, {SeedXiaomai, 0.1f}}},
    };
    // The numbers fall strictly from 97 to 20 and cannot be separate percentages, since the first
    // two alone make 190. Put a new row where its number keeps the sequence falling.
    place.fishing = {
        {97, SkinBad},     {93, SharpStone},     {90, SharpBone},      {75, Bingcao}, {60, XianrenzhuGuoshi},
        {50, Shiban},      {40, HardLittleWood}, {37, Tengtiao},       {34, ShuLine}, {28, BigLeaf},
        {26, SeedXiaomai}, {24, SeedYumi},       {20, SeedXianrenzhu},
    };
}

void ListTasks(PlaceTables& place) {
    // The second argument lists what this place adds to the call, and the third gives certain
    // items their own number pairs. Each key in the third also stands in the second, so dropping
    // an item means dropping both entries.
    place.taskCanGet =
        Offer(UsualGathering(),
              {Quchong,          HardLittleWood, FireGrass,      BigLeaf, Tengtiao, Shuzhi, SharpStone, ZhuziTree,
               LittleMeatFresh,  BigMeatFresh,   GreatMeatFresh, Niaodan, Shupi,    Shiban, Houmianbao, HoumianbaoGen,
               XianrenzhuGuoshi, Yelvcao,        Bingcao,        Aicao,   Dabian,   Teeth,  SharpBone},
              {
                  {Houmianbao, kLadderTo3},
                  {HoumianbaoGen, {{1, 1}, {2, 3}, {3, 4}}},
                  {Bingcao, kLadderTo3},
              });
    place.taskCanCook = Offer(UsualCooking(), {LittleMeatFresh, BigMeatFresh, GreatMeatFresh});
    place.taskCanEat = Offer(UsualEating(),
                             {Quchong, LittleMeatCanEat, BigMeatCanEat, GreatMeatCanEat, Niaodan, Houmianbao,
                              HoumianbaoGen, XianrenzhuGuoshi, Yelvcao, Bingcao, SijiaosheObj, CookXunRou, CookShala,
                              CookPidan, CookShanjiDunYeguo, CookTurouDunYeguo},
                             {
                                 {Houmianbao, kLadderTo3},
                                 {HoumianbaoGen, {{1, 1}, {2, 3}, {3, 4}}},
                                 {Bingcao, kLadderTo3},
                                 {CookShala, kStars45},
                                 {CookPidan, kStars45},
                                 {CookShanjiDunYeguo, kOnly5},
                                 {CookTurouDunYeguo, kOnly5},
                             });
    // BuildThing stays qualified because it shares names such as ShuLine, BambooBox and ShupiBox
    // with Wuping. A second using enum at the top would make those names conflict and stop the
    // build.
    place.taskCanBuild =
        Offer(UsualBuilding(),
              {BuildThing::Fire,        BuildThing::Barrior,       BuildThing::ShanlanWood, BuildThing::ShanlanStone,
               BuildThing::Lubiao,      BuildThing::StoneKnife,    BuildThing::StoneAx,     BuildThing::Wadiqi,
               BuildThing::HighTool,    BuildThing::ChuChongJi,    BuildThing::BoneNeedle,  BuildThing::Baozhu,
               BuildThing::BambooFork,  BuildThing::Gong,          BuildThing::Arrow,       BuildThing::SmallBirdTrap,
               BuildThing::BigBirdTrap, BuildThing::BigAnimalTrap, BuildThing::HandFire,    BuildThing::ProtectFire,
               BuildThing::Guolvqi,     BuildThing::StoneTrap,     BuildThing::ShuLine,     BuildThing::BambooBox,
               BuildThing::ShupiBox,    BuildThing::Shoe,          BuildThing::Hutui,       BuildThing::Shipin,
               BuildThing::BadPiyi});
    place.taskCanToolStoneCatch = Offer(UsualStoneHunting(), {SijiaosheObj});
    place.taskCanToolZhuchaCatch = Offer(UsualForkHunting(), {TuziObj});
    // This list is the union of the stone and fork targets above, so a new target there usually
    // belongs here too.
    place.taskCanToolBaozhuCatch = Offer(UsualFirecrackerHunting(), {SijiaosheObj, TuziObj});
    place.taskCanToolGongCatch = Offer(UsualBowHunting(), {BirdObject, TuziObj});
    place.taskCanTrapCatch =
        Offer(UsualTrapping(), {SijiaosheObj, BirdObject, TuziObj, SanjiBirdObj, LaoshuObj, PigObj});
    place.taskCanFight = PoolOf<Wuping>({
        {LiegouObj, kStars45},
    });
    place.otherTasks = CommonTasksWithStones();
}

void ListTraps(PlaceTables& place) {
    // One rectangle serves all four traps. Its numbers are two low-high pairs, and the second pair
    // stops at 81 instead of 200.
    const std::vector<Zone> plain = {{-200, 200, -200, 81}};

    place.trapZones = {
        {BuildThing::SmallBirdTrap, plain},
        {BuildThing::BigBirdTrap, plain},
        {BuildThing::StoneTrap, plain},
        {BuildThing::BigAnimalTrap, plain},
    };
    // Rectangles for one animal may overlap: the point (-80, 30) lies in both the third and the
    // fourth TuziObj zone. Code that walks this list cannot assume a single match.
    place.animalZones = {
        {TuziObj,
         {{-46, -6, -18, 21},
          {-69, -29, 16, 56},
          {-105, -65, 5, 45},
          {-91, -51, 24, 64},
          {-96, -56, -65, -25},
          {30, 70, 10, 50}}},
        {SanjiBirdObj, {{-31, 45, -12, 69}}},
    };
    place.trapCatches = {
        {BuildThing::SmallBirdTrap, {BirdObject, LaoshuObj}},
        {BuildThing::BigBirdTrap, {BirdObject, SanjiBirdObj}},
        {BuildThing::StoneTrap, {LaoshuObj, TuziObj, SijiaosheObj}},
        {BuildThing::BigAnimalTrap, {SanjiBirdObj, TuziObj, PigObj}},
    };
    // The key is the animal alone, so LaoshuObj has 0.3 for both SmallBirdTrap and StoneTrap. The
    // six animals here are exactly those in trapCatches and in taskCanTrapCatch; add or remove one
    // in all three places.
    place.catchChances = {
        {BirdObject, 0.3f}, {TuziObj, 0.08f},     {SanjiBirdObj, 0.15f},
        {LaoshuObj, 0.3f},  {SijiaosheObj, 0.3f}, {PigObj, 0.05f},
    };
}

}  // namespace

// Africa: a dry plain with hyenas and no water traps.
PlaceTables Place2() {
    PlaceTables place{.rules = Rules()};
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
