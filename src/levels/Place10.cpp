/*
 * Builds all the level data for one place and hands it back as a single PlaceTables value. Place10
 * starts that value from Rules, then passes it by reference through four fillers for the world,
 * the supplies, the tasks and the traps. The fillers assign whole members, read none back and
 * share none, so their order among themselves is free. What binds them is the item and trap names,
 * which have to agree from table to table. The unnamed namespace lets Place11 and Place12 reuse
 * the same helper names without a link clash.
 */
#include "levels/Places.h"

namespace {

using enum Wuping;

LevelRules Rules() {
    // Designated initialisers must follow the order in which LevelRules declares its members, so a
    // new rule has to be slotted in at its declared position. Members not named here take their
    // defaults. The single raider likewise gives no second value, where both raiders in Place11
    // do.
    return {.soloOnly = true, .unfoundStage = 1, .raiders = {{{RaiderHomes::kKomodo}}}, .raidScore = {1, 2}};
}

void DescribeWorld(PlaceTables& place) {
    // The three lengths add up to 660 (420 + 60 + 180), the same total as in Place11 and Place12.
    // To lengthen the night and keep that total, take the amount from day or dusk.
    place.dayTime = {.day = 420, .dusk = 60, .night = 180};
    place.healthCut = {.rain = 50, .night = 60};
    // The three limits step down from heavy to light, and that order has to survive any tuning.
    place.rain = {.heavy = 96, .medium = 93, .light = 90};
    place.yujiDay = 15;
    place.sceneSound = "Prefab/SceneSound/Scene10SoundFamily";
    place.peoplePos = {3.9f, 0, -141.38f};
    place.cameraColor = {0.094f, 0.564f, 0.388f, 1};
    // The keys rise (1, 46, 92) and each one carries exactly four points. The extra inner braces
    // open the fixed group inside the row, so they can't be flattened away.
    place.birdPoints = {
        {1,
         {{{-46.04f, 3.82f, -18.92f}, {-49.11f, 1.52f, -21.35f}, {-50.63f, 5.1f, -19.24f}, {-52.28f, 1.52f, -21.42f}}}},
        {46,
         {{{-127.16f, 3.73f, 25.81f}, {-127.05f, 3.73f, 20.88f}, {-122.91f, 4.1f, 23.4f}, {-118.05f, 3.73f, 23.02f}}}},
        {92, {{{234.84f, 3.73f, 64.7f}, {233.96f, 3.73f, 68.52f}, {235.4f, 3.73f, 69.97f}, {230.65f, 3.73f, 71.41f}}}},
    };
    // Thirty ground points with the middle coordinate at 0. They use the same axes as the zones in
    // ListTraps: the first number matches a zone's first pair and the third number its second
    // pair. For example, (-308.731, 103.055) falls inside {-400, 409, -264, 261}.
    place.familyHidePoints = {
        {-308.731f, 0, 103.055f}, {-238.63f, 0, 81.162f}, {-176.14f, 0, 75.38f}, {-189.14f, 0, 35.19f},
        {-155.69f, 0, 48.78f},    {-124.28f, 0, 93.14f},  {-42.74f, 0, 51.38f},  {0.17f, 0, 117.81f},
        {-106.71f, 0, -17.02f},   {-96.27f, 0, -56.77f},  {5.17f, 0, -57.9f},    {16.38f, 0, -68.7f},
        {-0.25f, 0, -116.46f},    {52.26f, 0, 131.89f},   {68.55f, 0, 77.9f},    {89.78f, 0, 113.55f},
        {67.57f, 0, 28.86f},      {76.98f, 0, -22.22f},   {58.9f, 0, -76.83f},   {67.97f, 0, -150.26f},
        {167.38f, 0, 86.91f},     {154.46f, 0, 26.84f},   {146.98f, 0, -43.08f}, {160.35f, 0, -125.01f},
        {175.343f, 0, -157.327f}, {253.28f, 0, -96.39f},  {174.25f, 0, -14.46f}, {154.51f, 0, 26.47f},
        {198.19f, 0, 80.82f},     {293.22f, 0, 106.5f},
    };
}

void ListSupplies(PlaceTables& place) {
    // These are plain ids with gaps, not positions, so 24 is followed by 28 and 99 by 302. Adding
    // an entry doesn't shift the meaning of the others.
    place.buildMenu = {
        0,  2,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,  24,
        28, 31, 32, 33, 35, 36, 37, 40, 41, 42, 45, 60, 62, 78, 85, 95, 96, 99, 302, 350,
    };
    // This list and couldFindWhereWuping overlap but neither contains the other. LittleMeatFresh,
    // ShuLine and Quchong are here alone, while FireWood, FloorTree, Zonglvxin and MushuFresh are
    // in the other alone. An item meant for both has to be added twice.
    place.baoxiangList = {
        HardLittleWood, FireGrass,  BigLeaf,    Tengtiao,  Shuzhi,     SharpStone, ZhuziTree,   LittleMeatFresh,
        BigMeatFresh,   Niaodan,    Shupi,      ShuLine,   Shiban,     BirdObject, LaoshuObj,   JijuxieFresh,
        GrassZushun,    Shengjiang, YeziGuoshi, Haidai,    YunaiFresh, LudouGrass, LudouGuoshi, Wuhuaguo,
        ShanbeiFresh,   Yecai,      Aicao,      SharpBone, SkinBad,    Quchong,
    };
    place.couldFindWhereWuping = {
        HardLittleWood, FireGrass,   FireWood,   FloorTree, BigLeaf, Tengtiao,    Shuzhi,
        SharpStone,     ZhuziTree,   Niaodan,    Shupi,     Shiban,  GrassZushun, Shengjiang,
        Zonglvxin,      MushuFresh,  YeziGuoshi, Yecai,     Haidai,  YunaiFresh,  ShanbeiFresh,
        LudouGrass,     LudouGuoshi, Wuhuaguo,   Aicao,
    };
    // One source can give several seeds, and one seed can have several sources. Niaodan carries
    // 0.1 for SeedXiangjiao and 0.05 for SeedLiulian, while SeedWuhuaguo comes from Wuhuaguo at
    // 0.1 and from Dabian at 0.12.
    place.seedChances = {
        {Shengjiang, {{SeedShengjiang, 0.15f}}},
        {YunaiFresh, {{SeedYunai, 0.1f}}},
        {Wuhuaguo, {{SeedWuhuaguo, 0.1f}}},
        {Niaodan, {{SeedXiangjiao, 0.1f}, {SeedLiulian, 0.05f}}},
        {Dabian, {{SeedWuhuaguo, 0.12f}, {SeedShanZhu, 0.06f}}},
    };
    // The numbers fall strictly from 97 to 8, so a new row belongs between its numeric neighbours.
    // The last six rows hold the same six seeds that seedChances can give, which means a seed
    // added there needs a row here to keep the two in step.
    place.fishing = {
        {97, SkinBad},       {93, SharpStone},   {90, SharpBone},      {75, Wuhuaguo},
        {60, LudouGrass},    {50, Shiban},       {40, HardLittleWood}, {37, Tengtiao},
        {34, ShuLine},       {28, BigLeaf},      {26, SeedShanZhu},    {24, SeedLiulian},
        {20, SeedXiangjiao}, {16, SeedWuhuaguo}, {12, SeedYunai},      {8, SeedShengjiang},
    };
}

void ListTasks(PlaceTables& place) {
    // Offer receives the shared gathering table, the items for this place and the ladders for some
    // of them. Every item with a ladder is also in the item list, here and in the other Offer
    // calls below. When dropping an item, remove it from both.
    place.taskCanGet =
        Offer(UsualGathering(),
              {Quchong,    HardLittleWood,  FireGrass,    BigLeaf,        Tengtiao,    Shuzhi,   SharpStone,
               ZhuziTree,  LittleMeatFresh, BigMeatFresh, GreatMeatFresh, Niaodan,     Shupi,    Shiban,
               YeziGuoshi, Haidai,          YunaiFresh,   LudouGrass,     LudouGuoshi, Wuhuaguo, ShanbeiFresh,
               Aicao,      Dabian,          Teeth,        SharpBone},
              {
                  {Haidai, kLadderTo3},
                  {LudouGrass, kLadderTo3},
                  {LudouGuoshi, kLadderTo3},
                  {Wuhuaguo, kLadderTo3},
              });
    // Raw items are listed here and their CanEat forms in taskCanEat, so a new food usually
    // touches both tables. JijuxieFresh is the exception: it can be a cooking task but has no
    // CanEat entry below.
    place.taskCanCook = Offer(UsualCooking(),
                              {LittleMeatFresh, BigMeatFresh, GreatMeatFresh, JijuxieFresh, FeiyuFresh, WuzeiFresh,
                               SeaLuyuFresh, YunaiFresh, HaixiaFresh, SnakeMeatFresh, ShanbeiFresh},
                              {
                                  {JijuxieFresh, kLadderTo3},
                                  {FeiyuFresh, kLadderTo3},
                                  {SeaLuyuFresh, kStars23},
                              });
    // Haidai, LudouGuoshi and Wuhuaguo use the same ladder here as in taskCanGet, so retuning one
    // of them means changing both tables. CookXunRou is listed without a ladder of its own, unlike
    // the other Cook dishes.
    place.taskCanEat = Offer(UsualEating(),
                             {Quchong,
                              LittleMeatCanEat,
                              BigMeatCanEat,
                              GreatMeatCanEat,
                              Niaodan,
                              SnakeMeatCanEat,
                              FeiyuCanEat,
                              HaixiaCanEat,
                              YeziGuoshi,
                              YeziGuorou,
                              Haidai,
                              YunaiCanEat,
                              SeaLuyuCanEat,
                              WuzeiCanEat,
                              ShanbeiCanEat,
                              LudouGuoshi,
                              Wuhuaguo,
                              CookXunRou,
                              CookYeziji,
                              CookLudouHanbao,
                              CookZhusunDunYunai,
                              CookHaiyangkuizeng,
                              CookSuanrongkaohaixian,
                              CookWaterLuyu},
                             {
                                 {FeiyuCanEat, kLadderTo3},
                                 {Haidai, kLadderTo3},
                                 {WuzeiCanEat, kStars35},
                                 {LudouGuoshi, kLadderTo3},
                                 {Wuhuaguo, kLadderTo3},
                                 {CookYeziji, kStars34},
                                 {CookLudouHanbao, kStars34},
                                 {CookZhusunDunYunai, kStars34},
                                 {CookHaiyangkuizeng, kStars34},
                                 {CookSuanrongkaohaixian, kStars34},
                                 {CookWaterLuyu, kStars34},
                             });
    // BuildThing names stay qualified because ShuLine exists in both enums. Opening BuildThing
    // next to Wuping would make the bare name clash. All seven traps that have a row in trapZones
    // are offered here.
    place.taskCanBuild = Offer(
        UsualBuilding(),
        {BuildThing::Fire,         BuildThing::Barrior,     BuildThing::ShanlanWood,    BuildThing::Lubiao,
         BuildThing::StoneKnife,   BuildThing::StoneAx,     BuildThing::Wadiqi,         BuildThing::HighTool,
         BuildThing::ChuChongJi,   BuildThing::BoneNeedle,  BuildThing::Baozhu,         BuildThing::BambooFork,
         BuildThing::Gong,         BuildThing::Arrow,       BuildThing::SmallWaterTrap, BuildThing::SmallBirdTrap,
         BuildThing::BigWaterTrap, BuildThing::BigBirdTrap, BuildThing::SnakeTrap,      BuildThing::LudouGrassTrap,
         BuildThing::HandFire,     BuildThing::ProtectFire, BuildThing::Guolvqi,        BuildThing::StoneTrap,
         BuildThing::ShuLine,      BuildThing::BambooBox,   BuildThing::ShupiBox,       BuildThing::Shoe,
         BuildThing::Hutui,        BuildThing::Shipin,      BuildThing::BadPiyi},
        {
            {BuildThing::SnakeTrap, kOnly3},
            {BuildThing::LudouGrassTrap, kOnly4},
        });
    place.taskCanToolStoneCatch = Offer(UsualStoneHunting(), {JijuxieFresh},
                                        {
                                            {JijuxieFresh, kStars122334},
                                        });
    // The fork and firecracker tasks list the same five catches but not the same ladders.
    // FeiyuFresh climbs 2, 3, 5 here and uses kLadderTo3 below, and SeaLuyuFresh has its own
    // ladder only below.
    place.taskCanToolZhuchaCatch =
        Offer(UsualForkHunting(), {JijuxieFresh, SeaLuyuFresh, WuzeiFresh, FeiyuFresh, HuangshulangObj},
              {
                  {JijuxieFresh, kStars122334},
                  {WuzeiFresh, kStars2345},
                  {FeiyuFresh, {{1, 2}, {2, 3}, {3, 5}}},
                  {HuangshulangObj, kStars345},
              });
    place.taskCanToolBaozhuCatch =
        Offer(UsualFirecrackerHunting(), {JijuxieFresh, SeaLuyuFresh, WuzeiFresh, FeiyuFresh, HuangshulangObj},
              {
                  {JijuxieFresh, kStars122334},
                  {SeaLuyuFresh, kStars345},
                  {WuzeiFresh, kStars2345},
                  {FeiyuFresh, kLadderTo3},
                  {HuangshulangObj, kStars345},
              });
    place.taskCanToolGongCatch = Offer(UsualBowHunting(), {BirdObject, ChujiObj, HuangshulangObj},
                                       {
                                           {ChujiObj, kStars345},
                                           {HuangshulangObj, kStars345},
                                       });
    // Covers ten of the eleven catches in trapCatches. JijuxieFresh can be trapped but is offered
    // as a stone, fork and firecracker task instead.
    place.taskCanTrapCatch = Offer(UsualTrapping(),
                                   {HaixiaFresh, SeaLuyuFresh, WuzeiFresh, BirdObject, FeiyuFresh, ChujiObj, LaoshuObj,
                                    PigObj, SnakeObj, HuangshulangObj},
                                   {
                                       {WuzeiFresh, kStars245},
                                       {FeiyuFresh, kLadderTo5},
                                       {ChujiObj, kStars245},
                                       {HuangshulangObj, kStars245},
                                   });
    // PoolOf gets no shared table, so this row is the whole input. The template argument is
    // spelled out because a nested braced list gives the compiler nothing to deduce a type from.
    place.taskCanFight = PoolOf<Wuping>({
        {JuxiObj, kStars45},
    });
    place.otherTasks = CommonTasks();
}

void ListTraps(PlaceTables& place) {
    // A zone is low, high, low, high. These five overlapping rectangles form a ring around the
    // middle of the map: (0, 50) is in none of them, yet it lies in the second inland strip. They
    // also reach past everywhere, for instance to -459 against -400, so the two lists can't be
    // swapped.
    const std::vector<Zone> sea = {{-459, -179, -58, 268},
                                   {-236, 85, -269, 9.5f},
                                   {-178, 406, -304, -96},
                                   {216, 407, -293, 176},
                                   {-451, 443, 92, 259}};
    const std::vector<Zone> everywhere = {{-400, 409, -264, 261}};
    // The first six strips are stacked along the second pair and overlap slightly to leave no
    // seam. The second ends at 12.4 while the third reaches up to 17.1. Keep that overlap when
    // moving an edge.
    const std::vector<Zone> inland = {
        {-249.9f, 255, 60.8f, 87.2f},   {-204.7f, 225.6f, 12.4f, 63.8f},   {-121.6f, 228.8f, -47.4f, 17.1f},
        {-52.5f, 239.9f, -115, -33.2f}, {18.1f, 213.1f, -153.2f, -109.4f}, {101.8f, 177.3f, -174.9f, -150.9f},
        {-10.2f, 74.2f, 83.6f, 135.6f}, {-45.6f, 123.8f, 80.8f, 115.7f},   {222.1f, 297.5f, 77.6f, 99.1f}};

    // Has the same seven keys as trapCatches. A new trap needs a row in both, plus a value in
    // catchChances for anything new it catches.
    place.trapZones = {
        {BuildThing::SmallWaterTrap, sea},       {BuildThing::BigWaterTrap, sea},
        {BuildThing::SmallBirdTrap, everywhere}, {BuildThing::BigBirdTrap, everywhere},
        {BuildThing::StoneTrap, everywhere},     {BuildThing::SnakeTrap, inland},
        {BuildThing::LudouGrassTrap, inland},
    };
    // Three catches have areas of their own; the other eight have no row. ChujiObj shares inland
    // with LudouGrassTrap, so editing that list moves both. The HuangshulangObj boxes measure 40 a
    // side, or 39 in a few cases.
    place.animalZones = {
        {PigObj, {{26.3f, 117, -96, 95.5f}, {108.4f, 157.8f, -116.6f, -49.4f}, {-97, -1.6f, -30.2f, 35.9f}}},
        {HuangshulangObj, {{-297, -257, 78, 118}, {-194, -154, 81, 121}, {-86, -46, 88, 128},    {-15, 24, 130, 170},
                           {86, 126, 104, 144},   {211, 251, 83, 123},   {277, 317, 106, 146},   {253, 293, 92, 132},
                           {298, 338, 91, 131},   {254, 294, 50, 90},    {209, 249, 18, 58},     {205, 245, -51, -11},
                           {243, 283, -102, -62}, {214, 254, -135, -95}, {184, 224, -186, -146}, {135, 175, -200, -160},
                           {86, 126, -195, -155}, {69, 109, -188, -148}, {46, 86, -184, -144},   {-22, 18, -154, -114},
                           {-74, -34, -119, -79}, {-113, -73, -90, -50}, {-125, -85, -77, -37},  {-143, -103, -33, 6},
                           {-175, -135, -13, 26}, {-212, -172, 0, 40},   {-282, -242, 57, 97}}},
        {ChujiObj, inland},
    };
    place.trapCatches = {
        {BuildThing::SmallBirdTrap, {BirdObject, LaoshuObj}},
        {BuildThing::BigBirdTrap, {BirdObject, HuangshulangObj, ChujiObj}},
        {BuildThing::StoneTrap, {LaoshuObj, HuangshulangObj}},
        {BuildThing::SnakeTrap, {SnakeObj}},
        {BuildThing::SmallWaterTrap, {HaixiaFresh, FeiyuFresh, JijuxieFresh}},
        {BuildThing::BigWaterTrap, {SeaLuyuFresh, WuzeiFresh}},
        {BuildThing::LudouGrassTrap, {PigObj, ChujiObj}},
    };
    // Values belong to the catch, not to the trap. HuangshulangObj is listed under both
    // BigBirdTrap and StoneTrap, so changing its 0.12 affects both. The eleven keys match the
    // distinct catches in trapCatches exactly.
    place.catchChances = {
        {SeaLuyuFresh, 0.12f}, {WuzeiFresh, 0.1f},   {JijuxieFresh, 0.14f}, {BirdObject, 0.3f},
        {LaoshuObj, 0.3f},     {FeiyuFresh, 0.3f},   {ChujiObj, 0.08f},     {HuangshulangObj, 0.12f},
        {SnakeObj, 0.08f},     {HaixiaFresh, 0.18f}, {PigObj, 0.035f},
    };
}

}  // namespace

// Family: a tropical island with komodos, shared with the wife and son.
PlaceTables Place10() {
    // Rules go in at construction, and a member that no filler assigns keeps its PlaceTables
    // default.
    PlaceTables place{.rules = Rules()};
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
