/*
 * Builds the whole data table for one level and returns it by value from Place5(). The rules go in
 * when the table is created, then four helpers take the same table by reference and fill in the
 * scene, the supplies, the task pools and the traps. The helpers only assign and never read the
 * table back, so none relies on another having run first. The real ties are in the data: trap
 * kinds and species repeat across separate tables and must be kept in step by hand. The unnamed
 * namespace lets each level reuse the same helper names without clashing at link time.
 */
#include "levels/Places.h"

namespace {

using enum Wuping;

LevelRules Rules() {
    // C++20 requires designators to follow the order in which the members are declared, so a new
    // one can't simply be added at the end. Members left out, such as soloOnly, keep their
    // defaults. The single raider home has no number beside it, whereas Place6 gives one to each
    // of its three homes.
    return {.rainTaskGold = 4, .raiders = {{{RaiderHomes::kBear}}}, .raidScore = {1, 2}, .raidAlarm = RaidAlarm::Bear};
}

void DescribeWorld(PlaceTables& place) {
    // The three phases add up to 660, a total that Place6 and Place7 share. Lengthening one phase
    // here without shortening another makes this level's cycle differ from theirs.
    place.dayTime = {.day = 360, .dusk = 60, .night = 240};
    place.healthCut = {.rain = 12, .night = 28};
    place.rain = {.heavy = 93, .medium = 88, .light = 83};
    place.sceneSound = "Prefab/SceneSound/Scene5SoundGaoshan";
    place.peoplePos = {-104.6f, 0, -10.3f};
    place.cameraColor = {0.188f, 0.494f, 0.467f, 1};
    // Each number leads a group of exactly four points set close together. In the first group the
    // outer coordinates vary by less than four units, while the middle one moves between 1.52 and
    // 3.82.
    place.birdPoints = {
        {1, {{{-124.52f, 1.52f, -56.67f}, {-126, 3.54f, -57}, {-127.26f, 1.52f, -54.33f}, {-127.94f, 3.82f, -56.6f}}}},
        {9, {{{-1.08f, 3.54f, -80}, {1.48f, 3.36f, -77.06f}, {3.67f, 1.52f, -75.5f}, {7.48f, 4.1f, -73.64f}}}},
        {74, {{{68.9f, 1.52f, -82.21f}, {66.39f, 1.52f, -86.1f}, {62.72f, 4.25f, -85.7f}, {63.95f, 1.52f, -82.99f}}}},
    };
}

void ListSupplies(PlaceTables& place) {
    // These ids are bare integers, unlike the enumerators in the lists below, so the compiler
    // can't catch a mistyped one.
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
    // Not a subset of baoxiangList: FireWood, FloorTree and FloorStone appear here but not there,
    // so an item meant for both has to be added twice.
    place.couldFindWhereWuping = {
        HardLittleWood, FireGrass, FireWood,   FloorTree,   BigLeaf,   Tengtiao, Shuzhi,
        SharpStone,     ZhuziTree, FloorStone, GrassZushun, Niaodan,   Shupi,    Shiban,
        YunshanLeaf,    Lanmei,    Lingjiao,   Shanyao,     Zonglvxin, Yecai,    Aicao,
    };
    // One source can carry several seeds, each with its own chance, as Niaodan does with two at
    // 0.08. SeedRensheng is named only here, under Renshen; the other three seeds also turn up in
    // the fishing table.
    place.seedChances = {
        {Shanyao, {{SeedSanyao, 0.12f}}}, {Renshen, {{SeedRensheng, 0.06f}}},
        {Lanmei, {{SeedLanmei, 0.1f}}},   {Niaodan, {{SeedLanmei, 0.08f}, {SeedApple, 0.08f}}},
        {Dabian, {{SeedApple, 0.05f}}},
    };
    // The numbers fall strictly from 98 to 20 with uneven gaps: AngciFresh sits 15 below
    // SharpBone, but SeedSanyao only 2 below BigLeaf. Insert a new row where its number keeps the
    // list falling.
    place.fishing = {
        {98, JiayuFresh},   {96, SkinBad},    {93, SharpStone},     {90, SharpBone},  {75, AngciFresh},
        {60, PangxieFresh}, {50, Shiban},     {40, HardLittleWood}, {37, Tengtiao},   {34, ShuLine},
        {28, BigLeaf},      {26, SeedSanyao}, {24, SeedApple},      {20, SeedLanmei},
    };
}

void ListTasks(PlaceTables& place) {
    // Offer takes the shared gathering set, the items this level lists, and ladders for particular
    // items. Each item given a ladder is also in the item list, here and in the calls below. In a
    // written-out ladder the first number rises and the second never falls: for Lingjiao, 2, 4, 6
    // and 8 pair with 1, 1, 2 and 3.
    place.taskCanGet = Offer(
        UsualGathering(),
        {Quchong,        HardLittleWood,  FireGrass,    BigLeaf,        Tengtiao,  Shuzhi, SharpStone, ZhuziTree,
         GrassZushun,    LittleMeatFresh, BigMeatFresh, GreatMeatFresh, Niaodan,   Shupi,  Shiban,     YunshanLeaf,
         Lanmei,         Lingjiao,        Renshen,      Shanyao,        Zonglvxin, Yecai,  LuyuFresh,  SnakeObj,
         SnakeMeatFresh, Aicao,           Dabian,       Teeth,          SharpBone},
        {
            {Lingjiao, {{2, 1}, {4, 1}, {6, 2}, {8, 3}}},
            {Zonglvxin, {{1, 1}, {2, 1}, {3, 2}, {4, 3}}},
            {Yecai, kLadderTo3},
            {LuyuFresh, kStars35},
        });
    place.taskCanCook = Offer(UsualCooking(),
                              {LittleMeatFresh, BigMeatFresh, GreatMeatFresh, JiayuFresh, PangxieFresh, LuyuFresh,
                               AngciFresh, SnakeMeatFresh},
                              {
                                  {JiayuFresh, kStars45},
                                  {LuyuFresh, kStars35},
                                  {AngciFresh, kLadderTo5},
                              });
    // Eating uses separate CanEat ids for meat and fish, so a ladder set on the Fresh id doesn't
    // carry over: LuyuFresh has kStars35 for cooking, LuyuCanEat has kStars345 here. Lingjiao and
    // Zonglvxin repeat their gathering ladders by hand, so a change there has to be made here too.
    place.taskCanEat = Offer(UsualEating(),
                             {Quchong,
                              GrassZushun,
                              LittleMeatCanEat,
                              BigMeatCanEat,
                              GreatMeatCanEat,
                              JiayuCanEat,
                              Niaodan,
                              Lanmei,
                              Lingjiao,
                              Renshen,
                              Shanyao,
                              Zonglvxin,
                              Yecai,
                              AngciCanEat,
                              LuyuCanEat,
                              SnakeMeatCanEat,
                              CookRenshentang,
                              CookSnakeDunBie,
                              CookLanmeiShala,
                              CookZhushunShu,
                              CookGaoshanDunyu,
                              CookLanmeiXierouGao,
                              CookXunRou},
                             {
                                 {JiayuCanEat, kStars45},
                                 {Lingjiao, {{2, 1}, {4, 1}, {6, 2}, {8, 3}}},
                                 {Zonglvxin, {{1, 1}, {2, 1}, {3, 2}, {4, 3}}},
                                 {Yecai, kLadderTo3},
                                 {AngciCanEat, kLadderTo5},
                                 {LuyuCanEat, kStars345},
                                 {CookRenshentang, kOnly5},
                                 {CookSnakeDunBie, kOnly5},
                                 {CookLanmeiShala, kStars45},
                                 {CookZhushunShu, kStars45},
                                 {CookGaoshanDunyu, kStars45},
                                 {CookLanmeiXierouGao, kStars45},
                             });
    // BuildThing stays qualified because it shares names such as ShuLine, BambooBox and ShupiBox
    // with Wuping, whose enumerators are already in scope unqualified. All seven trap kinds that
    // ListTraps gives zones to are in this list.
    place.taskCanBuild =
        Offer(UsualBuilding(),
              {BuildThing::Fire,          BuildThing::Barrior,      BuildThing::ShanlanWood, BuildThing::ShanlanStone,
               BuildThing::Lubiao,        BuildThing::StoneKnife,   BuildThing::StoneAx,     BuildThing::Wadiqi,
               BuildThing::HighTool,      BuildThing::ChuChongJi,   BuildThing::BoneNeedle,  BuildThing::Baozhu,
               BuildThing::BambooFork,    BuildThing::Gong,         BuildThing::Arrow,       BuildThing::SmallWaterTrap,
               BuildThing::SmallBirdTrap, BuildThing::BigWaterTrap, BuildThing::BigBirdTrap, BuildThing::BigAnimalTrap,
               BuildThing::SnakeTrap,     BuildThing::WannengTrap,  BuildThing::HandFire,    BuildThing::ProtectFire,
               BuildThing::ShuLine,       BuildThing::BambooBox,    BuildThing::ShupiBox,    BuildThing::Shoe,
               BuildThing::Hutui,         BuildThing::Douli,        BuildThing::RainClothes, BuildThing::Shipin,
               BuildThing::GoodPiyi,      BuildThing::BearPiyi});
    place.taskCanToolStoneCatch = Offer(UsualStoneHunting(), {PangxieFresh});
    place.taskCanToolZhuchaCatch = Offer(UsualForkHunting(), {LuyuFresh, PangxieFresh, TuboshuObj},
                                         {
                                             {LuyuFresh, kStars345},
                                         });
    place.taskCanToolBaozhuCatch = Offer(UsualFirecrackerHunting(), {PangxieFresh, LuyuFresh, TuboshuObj},
                                         {
                                             {LuyuFresh, kStars234},
                                             {TuboshuObj, kStars234},
                                         });
    place.taskCanToolGongCatch = Offer(UsualBowHunting(), {BirdObject, PangxieFresh, YeyaObj, TuboshuObj},
                                       {
                                           {TuboshuObj, kStars2345},
                                       });
    // Every target here also appears in trapCatches below; one that didn't would ask for a catch
    // no trap in this level lists. PangxieFresh is the one trapped species with no task here.
    place.taskCanTrapCatch =
        Offer(UsualTrapping(),
              {BirdObject, LaoshuObj, YeyaObj, LuyuFresh, AngciFresh, JiayuFresh, TuboshuObj, DeerObj, SnakeObj},
              {
                  {LaoshuObj, {{1, 2}, {2, 4}, {3, 4}}},
                  {LuyuFresh, kStars245},
                  {AngciFresh, kLadderTo5},
                  {JiayuFresh, kStars45},
                  {TuboshuObj, {{1, 2}, {2, 3}, {3, 5}}},
              });
    // Built directly from its own entries, with no shared base set as in the Offer calls, so the
    // pool holds just what is written here.
    place.taskCanFight = PoolOf<Wuping>({
        {BearObj, kStars45},
    });
    place.otherTasks = CommonTasks();
}

void ListTraps(PlaceTables& place) {
    // A zone is two low-high pairs, one per axis: this one runs from -200 to 121 and from -200 to
    // 200. Five trap kinds use it, so editing it moves all five.
    const std::vector<Zone> valley = {{-200, 121, -200, 200}};

    // The keys must match those of trapCatches: one table gives a trap's zones and the other its
    // catch. The two SnakeTrap zones leave a band between -38 and 44 on the second axis uncovered.
    place.trapZones = {
        {BuildThing::SmallWaterTrap, valley},
        {BuildThing::SmallBirdTrap, valley},
        {BuildThing::BigWaterTrap, valley},
        {BuildThing::BigBirdTrap, valley},
        {BuildThing::BigAnimalTrap, {{-166, 121, -94, 58}}},
        {BuildThing::SnakeTrap, {{-163, 166, -167, -38}, {-163, 116, 44, 190}}},
        {BuildThing::WannengTrap, valley},
    };
    // These zones belong to the animal, not the trap. TuboshuObj has nine, each roughly 40 by 40
    // and each overlapping the BigAnimalTrap zone, the trap that lists it.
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
    // A species may sit under several traps, as YeyaObj does under BigBirdTrap and BigAnimalTrap.
    place.trapCatches = {
        {BuildThing::SmallWaterTrap, {AngciFresh, PangxieFresh}},
        {BuildThing::SmallBirdTrap, {BirdObject, LaoshuObj}},
        {BuildThing::BigWaterTrap, {LuyuFresh, JiayuFresh}},
        {BuildThing::BigBirdTrap, {BirdObject, YeyaObj}},
        {BuildThing::BigAnimalTrap, {DeerObj, TuboshuObj, YeyaObj}},
        {BuildThing::SnakeTrap, {SnakeObj}},
        {BuildThing::WannengTrap, {AngciFresh, LuyuFresh, JiayuFresh}},
    };
    // Chances are keyed by species alone, so YeyaObj has the same 0.1 whichever of its traps is
    // used. The ten species here are exactly those named in trapCatches; a new catch needs a row
    // in both.
    place.catchChances = {
        {LuyuFresh, 0.12f}, {PangxieFresh, 0.15f}, {AngciFresh, 0.15f}, {JiayuFresh, 0.03f}, {DeerObj, 0.025f},
        {BirdObject, 0.3f}, {LaoshuObj, 0.3f},     {YeyaObj, 0.1f},     {TuboshuObj, 0.08f}, {SnakeObj, 0.08f},
    };
}

}  // namespace

// Mountains: a lake, bears, long nights and bitterly cold rain.
PlaceTables Place5() {
    PlaceTables place{.rules = Rules()};
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
