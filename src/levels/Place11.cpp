/*
 * Assembles the tables of a second place along the same path as Place10: Rules seeds the
 * PlaceTables value, four fillers complete it by reference, and the value is returned. No state
 * outlives the call, so calling Place11 again builds an equal set from scratch. Several names run
 * through all the fillers. ZonglvLeaf appears in the rules, supplies, fishing and gathering tasks,
 * and the animals named in the tasks return in the trap tables. A change to one item therefore has
 * to be followed through each table that lists it.
 */
#include "levels/Places.h"

namespace {

using enum Wuping;

LevelRules Rules() {
    // ZonglvLeaf fills the place that BigLeaf has in the Place10 and Place12 tables, and BigLeaf
    // occurs nowhere in these ones. Replacing the leaf again means changing shelterLeaf,
    // baoxiangList, couldFindWhereWuping, fishing and taskCanGet together.
    return {.shelterLeaf = Wuping::ZonglvLeaf,
            .otherWater = &Constants::boxDirtyMap,
            .startsWithCloth = true,
            .raiders = {{{RaiderHomes::kCrocodile, 5}, {RaiderHomes::kHippo, 5}}},
            .raidScore = {3, 4}};
}

void DescribeWorld(PlaceTables& place) {
    // Compared with Place10, 30 moves from day to night while the total stays at 660: 390 + 60 +
    // 210.
    place.dayTime = {.day = 390, .dusk = 60, .night = 210};
    place.healthCut = {.rain = 35, .night = 50};
    place.rain = {.heavy = 97, .medium = 94, .light = 91};
    // Falls on 4, against 15 in Place10. Place12 doesn't assign this member at all.
    place.yujiDay = 4;
    place.sceneSound = "Prefab/SceneSound/Scene11SoundBociwana";
    place.peoplePos = {-226.11f, 0, 9.28f};
    // Four parts between 0 and 1, with the last at full. On a 0 to 255 scale the first three come
    // to about 141, 184 and 93, which helps when matching the tint in an image editor.
    place.cameraColor = {0.553f, 0.72157f, 0.365f, 1};
    // Four groups of four points, keyed 1, 2, 43 and 73. The gaps between keys are uneven, so they
    // can't be worked out from a group's position in the list.
    place.birdPoints = {
        {1,
         {{{-187.39f, 4.55f, 16.5f}, {-180.17f, 4.55f, 16.82f}, {-184.92f, 4.55f, 11.84f}, {-188.97f, 4.55f, 9.61f}}}},
        {2,
         {{{138.06f, 4.55f, -42.75f},
           {135.02f, 4.25f, -32.57f},
           {124.51f, 4.25f, -30.35f},
           {120.87f, 4.25f, -36.43f}}}},
        {43,
         {{{67.07f, 4.05f, -161.2f}, {67.84f, 4.05f, -150.86f}, {56.7f, 4.05f, -154.41f}, {50.33f, 4.05f, -155.13f}}}},
        {73, {{{-9.76f, 4.55f, 20.1f}, {-13.53f, 4.55f, 14.41f}, {-17.2f, 4.55f, 22.93f}, {-21.86f, 4.55f, 12.28f}}}},
    };
}

void ListSupplies(PlaceTables& place) {
    // The ids aren't sorted: -2 stands between 5 and 9. The element type therefore has to be
    // signed, and a search that relies on ascending order would fail on this list.
    place.buildMenu = {
        0,  2,  5,  -2, 9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 28,  31,   32,
        33, 34, 35, 36, 37, 38, 39, 41, 42, 43, 44, 45, 46, 48, 57, 68, 70, 83, 97, 98, 99, 350, 1001,
    };
    // ShuLine, LaoshuObj, SharpBone and Quchong are in this list but not in couldFindWhereWuping.
    // In the other direction, FireWood, FloorTree and Fengmi are missing here.
    place.baoxiangList = {
        HardLittleWood, FireGrass, Tengtiao,  Shuzhi, SharpStone, ZhuziTree,    Niaodan,    Shupi,
        ShuLine,        Shiban,    LaoshuObj, Aicao,  SharpBone,  Quchong,      Pobu,       ZonglvLeaf,
        Shanzhuguo,     Yaoguo,    Huasheng,  Yecai2, Lingjiao,   TangJiangcao, MushuFresh, Wuhuaguo,
    };
    place.couldFindWhereWuping = {
        HardLittleWood, FireGrass, FireWood, FloorTree,    ZonglvLeaf, Tengtiao, Shuzhi,     SharpStone,
        ZhuziTree,      Pobu,      Niaodan,  Shupi,        Shiban,     Aicao,    Shanzhuguo, Yaoguo,
        Huasheng,       Yecai2,    Lingjiao, TangJiangcao, MushuFresh, Wuhuaguo, Fengmi,
    };
    // SeedYumi has two sources, Niaodan at 0.12 and Dabian at 0.1. Huasheng and MushuFresh give
    // their own seed, so each of them has to remain findable for its row to matter.
    place.seedChances = {
        {Huasheng, {{SeedHuasheng, 0.1f}}},
        {MushuFresh, {{SeedMushu, 0.1f}}},
        {Niaodan, {{SeedLianou, 0.12f}, {SeedYumi, 0.12f}}},
        {Dabian, {{SeedYumi, 0.1f}, {SeedMangguo, 0.1f}}},
    };
    // The same descending layout as in Place10, from 97 to 8, with five seed rows at the end that
    // cover exactly the seeds in seedChances. Two raw catches, XiaolongxiaFresh at 85 and
    // HuangyuFresh at 78, sit high in the list.
    place.fishing = {
        {97, SharpStone},   {93, SharpBone}, {85, XiaolongxiaFresh}, {78, HuangyuFresh},
        {65, TangJiangcao}, {55, Wuhuaguo},  {50, Shiban},           {40, HardLittleWood},
        {37, Tengtiao},     {34, ShuLine},   {28, ZonglvLeaf},       {24, SeedHuasheng},
        {20, SeedLianou},   {16, SeedYumi},  {12, SeedMushu},        {8, SeedMangguo},
    };
}

void ListTasks(PlaceTables& place) {
    // A ladder is a list of pairs whose first number rises while the second never falls.
    // ZonglvLeaf goes 3, 6, 9 against 1, 2, 3, and MushuFresh goes 2, 4, 6 against 1, 2, 4. Keep
    // both directions when editing a ladder. Items without a row, such as Quchong or NianyuFresh,
    // get no ladder from this call.
    place.taskCanGet = Offer(UsualGathering(), {Quchong,
                                                HardLittleWood,
                                                FireGrass,
                                                ZonglvLeaf,
                                                Pobu,
                                                Tengtiao,
                                                Shuzhi,
                                                SharpStone,
                                                ZhuziTree,
                                                LittleMeatFresh,
                                                BigMeatFresh,
                                                GreatMeatFresh,
                                                Niaodan,
                                                Shupi,
                                                Shiban,
                                                NianyuFresh,
                                                ShirenFishFresh,
                                                HuangyuFresh,
                                                XiaolongxiaFresh,
                                                Aicao,
                                                Dabian,
                                                Teeth,
                                                SharpBone,
                                                Shanzhuguo,
                                                Yaoguo,
                                                Huasheng,
                                                Yecai2,
                                                Lingjiao,
                                                TangJiangcao,
                                                MushuFresh,
                                                Wuhuaguo},
                             {
                                 {ZonglvLeaf, {{3, 1}, {6, 2}, {9, 3}}},
                                 {Pobu, kLadderTo3},
                                 {BigMeatFresh, {{1, 2}, {2, 4}}},
                                 {GreatMeatFresh, kStars45},
                                 {Shiban, kStars23},
                                 {ShirenFishFresh, kStars234},
                                 {HuangyuFresh, kLadderTo3},
                                 {Shanzhuguo, kLadderTo3},
                                 {Yaoguo, {{4, 3}, {8, 4}}},
                                 {Huasheng, kStars234},
                                 {Yecai2, kLadderTo3},
                                 {Lingjiao, kLadderTo3},
                                 {TangJiangcao, kStars234},
                                 {MushuFresh, {{2, 1}, {4, 2}, {6, 4}}},
                                 {Wuhuaguo, {{3, 2}, {6, 3}}},
                             });
    // All eight raw items here have a CanEat form in taskCanEat. HuangyuFresh and MushuFresh also
    // keep the ladder they have in taskCanGet, so each of the two is tuned in three tables.
    place.taskCanCook = Offer(UsualCooking(),
                              {LittleMeatFresh, BigMeatFresh, GreatMeatFresh, NianyuFresh, XiaolongxiaFresh,
                               ShirenFishFresh, HuangyuFresh, MushuFresh},
                              {
                                  {HuangyuFresh, kLadderTo3},
                                  {MushuFresh, {{2, 1}, {4, 2}, {6, 4}}},
                              });
    // The seven foods eaten as gathered, from Shanzhuguo to Wuhuaguo, repeat their taskCanGet
    // ladders. Yaoguo, for example, is {4, 3}, {8, 4} in both. Change them in pairs, or gathering
    // and eating the same item will be graded differently.
    place.taskCanEat = Offer(
        UsualEating(),
        {Quchong,           LittleMeatCanEat, BigMeatCanEat,   GreatMeatCanEat, Niaodan,        NianyuCanEat,
         XiaolongxiaCanEat, ShirenFishCanEat, HuangyuCanEat,   MushuCanEat,     Shanzhuguo,     Yaoguo,
         Huasheng,          Yecai2,           Lingjiao,        TangJiangcao,    Wuhuaguo,       CookXunRou,
         CookJianguoshala,  CookKaoyudacan,   CookShexitunguo, CookPidan,       CookFengmiBing, CookYeyaDunZushun},
        {
            {HuangyuCanEat, kLadderTo3},
            {MushuCanEat, {{2, 1}, {4, 2}, {6, 4}}},
            {Shanzhuguo, kLadderTo3},
            {Yaoguo, {{4, 3}, {8, 4}}},
            {Huasheng, kStars234},
            {Yecai2, kLadderTo3},
            {Lingjiao, kLadderTo3},
            {TangJiangcao, kStars234},
            {Wuhuaguo, {{3, 2}, {6, 3}}},
            {CookXunRou, kOnly3},
            {CookJianguoshala, kStars34},
            {CookKaoyudacan, kStars45},
            {CookShexitunguo, kStars45},
            {CookPidan, kStars23},
            {CookFengmiBing, kStars34},
            {CookYeyaDunZushun, kStars34},
        });
    // Offers four traps as building tasks, although trapZones has seven. BigAnimalTrap, StoneTrap
    // and SnakeTrap have zones and catches but no building task here.
    place.taskCanBuild =
        Offer(UsualBuilding(),
              {BuildThing::Fire,         BuildThing::Barrior,     BuildThing::ShanlanWood,    BuildThing::Fengbiao,
               BuildThing::StoneKnife,   BuildThing::StoneAx,     BuildThing::Wadiqi,         BuildThing::HighTool,
               BuildThing::ChuChongJi,   BuildThing::BoneNeedle,  BuildThing::Baozhu,         BuildThing::BambooFork,
               BuildThing::Gong,         BuildThing::Arrow,       BuildThing::SmallWaterTrap, BuildThing::SmallBirdTrap,
               BuildThing::BigWaterTrap, BuildThing::BigBirdTrap, BuildThing::HandFire,       BuildThing::ProtectFire,
               BuildThing::ShuLine,      BuildThing::BambooBox,   BuildThing::ShupiBox,       BuildThing::Shoe,
               BuildThing::Douli,        BuildThing::RainClothes, BuildThing::Shipin,         BuildThing::GoodPiyi,
               BuildThing::EyuPiyi,      BuildThing::Boat},
              {
                  {BuildThing::GoodPiyi, kOnly4},
                  {BuildThing::EyuPiyi, kOnly4},
              });
    // The fork and firecracker calls have identical items and ladders and differ just in the
    // shared table passed first. Edit them together if they're meant to stay alike. No stone
    // hunting table is assigned for this place, so that member keeps its default.
    place.taskCanToolZhuchaCatch = Offer(UsualForkHunting(), {NianyuFresh, ShirenFishFresh, HuangshulangObj},
                                         {
                                             {HuangshulangObj, kStars234},
                                         });
    place.taskCanToolBaozhuCatch = Offer(UsualFirecrackerHunting(), {NianyuFresh, ShirenFishFresh, HuangshulangObj},
                                         {
                                             {HuangshulangObj, kStars234},
                                         });
    place.taskCanToolGongCatch = Offer(UsualBowHunting(), {YeyaObj, GuofuObj, HuangshulangObj},
                                       {
                                           {GuofuObj, kLadderTo3},
                                           {HuangshulangObj, kStars234},
                                       });
    // Lists exactly the eleven catches found in trapCatches, so a new catch has to be added in
    // both. The second number of a ladder may repeat: LaoshuObj goes 2, 4, 4.
    place.taskCanTrapCatch = Offer(UsualTrapping(),
                                   {NianyuFresh, XiaolongxiaFresh, LaoshuObj, YeyaObj, GuofuObj, HuangshulangObj,
                                    ShirenFishFresh, HuangyuFresh, SnakeObj, DieMiguan, LingyangObj},
                                   {
                                       {LaoshuObj, {{1, 2}, {2, 4}, {3, 4}}},
                                       {GuofuObj, kLadderTo3},
                                       {HuangshulangObj, kStars234},
                                       {HuangyuFresh, kLadderTo3},
                                       {SnakeObj, kStars34},
                                       {DieMiguan, kStars34},
                                       {LingyangObj, kOnly5},
                                   });
    // Both rows share one ladder. There is no shared table behind them, so deleting a row removes
    // that fight from the input altogether.
    place.taskCanFight = PoolOf<Wuping>({
        {DaeyuObj, kStars45},
        {HemaObj, kStars45},
    });
    place.otherTasks = CommonTasks();
}

void ListTraps(PlaceTables& place) {
    const std::vector<Zone> everywhere = {{-314, 307, -200, 168}};
    // Shared by YeyaObj and LingyangObj below. The rectangles overlap, so one point can match
    // several of them: (50, 125) is inside both the first and the second.
    const std::vector<Zone> wetlands = {{41.6f, 71, 124.4f, 149.5f},   {-20.7f, 113.5f, 114.6f, 130.3f},
                                        {-43.7f, 164.7f, 83.9f, 115},  {-221, 266.4f, 29.4f, 100},
                                        {-82.9f, 181.9f, 5.6f, 48.2f}, {63, 158.6f, -63.5f, 16.7f},
                                        {-116.1f, -85.7f, -92, -63.1f}};

    // Six traps use the single large rectangle, and SnakeTrap is held to seven smaller ones. Those
    // are written in place because no other row uses them. peoplePos at (-226.11, 9.28) falls
    // inside the third of them.
    place.trapZones = {
        {BuildThing::SmallWaterTrap, everywhere},
        {BuildThing::SmallBirdTrap, everywhere},
        {BuildThing::BigWaterTrap, everywhere},
        {BuildThing::BigBirdTrap, everywhere},
        {BuildThing::BigAnimalTrap, everywhere},
        {BuildThing::StoneTrap, everywhere},
        {BuildThing::SnakeTrap,
         {{77.9f, 112.3f, -177.5f, -157.8f},
          {-192.6f, -52.4f, 98.4f, 132.2f},
          {-241.8f, -82, -16.1f, 31},
          {-194.1f, 35.2f, -74.3f, 13.4f},
          {-8.8f, 94.7f, -151.6f, -58.6f},
          {189.5f, 245.7f, -12.2f, 39.4f},
          {155.1f, 237.3f, -65.5f, 3.4f}}},
    };
    // ShirenFishFresh repeats the first six wetlands rectangles and leaves out the seventh. At
    // (-100, -75) YeyaObj and LingyangObj have a zone but ShirenFishFresh doesn't. Since the six
    // are written out again, a change to wetlands doesn't reach them.
    place.animalZones = {
        {YeyaObj, wetlands},
        {ShirenFishFresh,
         {{41.6f, 71, 124.4f, 149.5f},
          {-20.7f, 113.5f, 114.6f, 130.3f},
          {-43.7f, 164.7f, 83.9f, 115},
          {-221, 266.4f, 29.4f, 100},
          {-82.9f, 181.9f, 5.6f, 48.2f},
          {63, 158.6f, -63.5f, 16.7f}}},
        {LingyangObj, wetlands},
        {HuangshulangObj,
         {{-158, -118, 82, 122},
          {-125, -85, 7, 47},
          {-224, -184, -4, 35},
          {-155, -115, -45, -5},
          {-161, -121, -69, -29},
          {-38, 1, -52, -12},
          {8, 48, -29, 10},
          {9, 49, -116, -76},
          {91, 131, -84, -44},
          {179, 219, -72, -32},
          {204, 244, -7, 32},
          {153, 193, 90, 130}}},
    };
    // A catch may hang on more than one trap: YeyaObj is under BigBirdTrap and BigAnimalTrap,
    // GuofuObj under both bird traps. Removing it from one list leaves the other way to catch it
    // in place.
    place.trapCatches = {
        {BuildThing::SmallWaterTrap, {HuangyuFresh, XiaolongxiaFresh}},
        {BuildThing::SmallBirdTrap, {LaoshuObj, GuofuObj}},
        {BuildThing::BigWaterTrap, {ShirenFishFresh, NianyuFresh}},
        {BuildThing::BigBirdTrap, {YeyaObj, GuofuObj, HuangshulangObj}},
        {BuildThing::BigAnimalTrap, {LingyangObj, DieMiguan, YeyaObj}},
        {BuildThing::SnakeTrap, {SnakeObj}},
        {BuildThing::StoneTrap, {LaoshuObj, HuangshulangObj}},
    };
    // One value per catch, shared by every trap that lists it. They range from 0.025 for
    // LingyangObj to 0.6 for XiaolongxiaFresh, so a catch tuned here shifts under all its traps at
    // once.
    place.catchChances = {
        {NianyuFresh, 0.125f}, {LaoshuObj, 0.3f},        {XiaolongxiaFresh, 0.6f}, {YeyaObj, 0.1f},
        {GuofuObj, 0.25f},     {HuangshulangObj, 0.12f}, {ShirenFishFresh, 0.18f}, {HuangyuFresh, 0.24f},
        {SnakeObj, 0.08f},     {DieMiguan, 0.065f},      {LingyangObj, 0.025f},
    };
}

}  // namespace

// Botswana: grassland and swamp, where palm leaves stand in for big leaves.
PlaceTables Place11() {
    PlaceTables place{.rules = Rules()};
    // familyHidePoints isn't assigned by any of the four fillers here, in contrast to Place10 and
    // Place12, so it stays at its default.
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
