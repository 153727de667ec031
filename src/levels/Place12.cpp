/*
 * Produces the tables of a snowy place, again by seeding a PlaceTables value with Rules and
 * letting four fillers complete it before it is returned. The rules carry more weight here than in
 * Place10 or Place11, because they mark out areas on the map that the tables have to respect. The
 * hide points stay clear of those areas and the SnowTuziObj zones gather around them. Coordinates
 * in Rules, DescribeWorld and ListTraps therefore belong together, and moving the snow means
 * revisiting all three. Two special traps, HeliTrap and XiyiTrap, link the building tasks to the
 * trap tables.
 */
#include "levels/Places.h"

namespace {

using enum Wuping;

LevelRules Rules() {
    return {.snowy = true,
            .snowField = Zone{-57.9f, 53.4f, 53.4f, 206.2f},
            .rainSpell = {55, 75},
            .noFamilyHouse = Zone{-73.1f, 71.8f, 38.1f, 206.2f},
            .otherWater = &Constants::boxDuMap,
            .soloOnly = true,
            .keepsake = Keepsake::MusicSigns,
            .raiders = {{{RaiderHomes::kShadowfiend}}}};
}

void DescribeWorld(PlaceTables& place) {
    place.dayTime = {.day = 420, .dusk = 60, .night = 180};
    // Both cuts are the lowest of the three places, and the night cut stays above the rain cut as
    // it does in the other two.
    place.healthCut = {.rain = 25, .night = 30};
    place.rain = {.heavy = 96, .medium = 91, .light = 87};
    // The number in the path is 8, not 12. Sound paths therefore can't be built from the place
    // number and have to be written out.
    place.sceneSound = "Prefab/SceneSound/Scene8SoundXueshan";
    place.peoplePos = {-22.92f, 0, 22.73f};
    place.cameraColor = {0.0667f, 0.502f, 0.12157f, 1};
    // Keys 1, 2, 10 and 50 with four points each. Heights vary within a group, from 4.64 to 6.17
    // in the third, so the middle coordinate has to be set point by point, unlike in
    // familyHidePoints.
    place.birdPoints = {
        {1, {{{131.58f, 4.64f, 66.12f}, {132.41f, 4.64f, 75.12f}, {136.96f, 4.64f, 82.21f}, {128.47f, 4.64f, 80.72f}}}},
        {2,
         {{{-111.63f, 4.2f, -16.67f}, {-108.27f, 4.3f, -9.26f}, {-104.09f, 4.2f, -11.73f}, {-92.39f, 4.2f, -10.32f}}}},
        {10,
         {{{187.87f, 6.17f, -11.82f}, {179.88f, 4.64f, -12.75f}, {174.44f, 4.64f, -10.66f}, {170.49f, 6.17f, -2.01f}}}},
        {50, {{{183.56f, 4.3f, 33.42f}, {173.45f, 4.2f, 35.38f}, {165.14f, 4.3f, 26.75f}, {161.4f, 4.3f, 18.33f}}}},
    };
    // None of these 26 points falls inside noFamilyHouse. The closest on its left side is (-81.59,
    // 41.41), about 8.5 beyond the edge at -73.1. Check new points against that zone, and against
    // snowField within it.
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
    // Ids again, with wide jumps such as 99 to 303 and 353 to 990. The size of the list says
    // nothing about the highest id.
    place.buildMenu = {
        0,  2,  7,  8,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,  22,  23,  24,  30,  31,  32,
        33, 34, 35, 36, 37, 40, 41, 42, 43, 44, 45, 53, 69, 72, 99, 303, 350, 353, 990, 991, 992,
    };
    // Bingcao, GoodSnow, Shanyao, FireWood and FloorTree can be found in this place but aren't in
    // this list. LaoshuObj, SkinBad and the two raw meats are here but not in
    // couldFindWhereWuping.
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
    // Renshen and Dabian act as seed sources without being in couldFindWhereWuping, so the keys of
    // this table can't be checked against that list alone.
    place.seedChances = {
        {Shanyao, {{SeedSanyao, 0.12f}}},
        {Renshen, {{SeedRensheng, 0.06f}}},
        {Bingcao, {{SeedBingcao, 0.15f}}},
        {WojuFresh, {{SeedWoju, 0.12f}}},
        {Dabian, {{SeedXigua, 0.09f}, {SeedShiliu, 0.06f}}},
    };
    // Holds one seed more than seedChances: SeedShengcai at 10 has no source row above, which
    // makes this its sole entry among these tables. The numbers still fall strictly, with the seed
    // rows packed as close as 2 apart.
    place.fishing = {
        {97, SkinBad},      {93, SharpStone},     {90, SharpBone},    {75, HuangshanFresh}, {60, BandianxiaFresh},
        {50, Shiban},       {40, HardLittleWood}, {37, Tengtiao},     {34, ShuLine},        {28, BigLeaf},
        {24, SeedSanyao},   {20, SeedBingcao},    {18, SeedRensheng}, {16, SeedWoju},       {12, SeedXigua},
        {10, SeedShengcai}, {8, SeedShiliu},
    };
}

void ListTasks(PlaceTables& place) {
    // The seven items that can also be eaten as gathered, such as Taixian and Bingcao, keep the
    // same ladder in taskCanEat. MantuoluoHua has a ladder here but no eating task.
    place.taskCanGet = Offer(UsualGathering(),
                             {Quchong,   HardLittleWood,  FireGrass,    BigLeaf,        Tengtiao,  Shuzhi,   SharpStone,
                              ZhuziTree, LittleMeatFresh, BigMeatFresh, GreatMeatFresh, Shupi,     Shiban,   Taixian,
                              PutiGuo,   Lusun,           Baimuer,      MantuoluoHua,   WojuFresh, Wuyaguo,  Bingcao,
                              Jueleigen, JiyouguFresh,    Shuijinglan,  Dabian,         Teeth,     SharpBone},
                             {
                                 {Taixian, {{2, 1}, {4, 2}, {6, 2}}},
                                 {PutiGuo, {{3, 1}, {6, 2}, {9, 3}}},
                                 {Lusun, kStars122},
                                 {Baimuer, kLadderTo3},
                                 {MantuoluoHua, kLadderTo3},
                                 {WojuFresh, kLadderTo3},
                                 {Bingcao, kStars122},
                                 {Jueleigen, kLadderTo3},
                                 {Shuijinglan, kStars1122},
                             });
    // The six ladders are repeated for the matching CanEat items in taskCanEat. WojuFresh is the
    // one to watch: it uses kStars122 for cooking and eating but kLadderTo3 for gathering, so its
    // three entries aren't copies of each other.
    place.taskCanCook =
        Offer(UsualCooking(),
              {LittleMeatFresh, BigMeatFresh, GreatMeatFresh, FrogMeatFresh, TanglangxiaFresh, StoneFishFresh,
               HuangshanFresh, BandianxiaFresh, WojuFresh, JiyouguFresh, ShirenFishFresh},
              {
                  {FrogMeatFresh, kStars122},
                  {TanglangxiaFresh, kLadderTo3},
                  {StoneFishFresh, kStars23},
                  {HuangshanFresh, kStars222},
                  {BandianxiaFresh, kStars222},
                  {WojuFresh, kStars122},
              });
    // All eleven raw items from taskCanCook come back here in their CanEat form. Of the seven Cook
    // dishes, CookXunRou and CookRenshentang have no ladder in this call; the other five share
    // kStars34.
    place.taskCanEat = Offer(UsualEating(), {Quchong,           LittleMeatCanEat,
                                             BigMeatCanEat,     GreatMeatCanEat,
                                             FrogMeatCanEat,    TanglangxiaCanEat,
                                             StoneFishCanEat,   HuangshanCanEat,
                                             BandianxiaCanEat,  WojuCanEat,
                                             ShirenFishCanEat,  Taixian,
                                             PutiGuo,           Lusun,
                                             Baimuer,           Shuijinglan,
                                             Wuyaguo,           Bingcao,
                                             Jueleigen,         JiyouguCanEat,
                                             CookXunRou,        CookRenshentang,
                                             CookTuziDunZushun, CookYeweiYunaiZhou,
                                             CookShibanMoguRou, CookBaimuerShala,
                                             CookShechiKaochuan},
                             {
                                 {FrogMeatCanEat, kStars122},
                                 {TanglangxiaCanEat, kLadderTo3},
                                 {StoneFishCanEat, kStars23},
                                 {HuangshanCanEat, kStars222},
                                 {BandianxiaCanEat, kStars222},
                                 {WojuCanEat, kStars122},
                                 {Taixian, {{2, 1}, {4, 2}, {6, 2}}},
                                 {PutiGuo, {{3, 1}, {6, 2}, {9, 3}}},
                                 {Lusun, kStars122},
                                 {Baimuer, kLadderTo3},
                                 {Shuijinglan, kStars1122},
                                 {Bingcao, kStars122},
                                 {Jueleigen, kLadderTo3},
                                 {CookTuziDunZushun, kStars34},
                                 {CookYeweiYunaiZhou, kStars34},
                                 {CookShibanMoguRou, kStars34},
                                 {CookBaimuerShala, kStars34},
                                 {CookShechiKaochuan, kStars34},
                             });
    // HeliTrap and XiyiTrap get kOnly3, and all seven traps with zones below are offered. Dropping
    // a trap from trapZones would leave its building task behind unless it's removed here too.
    place.taskCanBuild =
        Offer(UsualBuilding(),
              {BuildThing::Fire,         BuildThing::Barrior,     BuildThing::ShanlanWood,    BuildThing::Lubiao,
               BuildThing::StoneKnife,   BuildThing::StoneAx,     BuildThing::Wadiqi,         BuildThing::HighTool,
               BuildThing::ChuChongJi,   BuildThing::BoneNeedle,  BuildThing::Baozhu,         BuildThing::BambooFork,
               BuildThing::Gong,         BuildThing::Arrow,       BuildThing::SmallWaterTrap, BuildThing::SmallBirdTrap,
               BuildThing::BigWaterTrap, BuildThing::BigBirdTrap, BuildThing::HeliTrap,       BuildThing::XiyiTrap,
               BuildThing::HandFire,     BuildThing::ProtectFire, BuildThing::StoneTrap,      BuildThing::ShuLine,
               BuildThing::BambooBox,    BuildThing::ShupiBox,    BuildThing::Shoe,           BuildThing::Hutui,
               BuildThing::Shipin,       BuildThing::BadPiyi},
              {
                  {BuildThing::HeliTrap, kOnly3},
                  {BuildThing::XiyiTrap, kOnly3},
              });
    // XieziObj has no ladder in this call, although the firecracker and trap calls give it
    // kStars122334.
    place.taskCanToolStoneCatch = Offer(UsualStoneHunting(), {LangzhuObj, XieziObj, FrogHuangquan},
                                        {
                                            {LangzhuObj, kStars122334},
                                            {FrogHuangquan, kStars122334},
                                        });
    // SnowTuziObj has the same written-out ladder, second numbers 2, 3, 5, in the fork,
    // firecracker, bow and trap tables. There is no shared name for it here, so a change has to be
    // made four times.
    place.taskCanToolZhuchaCatch = Offer(
        UsualForkHunting(), {TanglangxiaFresh, StoneFishFresh, SnowTuziObj, XiyiObj, FrogHuangquan, ShirenFishFresh},
        {
            {TanglangxiaFresh, kStars122334},
            {StoneFishFresh, kStars2345},
            {SnowTuziObj, {{1, 2}, {2, 3}, {3, 5}}},
            {FrogHuangquan, kStars122334},
        });
    // Contains the six fork catches plus LangzhuObj and XieziObj. The ladders of the shared
    // catches are the same in both calls.
    place.taskCanToolBaozhuCatch = Offer(
        UsualFirecrackerHunting(),
        {TanglangxiaFresh, StoneFishFresh, SnowTuziObj, XiyiObj, LangzhuObj, XieziObj, FrogHuangquan, ShirenFishFresh},
        {
            {TanglangxiaFresh, kStars122334},
            {StoneFishFresh, kStars2345},
            {SnowTuziObj, {{1, 2}, {2, 3}, {3, 5}}},
            {LangzhuObj, kStars122334},
            {XieziObj, kStars122334},
            {FrogHuangquan, kStars122334},
        });
    place.taskCanToolGongCatch = Offer(UsualBowHunting(), {GuofuObj, SnowTuziObj, XiyiObj, FrogHuangquan},
                                       {
                                           {GuofuObj, kStars122334},
                                           {SnowTuziObj, {{1, 2}, {2, 3}, {3, 5}}},
                                           {FrogHuangquan, kStars122334},
                                       });
    // Twelve of the fourteen trappable catches are offered. StoneFishFresh and XiaolongxiaFresh
    // appear in trapCatches but not here. GuofuObj uses kLadderTo5 for trapping against
    // kStars122334 for the bow, so its two entries are tuned apart.
    place.taskCanTrapCatch = Offer(UsualTrapping(),
                                   {BandianxiaFresh, TanglangxiaFresh, SnowTuziObj, XiyiObj, LangzhuObj, XieziObj,
                                    HuangshanFresh, GuofuObj, LaoshuObj, HeliObj, NangShu, ShirenFishFresh},
                                   {
                                       {BandianxiaFresh, kLadderTo3},
                                       {TanglangxiaFresh, kStars245},
                                       {SnowTuziObj, {{1, 2}, {2, 3}, {3, 5}}},
                                       {LangzhuObj, kStars122334},
                                       {XieziObj, kStars122334},
                                       {HuangshanFresh, kLadderTo3},
                                       {GuofuObj, kLadderTo5},
                                       {HeliObj, kOnly5},
                                   });
    place.taskCanFight = PoolOf<Wuping>({
        {EmoObj, kStars45},
    });
    place.otherTasks = CommonTasks();
}

void ListTraps(PlaceTables& place) {
    const std::vector<Zone> everywhere = {{-366, 360, -230, 207}};
    // Used for HeliTrap and for two of the fish below, so one edit moves a trap and its neighbours
    // in the water together.
    const std::vector<Zone> waters = {{-75.6f, 145.9f, -157.9f, 33.6f}};

    // XiyiTrap has fourteen small boxes, 40 by 40 or 40 by 39. XiyiObj has no row in animalZones,
    // and the same goes for HeliObj, so the zones of their traps are the only areas these tables
    // give for them.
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
    // The water traps are allowed everywhere, while HuangshanFresh and TanglangxiaFresh are tied
    // to waters. The point (-200, 50) is valid for SmallWaterTrap but outside the HuangshanFresh
    // zone. StoneTrap works the same way: (0, 130) is in two SnowTuziObj boxes and in none for
    // XieziObj or LangzhuObj. The first two SnowTuziObj boxes lie fully inside snowField, and the
    // other four overlap its edges.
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
    // StoneTrap has the longest list, with three catches that have zones and LaoshuObj, which has
    // none. XiyiTrap and HeliTrap hold a single catch each, so emptying either list would leave a
    // trap that can be built as a task but catches nothing.
    place.trapCatches = {
        {BuildThing::SmallBirdTrap, {GuofuObj, LaoshuObj}},
        {BuildThing::BigBirdTrap, {GuofuObj, NangShu}},
        {BuildThing::StoneTrap, {LaoshuObj, SnowTuziObj, XieziObj, LangzhuObj}},
        {BuildThing::SmallWaterTrap, {BandianxiaFresh, HuangshanFresh, XiaolongxiaFresh}},
        {BuildThing::BigWaterTrap, {TanglangxiaFresh, StoneFishFresh, ShirenFishFresh}},
        {BuildThing::XiyiTrap, {XiyiObj}},
        {BuildThing::HeliTrap, {HeliObj}},
    };
    // The fourteen keys are exactly the distinct catches listed above, including the two without a
    // trapping task. Leave a row in place until its catch is gone from every trap; LaoshuObj, for
    // one, is under SmallBirdTrap and StoneTrap.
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
    // The zones set in Rules are in place before any filler runs, but no filler reads them.
    // Keeping the points and boxes consistent with them is left to whoever edits the numbers.
    PlaceTables place{.rules = Rules()};
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
