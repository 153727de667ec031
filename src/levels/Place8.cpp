/*
 * Builds the complete tables of the snow level: rules, climate, supplies, tasks and traps. The
 * public function at the end starts from the rules and hands one PlaceTables through four helpers,
 * each of which assigns its own group of fields and reads nothing that another wrote. What ties
 * the groups together is the set of animals and traps: the same keys have to turn up in the task
 * lists, the trap zones, the catch lists and the chances. No state is kept outside the returned
 * object, so every call builds a fresh one.
 */
#include "levels/Places.h"

namespace {

using enum Wuping;

// Designated initializers must follow the order in which LevelRules declares its members, and a
// member left out, such as freshWater here, keeps its default. The wolf is named separately in
// raiders, in raidAlarm and, further down, in taskCanFight. Nothing derives one from another, so a
// different raider means editing each of them.
LevelRules Rules() {
    return {.frozen = true,
            .snowy = true,
            .rainSpell = {75, 100},
            .startsWithCloth = true,
            .startFur = Wuping::WolfPiyi,
            .keepsake = Keepsake::HarpDays,
            .shownHalfWidth = 35,
            .raiders = {{{RaiderHomes::kWolf}}},
            .raidScore = {3, 4},
            .raidAlarm = RaidAlarm::Wolf};
}

void DescribeWorld(PlaceTables& place) {
    // The three parts add up to 660 (330 + 60 + 270), the same total as level 9 with 360 + 60 +
    // 240. The longer night is therefore taken out of the day, and the full cycle stays equal
    // between the two.
    place.dayTime = {.day = 330, .dusk = 60, .night = 270};
    place.healthCut = {.rain = 10, .night = 25};
    // These are not shares of a whole, since 93 + 87 + 78 is 258. They fall from heavy to light,
    // and the dry level 9 has higher figures in the same order. Keep heavy above medium and medium
    // above light.
    place.rain = {.heavy = 93, .medium = 87, .light = 78};
    place.sceneSound = "Prefab/SceneSound/Scene8SoundXueshan";
    place.nightSky = "Prefab/Night/NorthernLights";
    place.peoplePos = {33.57f, 0, -138.19f};
    place.cameraColor = {0.565f, 0.565f, 0.565f, 1};
}

void ListSupplies(PlaceTables& place) {
    // The ids are signed, as -2 shows, and not in numeric order: 300 and 301 stand between 29 and
    // 31. A search that expects sorted input would go wrong on this list, and sorting it would
    // move those two entries.
    place.buildMenu = {
        -2, 0,  2,  6,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 27, 29, 300, 301, 31,
        32, 33, 34, 35, 37, 38, 39, 41, 42, 43, 44, 45, 46, 47, 72, 77, 86, 88, 89, 90, 99,  352,
    };
    place.baoxiangList = {
        HardLittleWood,  FireGrass,    BigLeaf,   Tengtiao,  Shuzhi,   SharpStone,  ZhuziTree,
        LittleMeatFresh, BigMeatFresh, Shupi,     ShuLine,   Shiban,   YunshanLeaf, Pobu,
        Haicao,          LaoshuObj,    BambooBox, ShupiBox,  Lanmei,   Shanyao,     PangxieFresh,
        SharpBone,       SkinBad,      Quchong,   Songguo,   Bingzhui, GoodSnow,    Taixian,
        Wuyaguo,         JiyouguFresh, YibeiBox,  Jueleigen, Haiwoju,  FeiyuFresh,
    };
    // Apart from FireWood, FloorTree and FloorSnow, everything here is also in baoxiangList and in
    // taskCanGet. The three lists are written out independently, so a new item to gather has to be
    // added to each by hand.
    place.couldFindWhereWuping = {
        HardLittleWood, FireGrass, FireWood,    FloorTree, BigLeaf,      Tengtiao, Shuzhi,    SharpStone, ZhuziTree,
        Shupi,          Shiban,    YunshanLeaf, Pobu,      Lanmei,       Shanyao,  Haicao,    GoodSnow,   FloorSnow,
        Taixian,        Bingzhui,  Songguo,     Wuyaguo,   JiyouguFresh, YibeiBox, Jueleigen, Haiwoju,
    };
    // An item may carry several seeds, each with its own chance: Dabian has SeedDigua at 0.3 and
    // SeedSanyao at 0.35. Chances are fractions of 1 here, unlike the figures of the fishing table
    // below, which go up to 97. SeedRensheng comes only from Renshen in these tables, while the
    // other three seeds can be fished as well.
    place.seedChances = {
        {Shanyao, {{SeedSanyao, 0.3f}}},
        {Renshen, {{SeedRensheng, 0.08f}}},
        {Lanmei, {{SeedLanmei, 0.15f}}},
        {Dabian, {{SeedDigua, 0.3f}, {SeedSanyao, 0.35f}}},
    };
    // Rows run strictly downward, from 97 to 20, with no figure used twice. Put a new row where
    // its figure belongs instead of appending it. The first two figures alone exceed 100, so they
    // cannot be read as shares.
    place.fishing = {
        {97, SkinBad}, {93, SharpStone}, {90, SharpBone},      {75, PangxieFresh}, {60, Haicao},
        {50, Shiban},  {45, Pobu},       {40, HardLittleWood}, {37, Tengtiao},     {34, ShuLine},
        {28, BigLeaf}, {25, SeedSanyao}, {22, SeedLanmei},     {20, SeedDigua},
    };
}

void ListTasks(PlaceTables& place) {
    // Items without a row in the second list, such as Quchong or Renshen, take their targets from
    // UsualGathering. A row replaces the usual targets entirely and does not add to them. GoodSnow
    // and Bingzhui ask for the same amounts, 2, 4 and 6, but pay 1, 2, 3 stars against 2, 4, 5. A
    // mismatch between the lists compiles and shows only as an exception when this level's tables
    // are built.
    place.taskCanGet =
        Offer(UsualGathering(),
              {Quchong,   HardLittleWood,  FireGrass,    BigLeaf,        Tengtiao,   Shuzhi,       SharpStone,
               ZhuziTree, LittleMeatFresh, BigMeatFresh, GreatMeatFresh, Shupi,      Shiban,       YunshanLeaf,
               Pobu,      Haicao,          Lanmei,       Renshen,        Shanyao,    Dabian,       Teeth,
               SharpBone, GoodSnow,        Taixian,      Bingzhui,       Wuyaguo,    JiyouguFresh, YibeiBox,
               Jueleigen, Haiwoju,         Xuelian,      Songguo,        FeiyuFresh, XueyuFresh},
              {
                  {Pobu, kStars122},
                  {Haicao, kStars122},
                  {GoodSnow, {{2, 1}, {4, 2}, {6, 3}}},
                  {Taixian, {{2, 1}, {4, 2}, {6, 3}}},
                  {Bingzhui, {{2, 2}, {4, 4}, {6, 5}}},
                  {YibeiBox, {{2, 1}, {4, 2}}},
                  {Jueleigen, kStars122},
                  {Haiwoju, kLadderTo3},
                  {Xuelian, kStars45},
                  {FeiyuFresh, kStars23},
                  {XueyuFresh, {{1, 2}, {2, 4}}},
              });
    place.taskCanCook = Offer(
        UsualCooking(),
        {LittleMeatFresh, BigMeatFresh, GreatMeatFresh, PangxieFresh, JiyouguFresh, YibeiFresh, FeiyuFresh, XueyuFresh},
        {
            {PangxieFresh, kStars122},
            {YibeiFresh, {{2, 1}, {4, 2}}},
            {FeiyuFresh, kStars23},
            {XueyuFresh, {{1, 2}, {2, 4}}},
        });
    // One food can have a different key at each stage: YibeiBox is gathered, YibeiFresh cooked and
    // YibeiCanEat eaten, each with the targets {2, 1} and {4, 2}. Because the keys differ,
    // changing the targets at one stage leaves the others as they were.
    place.taskCanEat = Offer(UsualEating(),
                             {Quchong,
                              LittleMeatCanEat,
                              BigMeatCanEat,
                              GreatMeatCanEat,
                              PangxieCanEat,
                              Lanmei,
                              Renshen,
                              Shanyao,
                              Taixian,
                              Bingzhui,
                              JiyouguCanEat,
                              YibeiCanEat,
                              Wuyaguo,
                              Jueleigen,
                              Haiwoju,
                              Xuelian,
                              Songguo,
                              FeiyuCanEat,
                              XueyuCanEat,
                              SanwenyuMeat,
                              SanwenyuYuzi,
                              CookXunRou,
                              CookSnowDunyu,
                              CookRenshentang,
                              CookXuelianYaotang,
                              CookSanzhisongshu,
                              CookCishen,
                              CookLanmeiXierouGao},
                             {
                                 {PangxieCanEat, kStars122},
                                 {Taixian, {{2, 1}, {4, 2}, {6, 3}}},
                                 {Bingzhui, {{2, 2}, {4, 4}, {6, 5}}},
                                 {YibeiCanEat, {{2, 1}, {4, 2}}},
                                 {Jueleigen, kStars122},
                                 {Haiwoju, kLadderTo3},
                                 {Xuelian, kStars45},
                                 {FeiyuCanEat, kStars23},
                                 {XueyuCanEat, {{1, 2}, {2, 4}}},
                                 {SanwenyuMeat, kStars2345},
                                 {SanwenyuYuzi, kStars34},
                                 {CookSnowDunyu, kStars45},
                                 {CookXuelianYaotang, kStars45},
                                 {CookSanzhisongshu, kStars34},
                                 {CookCishen, kStars45},
                                 {CookLanmeiXierouGao, kStars34},
                             });
    // BuildThing has to be spelled out because `using enum` covers Wuping alone, and the two enums
    // share names. A bare ShuLine or BambooBox would be the Wuping item and would not compile in
    // this list.
    place.taskCanBuild =
        Offer(UsualBuilding(),
              {BuildThing::Fire,        BuildThing::Barrior,        BuildThing::ShanlanSnow,  BuildThing::Fengbiao,
               BuildThing::StoneKnife,  BuildThing::StoneAx,        BuildThing::Wadiqi,       BuildThing::HighTool,
               BuildThing::BoneNeedle,  BuildThing::Baozhu,         BuildThing::BambooFork,   BuildThing::Gong,
               BuildThing::Arrow,       BuildThing::SmallWaterTrap, BuildThing::BigWaterTrap, BuildThing::XiaTrap,
               BuildThing::StoneTrap,   BuildThing::WannengTrap,    BuildThing::SharkTrap,    BuildThing::SnowTrap,
               BuildThing::HandFire,    BuildThing::ProtectFire,    BuildThing::ShuLine,      BuildThing::BambooBox,
               BuildThing::ShupiBox,    BuildThing::Shoe,           BuildThing::Hutui,        BuildThing::Douli,
               BuildThing::RainClothes, BuildThing::Shipin,         BuildThing::GoodPiyi,     BuildThing::WolfPiyi},
              {
                  {BuildThing::ShanlanSnow, kStars23},
                  {BuildThing::SnowTrap, kStars34},
              });
    place.taskCanToolStoneCatch = Offer(UsualStoneHunting(), {PangxieFresh, SongshuObj});
    place.taskCanToolZhuchaCatch =
        Offer(UsualForkHunting(), {PangxieFresh, SongshuObj, FeiyuFresh, XueyuFresh, SanwenyuObj, SnowTuziObj},
              {
                  {FeiyuFresh, kStars23},
                  {XueyuFresh, {{1, 2}, {2, 4}}},
                  {SanwenyuObj, kStars35},
                  {SnowTuziObj, kStars2345},
              });
    // Targets belong to the tool as well as to the animal. PangxieFresh and SongshuObj use the
    // usual targets with the fork but get their own here: two PangxieFresh are worth 3 stars, and
    // a third adds nothing, while SongshuObj reaches 3 stars only at the third.
    place.taskCanToolBaozhuCatch =
        Offer(UsualFirecrackerHunting(), {PangxieFresh, SongshuObj, FeiyuFresh, XueyuFresh, SanwenyuObj, SnowTuziObj},
              {
                  {PangxieFresh, {{1, 2}, {2, 3}, {3, 3}}},
                  {SongshuObj, {{1, 2}, {2, 2}, {3, 3}}},
                  {FeiyuFresh, kStars23},
                  {XueyuFresh, {{1, 2}, {2, 4}}},
                  {SanwenyuObj, kStars35},
                  {SnowTuziObj, kStars2345},
              });
    place.taskCanToolGongCatch = Offer(UsualBowHunting(), {PangxieFresh, SongshuObj, SnowTuziObj},
                                       {
                                           {SnowTuziObj, kStars2345},
                                       });
    // The ten animals here are exactly those in trapCatches and catchChances below. One offered
    // here but missing there would be a task that no trap listed for this level could fulfil.
    // XunluObj and SnowHuliObj appear in no other hunting list, and a single catch earns 5 or 4
    // stars.
    place.taskCanTrapCatch = Offer(UsualTrapping(),
                                   {LaoshuObj, PangxieFresh, SongshuObj, FeiyuFresh, XueyuFresh, SanwenyuObj,
                                    SmallShakeObj, SnowTuziObj, XunluObj, SnowHuliObj},
                                   {
                                       {LaoshuObj, {{1, 2}, {2, 2}, {3, 3}}},
                                       {PangxieFresh, {{1, 2}, {2, 2}, {3, 3}}},
                                       {FeiyuFresh, kStars23},
                                       {XueyuFresh, {{1, 2}, {2, 4}}},
                                       {SanwenyuObj, kStars35},
                                       {SnowTuziObj, kStars234},
                                       {XunluObj, kOnly5},
                                       {SnowHuliObj, kOnly4},
                                   });
    // The key type must be given explicitly: TargetRows wraps it in std::type_identity_t, which
    // blocks deduction. Offer needs no such argument, since it deduces the key from the usual
    // pool.
    place.taskCanFight = PoolOf<Wuping>({
        {WolfObj, kStars34},
    });
    place.otherTasks = CommonTasks();
}

void ListTraps(PlaceTables& place) {
    const std::vector<Zone> everywhere = {{-360, 340, -250, 200}};

    // The keys match those of trapCatches and the traps offered in taskCanBuild, so a new trap
    // needs an entry in all three. SnowTrap's rectangles overlap: x = 200, z = -50 lies in the
    // first and in the second. That does no harm to a test for being inside any of them, but
    // adding up their areas would count the shared part twice.
    place.trapZones = {
        {BuildThing::SmallWaterTrap, everywhere},
        {BuildThing::XiaTrap, everywhere},
        {BuildThing::BigWaterTrap, everywhere},
        {BuildThing::StoneTrap, everywhere},
        {BuildThing::SharkTrap, everywhere},
        {BuildThing::WannengTrap, everywhere},
        {BuildThing::SnowTrap,
         {{136, 285, -64, 53},
          {88, 304, -142, -30},
          {38, 305, -206, -116},
          {-58, 305, -206, -141},
          {-207, -80, -19, 83}}},
    };
    // Only three of the ten catches have zones of their own, so a lookup must allow for a missing
    // key, as with XunluObj. Each zone is a square of 39 or 40 units a side and lies within
    // `everywhere`, where the traps that catch these animals may stand.
    place.animalZones = {
        {SongshuObj, {{136, 176, -18, 21},   {171, 211, -32, 7},    {178, 218, -64, -24},   {152, 192, -68, -28},
                      {201, 241, -83, -43},  {95, 135, -102, -62},  {109, 149, -127, -87},  {58, 98, -175, -135},
                      {-27, 12, -183, -143}, {165, 205, -37, 2},    {133, 173, -35, 4},     {-154, -114, 31, 71},
                      {-157, -117, 39, 79},  {-190, -150, 0, 40},   {193, 233, -34, 5},     {154, 194, -50, -10},
                      {177, 217, -91, -51},  {150, 190, -108, -68}, {159, 199, -153, -113}, {103, 143, -173, -133},
                      {75, 115, -149, -109}, {-6, 33, -172, -132},  {-74, -34, -170, -130}, {-173, -133, -5, 34},
                      {-138, -98, 35, 75},   {-145, -105, 15, 55},  {80, 120, -125, -85},   {84, 124, -86, -46},
                      {144, 184, -33, 6},    {92, 132, -160, -120}, {16, 56, -168, -128}}},
        {SnowTuziObj,
         {{105, 145, 0, 40},
          {227, 267, -28, 11},
          {209, 249, -50, -10},
          {210, 250, -102, -62},
          {190, 230, -165, -125},
          {137, 177, -148, -108},
          {44, 84, -141, -101},
          {112, 152, -63, -23},
          {175, 215, -109, -69},
          {-139, -99, 9, 49},
          {-165, -125, 24, 64},
          {-168, -128, 0, 39},
          {80, 120, -17, 22},
          {49, 89, -61, -21},
          {177, 217, -128, -88}}},
        {SmallShakeObj,
         {{-58, -18, 0, 40},
          {-251, -211, -96, -56},
          {-192, -152, -164, -124},
          {-273, -233, 42, 82},
          {-55, -15, 75, 115}}},
    };
    // An animal may be listed under more than one trap: FeiyuFresh is under SmallWaterTrap and
    // WannengTrap. Its chance below is keyed by animal alone, so both traps share the figure 0.28.
    place.trapCatches = {
        {BuildThing::SmallWaterTrap, {PangxieFresh, FeiyuFresh}},
        {BuildThing::BigWaterTrap, {XueyuFresh}},
        {BuildThing::XiaTrap, {PangxieFresh}},
        {BuildThing::WannengTrap, {FeiyuFresh, XueyuFresh}},
        {BuildThing::SharkTrap, {SanwenyuObj, SmallShakeObj}},
        {BuildThing::StoneTrap, {SnowTuziObj, LaoshuObj, SongshuObj}},
        {BuildThing::SnowTrap, {XunluObj, SnowHuliObj}},
    };
    place.catchChances = {
        {PangxieFresh, 0.15f}, {LaoshuObj, 0.3f},      {SongshuObj, 0.2f},  {FeiyuFresh, 0.28f}, {XueyuFresh, 0.12f},
        {SanwenyuObj, 0.05f},  {SmallShakeObj, 0.02f}, {SnowTuziObj, 0.1f}, {XunluObj, 0.025f},  {SnowHuliObj, 0.1f},
    };
}

}  // namespace

// Norway: snow, wolves and the longest nights. No birds fly here.
PlaceTables Place8() {
    // Members that no helper assigns keep their defaults. birdPoints is one of them, in keeping
    // with a level without birds.
    PlaceTables place{.rules = Rules()};
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
