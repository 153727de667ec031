/*
 * Produces the level table for Place7() in the same sequence as the other levels: rules first,
 * then four helpers that write the scene, supplies, task pools and trap data into one local table,
 * which is returned by value. No helper reads what another wrote. Much of the content is laid out
 * as long lists of small rectangles, for traps and for animals, and the two sets are separate: a
 * trap may be allowed across the entire map while one of its catches has zones of its own. Trap
 * kinds and species are matched between tables by enumerator alone, so they have to be edited
 * together.
 */
#include "levels/Places.h"

namespace {

using enum Wuping;

LevelRules Rules() {
    // No rainTaskGold, raidScore or raidAlarm is given, so those members keep their defaults; the
    // other two levels set the first two themselves. Any designator added here has to go in
    // declaration order.
    return {.startsWithCloth = true, .seafoodDinnerFree = true, .raiders = {{{RaiderHomes::kCrocodile}}}};
}

void DescribeWorld(PlaceTables& place) {
    // Compared with the other two levels, 40 units move from night to day: 400 + 60 + 200 still
    // makes 660.
    place.dayTime = {.day = 400, .dusk = 60, .night = 200};
    place.healthCut = {.rain = 35, .night = 40};
    place.rain = {.heavy = 92, .medium = 85, .light = 80};
    place.sceneSound = "Prefab/SceneSound/Scene7SoundPalao";
    place.peoplePos = {99.19585f, 0, 140.0141f};
    place.cameraColor = {0.325f, 0.616f, 0.431f, 1};
    // Four groups instead of the three in the other levels, each again with exactly four points.
    // The numbers rise from group to group and don't repeat.
    place.birdPoints = {
        {1,
         {{{243.28f, 4.25f, -110.06f},
           {242.18f, 1.52f, -111.61f},
           {240.9f, 4.25f, -111.23f},
           {237.42f, 4.03f, -109.88f}}}},
        {2,
         {{{255.52f, 4.25f, -122.81f},
           {255.31f, 4.25f, -125.52f},
           {251.03f, 4.25f, -123.71f},
           {250.2f, 4.84f, -128.01f}}}},
        {9,
         {{{105.59f, 1.52f, 122.3f}, {103.76f, 1.52f, 125.9f}, {106.06f, 1.52f, 127.48f}, {109.53f, 1.52f, 127.27f}}}},
        {75,
         {{{-108, 4.25f, -84.61f}, {-105.14f, 4.25f, -82.7f}, {-105.03f, 1.52f, -84.24f}, {-101.76f, 4.25f, -84.09f}}}},
    };
}

void ListSupplies(PlaceTables& place) {
    // The ids aren't in numeric order: -2 stands between 5 and 9, and 300 between 26 and 31. Code
    // that searches this list can't assume it is sorted or that the ids are non-negative.
    place.buildMenu = {
        0,  1,  2,  5,  -2, 9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26,  300,
        31, 32, 33, 35, 36, 37, 38, 40, 41, 42, 43, 44, 45, 48, 65, 78, 84, 85, 86, 87, 99, 350,
    };
    place.baoxiangList = {
        HardLittleWood, FireGrass,    BigLeaf,    Tengtiao,    Shuzhi,     SharpStone,   ZhuziTree,    LittleMeatFresh,
        BigMeatFresh,   Shupi,        ShuLine,    Shiban,      BirdObject, SongshuObj,   BambooBox,    ShupiBox,
        YeziGuoshi,     YeziGuorou,   Haicao,     HaixiaFresh, HainiaoObj, PangxieFresh, YezixieFresh, Aicao,
        SharpBone,      SkinBad,      Quchong,    Pobu,        Songguo,    Dasuan,       MushuFresh,   Haidai,
        QieziFresh,     ShanbeiFresh, WuzeiFresh, YunaiFresh,
    };
    // FireWood and FloorTree are the only entries missing from baoxiangList. FloorStone, which the
    // other two levels list here, is left out.
    place.couldFindWhereWuping = {
        HardLittleWood, FireGrass, FireWood,   FloorTree,  BigLeaf,    Tengtiao,     Shuzhi, SharpStone,
        ZhuziTree,      Shupi,     Shiban,     YeziGuoshi, Haicao,     Haidai,       Aicao,  Pobu,
        Songguo,        Dasuan,    MushuFresh, QieziFresh, YunaiFresh, ShanbeiFresh,
    };
    // The seeds fall into two groups. SeedQiezi, SeedMushu and SeedYunai each come from one crop
    // at 0.15 and are absent from the fishing table. The three under Dabian are in the fishing
    // table too; their chances here add up to 0.3.
    place.seedChances = {
        {QieziFresh, {{SeedQiezi, 0.15f}}},
        {MushuFresh, {{SeedMushu, 0.15f}}},
        {YunaiFresh, {{SeedYunai, 0.15f}}},
        {Dabian, {{SeedFengli, 0.1f}, {SeedXiangjiao, 0.12f}, {SeedNingmeng, 0.08f}}},
    };
    // The same falling order as in the other levels, down to 20. Pobu is placed at 45, between
    // Shiban at 50 and HardLittleWood at 40, a row the other levels don't have.
    place.fishing = {
        {97, SkinBad}, {93, SharpStone},    {90, SharpBone},      {75, HaixiaFresh},  {60, PangxieFresh},
        {50, Shiban},  {45, Pobu},          {40, HardLittleWood}, {37, Tengtiao},     {34, ShuLine},
        {28, BigLeaf}, {25, SeedXiangjiao}, {22, SeedFengli},     {20, SeedNingmeng},
    };
}

void ListTasks(PlaceTables& place) {
    // WuzeiFresh has kStars234 for gathering, while the eating, fork, firecracker and trap pools
    // all give it kStars23. Dasuan and QieziFresh have equal ladders, in which 1, 2 and 3 pair
    // with 1, 1 and 2.
    place.taskCanGet = Offer(
        UsualGathering(),
        {Quchong,         HardLittleWood, FireGrass,      BigLeaf,    Tengtiao,  Shuzhi,     SharpStone,   ZhuziTree,
         LittleMeatFresh, BigMeatFresh,   GreatMeatFresh, Shupi,      Shiban,    YeziGuoshi, PangxieFresh, YezixieFresh,
         DalongxiaFresh,  Aicao,          Dabian,         Teeth,      SharpBone, Songguo,    Dasuan,       MushuFresh,
         Haidai,          QieziFresh,     ShanbeiFresh,   WuzeiFresh, YunaiFresh},
        {
            {Dasuan, {{1, 1}, {2, 1}, {3, 2}}},
            {MushuFresh, kLadderTo3},
            {QieziFresh, {{1, 1}, {2, 1}, {3, 2}}},
            {WuzeiFresh, kStars234},
        });
    // JianyuFresh can be cooked but isn't a gathering target or a fishing row; in this level's
    // tables its trap source is SharkTrap, at a chance of 0.06.
    place.taskCanCook =
        Offer(UsualCooking(),
              {LittleMeatFresh, BigMeatFresh, GreatMeatFresh, HaixiaFresh, PangxieFresh, YezixieFresh, DalongxiaFresh,
               MushuFresh, QieziFresh, ShanbeiFresh, WuzeiFresh, JianyuFresh, YunaiFresh},
              {
                  {MushuFresh, kLadderTo3},
                  {QieziFresh, {{1, 1}, {2, 1}, {3, 2}}},
                  {JianyuFresh, kStars34},
              });
    // Foods with a cooked form use the CanEat id, while Songguo, Dasuan and Haidai keep the id
    // they are gathered under. All four dishes with a ladder use kStars45; CookXunRou and
    // CookHaiyangkuizeng are listed without one.
    place.taskCanEat = Offer(UsualEating(),
                             {Quchong,
                              LittleMeatCanEat,
                              BigMeatCanEat,
                              GreatMeatCanEat,
                              YeziGuoshi,
                              YeziGuorou,
                              HaixiaCanEat,
                              PangxieCanEat,
                              YezixieCanEat,
                              DalongxiaCanEat,
                              Songguo,
                              Dasuan,
                              MushuCanEat,
                              Haidai,
                              QieziCanEat,
                              ShanbeiCanEat,
                              WuzeiCanEat,
                              JianyuCanEat,
                              YunaiCanEat,
                              CookSuanrongqiezi,
                              CookSuanrongkaohaixian,
                              CookSanzhisongshu,
                              CookMushuyunai,
                              CookXunRou,
                              CookHaiyangkuizeng},
                             {
                                 {Dasuan, {{1, 1}, {2, 1}, {3, 2}}},
                                 {MushuCanEat, kLadderTo3},
                                 {QieziCanEat, {{1, 1}, {2, 1}, {3, 2}}},
                                 {WuzeiCanEat, kStars23},
                                 {JianyuCanEat, kStars34},
                                 {CookSuanrongqiezi, kStars45},
                                 {CookSuanrongkaohaixian, kStars45},
                                 {CookSanzhisongshu, kStars45},
                                 {CookMushuyunai, kStars45},
                             });
    // Called with two arguments, so no item gets a ladder written in this level. The list includes
    // all seven trap kinds that receive zones in ListTraps.
    place.taskCanBuild =
        Offer(UsualBuilding(),
              {BuildThing::Fire,         BuildThing::Barrior,     BuildThing::ShanlanWood,    BuildThing::Fengbiao,
               BuildThing::StoneKnife,   BuildThing::StoneAx,     BuildThing::Wadiqi,         BuildThing::HighTool,
               BuildThing::ChuChongJi,   BuildThing::BoneNeedle,  BuildThing::Baozhu,         BuildThing::BambooFork,
               BuildThing::Gong,         BuildThing::Arrow,       BuildThing::SmallWaterTrap, BuildThing::SmallBirdTrap,
               BuildThing::BigWaterTrap, BuildThing::BigBirdTrap, BuildThing::StoneTrap,      BuildThing::YeziTrap,
               BuildThing::SharkTrap,    BuildThing::HandFire,    BuildThing::ProtectFire,    BuildThing::ShuLine,
               BuildThing::BambooBox,    BuildThing::ShupiBox,    BuildThing::Shoe,           BuildThing::Hutui,
               BuildThing::Shipin,       BuildThing::Douli,       BuildThing::RainClothes,    BuildThing::BadPiyi,
               BuildThing::EyuPiyi,      BuildThing::Boat});
    // PangxieFresh gets kStars2345 in the stone, fork and bow pools, but has no ladder of its own
    // in the firecracker and trap pools, so those two don't follow a change made here.
    place.taskCanToolStoneCatch = Offer(UsualStoneHunting(), {PangxieFresh, SongshuObj},
                                        {
                                            {PangxieFresh, kStars2345},
                                        });
    place.taskCanToolZhuchaCatch =
        Offer(UsualForkHunting(), {PangxieFresh, YezixieFresh, DalongxiaFresh, WuzeiFresh, JianyuFresh, SongshuObj},
              {
                  {PangxieFresh, kStars2345},
                  {WuzeiFresh, kStars23},
                  {JianyuFresh, kStars34},
              });
    // The same six targets as the fork pool above, but with different ladders: SongshuObj gains
    // kStars222 and PangxieFresh loses its own.
    place.taskCanToolBaozhuCatch = Offer(
        UsualFirecrackerHunting(), {PangxieFresh, YezixieFresh, DalongxiaFresh, WuzeiFresh, JianyuFresh, SongshuObj},
        {
            {WuzeiFresh, kStars23},
            {JianyuFresh, kStars34},
            {SongshuObj, kStars222},
        });
    place.taskCanToolGongCatch = Offer(UsualBowHunting(), {BirdObject, PangxieFresh, YezixieFresh, SongshuObj},
                                       {
                                           {PangxieFresh, kStars2345},
                                       });
    // Every target is among the catches listed in trapCatches. ChangyuFresh is the one species
    // that can be trapped there without a task here.
    place.taskCanTrapCatch = Offer(UsualTrapping(),
                                   {BirdObject, HaixiaFresh, HainiaoObj, PangxieFresh, YezixieFresh, DalongxiaFresh,
                                    WuzeiFresh, JianyuFresh, SongshuObj, SmallShakeObj},
                                   {
                                       {WuzeiFresh, kStars23},
                                       {JianyuFresh, kStars34},
                                   });
    place.taskCanFight = PoolOf<Wuping>({
        {DaeyuObj, kStars45},
    });
    // The same call closes the task setup in all three levels, so a change inside CommonTasks
    // reaches each of them.
    place.otherTasks = CommonTasks();
}

void ListTraps(PlaceTables& place) {
    // Nine rectangles used three times: for SmallBirdTrap, for StoneTrap and as the zones of
    // BirdObject below. Editing them shifts both traps and the bird together.
    const std::vector<Zone> woods = {
        {-298.4f, -272.6f, 79.2f, 139.2f}, {-310.6f, -276.9f, -55.8f, -38.1f}, {-87.2f, -52.3f, -32.2f, 0.2f},
        {-122.3f, -37, -96.6f, -58.7f},    {-13.99f, -0.16f, 5.02f, 19.04f},   {96.2f, 140.1f, 116.3f, 135.5f},
        {220.77f, 238.4f, 0.5f, 12.37f},   {142.1f, 202.5f, -135.4f, -103.7f}, {216.2f, 282.5f, -133.6f, -70}};
    // Spans 1000 units on each axis and contains every other zone in this function. Four trap
    // kinds use it.
    const std::vector<Zone> everywhere = {{-500, 500, -500, 500}};

    // YeziTrap has sixteen zones of its own, and some overlap: two of them share 106 to 146 on the
    // first axis and both cover 117 to 134 on the second. A point can therefore match more than
    // one.
    place.trapZones = {
        {BuildThing::SmallBirdTrap, woods},
        {BuildThing::SmallWaterTrap, everywhere},
        {BuildThing::BigBirdTrap, everywhere},
        {BuildThing::BigWaterTrap, everywhere},
        {BuildThing::StoneTrap, woods},
        {BuildThing::YeziTrap,
         {{-78, -38, -22, 17},
          {-141, -101, -105, -65},
          {-96, -56, -51, -11},
          {-92, -52, -118, -78},
          {-99, -59, -73, -33},
          {-299, -259, -60, -20},
          {-318, -278, 69, 109},
          {-312, -272, 104, 144},
          {106, 146, 117, 157},
          {106, 146, 94, 134},
          {206, 246, -11, 28},
          {159, 199, -120, -80},
          {260, 300, -116, -76},
          {249, 289, -147, -107},
          {210, 250, -152, -112},
          {139, 179, -155, -115}}},
        {BuildThing::SharkTrap, everywhere},
    };
    // Zones are given to three species only. BigBirdTrap may stand everywhere, but of its two
    // catches BirdObject has zones here and HainiaoObj has none. SharkTrap is similar:
    // SmallShakeObj has nine zones and JianyuFresh none. DalongxiaFresh, caught by BigWaterTrap,
    // has fifteen.
    place.animalZones = {
        {BirdObject, woods},
        {DalongxiaFresh,
         {{-88, -48, 134, 174},
          {63, 103, -33, 6},
          {-32, 7, 79, 119},
          {90, 130, -144, -104},
          {-163, -123, 129, 169},
          {-320, -280, 149, 189},
          {-247, -207, -119, -79},
          {24, 64, -150, -110},
          {-287, -247, -144, -104},
          {214, 254, 41, 81},
          {114, 154, 19, 59},
          {194, 234, -183, -143},
          {-297, -257, 148, 188},
          {-282, -242, 36, 76},
          {227, 267, -49, -9}}},
        {SmallShakeObj,
         {{-214, -174, 64, 104},
          {-39, 0, 48, 88},
          {-94, -54, 92, 132},
          {-200, -160, -54, -14},
          {35, 75, -97, -57},
          {154, 194, 40, 80},
          {-221, -181, -140, -100},
          {0, 40, 142, 182},
          {100, 140, -36, 4}}},
    };
    // Keys match trapZones one for one. BirdObject is listed under both bird traps, the only
    // species here with two.
    place.trapCatches = {
        {BuildThing::SmallBirdTrap, {BirdObject}},
        {BuildThing::BigBirdTrap, {BirdObject, HainiaoObj}},
        {BuildThing::StoneTrap, {SongshuObj}},
        {BuildThing::SmallWaterTrap, {HaixiaFresh, PangxieFresh}},
        {BuildThing::BigWaterTrap, {DalongxiaFresh, ChangyuFresh, WuzeiFresh}},
        {BuildThing::YeziTrap, {YezixieFresh}},
        {BuildThing::SharkTrap, {JianyuFresh, SmallShakeObj}},
    };
    // Each of the eleven species in trapCatches has one row. The range is wide, from 0.3 for
    // BirdObject and ChangyuFresh down to 0.02 for SmallShakeObj, so a small absolute change
    // matters far more at the low end: adding 0.02 doubles SmallShakeObj.
    place.catchChances = {
        {WuzeiFresh, 0.1f},   {PangxieFresh, 0.14f},   {SongshuObj, 0.2f},     {BirdObject, 0.3f},
        {ChangyuFresh, 0.3f}, {HaixiaFresh, 0.25f},    {HainiaoObj, 0.15f},    {YezixieFresh, 0.2f},
        {JianyuFresh, 0.06f}, {DalongxiaFresh, 0.03f}, {SmallShakeObj, 0.02f},
    };
}

}  // namespace

// Palau: scattered islands, reached by raft.
PlaceTables Place7() {
    // The helpers below receive this one object by reference, so it has to exist, with its rules,
    // before the first of them is called.
    PlaceTables place{.rules = Rules()};
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
