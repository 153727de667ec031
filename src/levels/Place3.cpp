/*
 * Builds the PlaceTables value for a level where much of the prey comes from the water. Place3()
 * seeds it with Rules(), lets four helpers fill separate groups of fields through a reference, and
 * returns it by value. One catch can be followed through the tables: trapZones says where its trap
 * may stand, trapCatches what the trap takes, catchChances the odds, and the cooking and eating
 * pools carry its Fresh and CanEat forms. An edit to one prey therefore tends to touch several
 * helpers.
 */
#include "levels/Places.h"

namespace {

using enum Wuping;

// Compared with Place2, dryDays and raidAlarm are left out, so both keep the defaults declared in
// LevelRules. The raiders field comes after rainTaskGold because the initializers must follow
// declaration order.
LevelRules Rules() {
    return {.rainTaskGold = 4, .raiders = {{{RaiderHomes::kCrocodile}}}};
}

void DescribeWorld(PlaceTables& place) {
    place.dayTime = {.day = 420, .dusk = 60, .night = 180};
    place.healthCut = {.rain = 50, .night = 60};
    // The bounds drop by 3 at each step, 96, 93, 90. Keep heavy above medium and medium above
    // light when tuning them.
    place.rain = {.heavy = 96, .medium = 93, .light = 90};
    place.yujiDay = 6;
    // This is a plain string path that the compiler cannot check, so renaming or moving the asset
    // calls for the same edit here.
    place.sceneSound = "Prefab/SceneSound/Scene3SoundHaitan";
    place.peoplePos = {-93.83176f, 0, -48.0103f};
    place.cameraColor = {0.325f, 0.616f, 0.431f, 1};
    // Each row pairs a number with exactly four positions. The keys are not consecutive (1, 26,
    // 111), so they must not be treated as indexes into this list.
    place.birdPoints = {
        {1, {{{20.61f, 1.52f, 8.04f}, {18.18f, 4.25f, 1.84f}, {17.84f, 4.46f, -4.16f}, {12.13f, 3.82f, -5.64f}}}},
        {26, {{{159.3f, 0.75f, 12.03f}, {155.1f, 6.76f, 15.1f}, {152.57f, 1.19f, 15.39f}, {153.33f, 0.75f, 20.26f}}}},
        {111, {{{129.91f, 3.82f, 19.12f}, {129.18f, 3.82f, 26.99f}, {129, 6.76f, 29.5f}, {126.87f, 3.59f, 29.35f}}}},
    };
}

void ListSupplies(PlaceTables& place) {
    place.buildMenu = {
        0,  1,  2,  3,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,  25,
        26, 31, 32, 33, 34, 35, 36, 37, 40, 41, 42, 45, 48, 60, 61, 62, 63, 64, 65, 99, 350, 351,
    };
    place.baoxiangList = {
        HardLittleWood,  FireGrass,    BigLeaf,        Tengtiao,     Shuzhi,      SharpStone, ZhuziTree,
        LittleMeatFresh, BigMeatFresh, GreatMeatFresh, Niaodan,      Shupi,       ShuLine,    Shiban,
        BirdObject,      SijiaosheObj, LaoshuObj,      BambooBox,    ShupiBox,    YeziGuoshi, YeziGuorou,
        Haicao,          YunaiFresh,   Beilei,         SeaLuyuFresh, HaixiaFresh, HainiaoObj, PangxieFresh,
        YezixieFresh,    Aicao,        SharpBone,      SkinBad,      Quchong,
    };
    // This list is kept apart from baoxiangList and neither contains the other: DirtyWater and
    // GrassZushun stand only here, while SharpBone and ShuLine stand only there. Adding an item to
    // one does not add it to the other.
    place.couldFindWhereWuping = {
        HardLittleWood, FireGrass,  FireWood,  FloorTree,   FloorStone, BigLeaf, Tengtiao,
        Shuzhi,         SharpStone, ZhuziTree, GrassZushun, Niaodan,    Shupi,   Shiban,
        YeziGuoshi,     DirtyWater, Haicao,    YunaiFresh,  Beilei,     Aicao,
    };
    // A source may carry several seeds, each with its own chance, and the chances differ by
    // source: SeedFengli has 0.12 under Niaodan but 0.1 under Dabian. SeedYunai appears only under
    // YunaiFresh and is absent from the fishing rows, so removing that row would take it out of
    // both tables.
    place.seedChances = {
        {YunaiFresh, {{SeedYunai, 0.15f}}},
        {Niaodan, {{SeedFengli, 0.12f}, {SeedMangguo, 0.08f}}},
        {Dabian, {{SeedFengli, 0.1f}, {SeedXiangjiao, 0.12f}}},
    };
    place.fishing = {
        {97, SkinBad},       {93, SharpStone},     {90, SharpBone},   {75, HaixiaFresh}, {60, PangxieFresh},
        {50, Shiban},        {40, HardLittleWood}, {37, Tengtiao},    {34, ShuLine},     {28, BigLeaf},
        {26, SeedXiangjiao}, {24, SeedFengli},     {20, SeedMangguo},
    };
}

void ListTasks(PlaceTables& place) {
    place.taskCanGet =
        Offer(UsualGathering(),
              {Quchong,        HardLittleWood,  FireGrass,    BigLeaf,        Tengtiao,     Shuzhi,       SharpStone,
               ZhuziTree,      LittleMeatFresh, BigMeatFresh, GreatMeatFresh, Niaodan,      Shupi,        Shiban,
               YeziGuoshi,     Haicao,          YunaiFresh,   Beilei,         SeaLuyuFresh, PangxieFresh, YezixieFresh,
               DalongxiaFresh, Aicao,           Dabian,       Teeth,          SharpBone},
              {
                  {Haicao, kLadderTo3},
                  {Beilei, kStars1122},
              });
    // The nine Fresh items here each have a CanEat counterpart in taskCanEat below, for example
    // HaixiaFresh and HaixiaCanEat. Keep the two lists in step, or a food could be offered for
    // cooking with no matching eating task.
    place.taskCanCook = Offer(UsualCooking(), {LittleMeatFresh, BigMeatFresh, GreatMeatFresh, YunaiFresh, SeaLuyuFresh,
                                               HaixiaFresh, PangxieFresh, YezixieFresh, DalongxiaFresh});
    // The number pairs belong to a pool, not to the item: Beilei uses kLadderTo3 here but
    // kStars1122 in taskCanGet. Changing one leaves the other as it was.
    place.taskCanEat =
        Offer(UsualEating(), {Quchong,          LittleMeatCanEat, BigMeatCanEat, GreatMeatCanEat,   Niaodan,
                              YeziGuoshi,       YeziGuorou,       Haicao,        SijiaosheObj,      YunaiCanEat,
                              Beilei,           SeaLuyuCanEat,    HaixiaCanEat,  PangxieCanEat,     YezixieCanEat,
                              DalongxiaCanEat,  CookXunRou,       CookWaterLuyu, CookSeaBirdDinner, CookZhusunDunYunai,
                              CookSercetPangxie},
              {
                  {Haicao, kLadderTo3},
                  {SijiaosheObj, kLadderTo3},
                  {Beilei, kLadderTo3},
                  {CookWaterLuyu, kStars45},
                  {CookSeaBirdDinner, kOnly5},
                  {CookZhusunDunYunai, kStars45},
                  {CookSercetPangxie, kStars45},
              });
    place.taskCanBuild =
        Offer(UsualBuilding(),
              {BuildThing::Fire,          BuildThing::Barrior,      BuildThing::ShanlanWood, BuildThing::ShanlanStone,
               BuildThing::Lubiao,        BuildThing::StoneKnife,   BuildThing::StoneAx,     BuildThing::Wadiqi,
               BuildThing::HighTool,      BuildThing::ChuChongJi,   BuildThing::BoneNeedle,  BuildThing::Baozhu,
               BuildThing::BambooFork,    BuildThing::Gong,         BuildThing::Arrow,       BuildThing::SmallWaterTrap,
               BuildThing::SmallBirdTrap, BuildThing::BigWaterTrap, BuildThing::BigBirdTrap, BuildThing::BigAnimalTrap,
               BuildThing::YeziTrap,      BuildThing::HandFire,     BuildThing::ProtectFire, BuildThing::Guolvqi,
               BuildThing::StoneTrap,     BuildThing::ShuLine,      BuildThing::BambooBox,   BuildThing::ShupiBox,
               BuildThing::Shoe,          BuildThing::Hutui,        BuildThing::Shipin,      BuildThing::BadPiyi,
               BuildThing::EyuPiyi});
    // PangxieFresh gets kStars2345 in the stone, fork and bow pools, but the firecracker and trap
    // calls give it no row of its own. A change to its rating has to be repeated in the three
    // calls that do.
    place.taskCanToolStoneCatch = Offer(UsualStoneHunting(), {SijiaosheObj, PangxieFresh},
                                        {
                                            {PangxieFresh, kStars2345},
                                        });
    place.taskCanToolZhuchaCatch = Offer(UsualForkHunting(), {SeaLuyuFresh, PangxieFresh, YezixieFresh, DalongxiaFresh},
                                         {
                                             {PangxieFresh, kStars2345},
                                         });
    place.taskCanToolBaozhuCatch =
        Offer(UsualFirecrackerHunting(), {SijiaosheObj, PangxieFresh, YezixieFresh, DalongxiaFresh, SeaLuyuFresh});
    place.taskCanToolGongCatch = Offer(UsualBowHunting(), {BirdObject, PangxieFresh, YezixieFresh},
                                       {
                                           {PangxieFresh, kStars2345},
                                       });
    place.taskCanTrapCatch = Offer(UsualTrapping(), {SijiaosheObj, BirdObject, HaixiaFresh, SeaLuyuFresh, LaoshuObj,
                                                     PigObj, HainiaoObj, PangxieFresh, YezixieFresh, DalongxiaFresh});
    // This pool is built directly instead of through Offer, with no usual pool passed in, so
    // DaeyuObj is the one entry supplied for fights here.
    place.taskCanFight = PoolOf<Wuping>({
        {DaeyuObj, kStars45},
    });
    place.otherTasks = CommonTasksWithStones();
}

void ListTraps(PlaceTables& place) {
    const std::vector<Zone> everywhere = {{-200, 200, -200, 200}};

    // Five traps share the full square, while BigAnimalTrap and YeziTrap have zones of their own.
    // YeziTrap's sixteen rectangles, roughly 40 by 40, overlap in places: (50, 0) lies in three of
    // them, those starting at 37, 43 and 28. Removing one rectangle therefore need not close the
    // ground it covers.
    place.trapZones = {
        {BuildThing::SmallBirdTrap, everywhere},
        {BuildThing::SmallWaterTrap, everywhere},
        {BuildThing::BigBirdTrap, everywhere},
        {BuildThing::BigWaterTrap, everywhere},
        {BuildThing::StoneTrap, everywhere},
        {BuildThing::BigAnimalTrap, {{-75, 100, -29, 32}}},
        {BuildThing::YeziTrap,
         {{-90, -50, -31, 8},
          {-72, -32, -18, 21},
          {-47, -7, 26, 66},
          {-58, -18, 30, 70},
          {-13, 26, -36, 3},
          {-38, 1, -17, 22},
          {2, 42, -56, -16},
          {63, 103, -58, -18},
          {68, 108, -26, 13},
          {37, 77, -9, 30},
          {43, 83, -6, 33},
          {28, 68, -11, 28},
          {80, 120, 27, 67},
          {81, 121, 34, 74},
          {95, 135, -20, 19},
          {121, 161, -51, -11}}},
    };
    // The two rectangles leave a strip between -3 and 14 on the second axis that belongs to
    // neither. The point (0, 0) is inside the BigAnimalTrap zone but outside both of these, while
    // (0, 20) is inside that trap zone and the first rectangle.
    place.animalZones = {
        {HainiaoObj, {{-200, 183, 14, 200}, {-155, 200, -200, -3}}},
    };
    // The keys match the seven traps in trapZones. YezixieFresh appears under YeziTrap alone, so
    // dropping that row would leave its entry in taskCanTrapCatch with no trap to supply it.
    place.trapCatches = {
        {BuildThing::SmallBirdTrap, {BirdObject, LaoshuObj}},
        {BuildThing::BigBirdTrap, {BirdObject, HainiaoObj}},
        {BuildThing::StoneTrap, {LaoshuObj, SijiaosheObj}},
        {BuildThing::BigAnimalTrap, {PigObj, HainiaoObj}},
        {BuildThing::SmallWaterTrap, {HaixiaFresh, PangxieFresh}},
        {BuildThing::BigWaterTrap, {SeaLuyuFresh, DalongxiaFresh}},
        {BuildThing::YeziTrap, {YezixieFresh}},
    };
    // Chances belong to the prey, whichever trap takes it: BigBirdTrap and BigAnimalTrap both find
    // 0.15 for HainiaoObj. All ten animals in trapCatches have a row here, and a new catch needs
    // one as well.
    place.catchChances = {
        {SeaLuyuFresh, 0.12f}, {PangxieFresh, 0.14f},   {BirdObject, 0.3f}, {LaoshuObj, 0.3f},
        {SijiaosheObj, 0.3f},  {HaixiaFresh, 0.25f},    {PigObj, 0.05f},    {HainiaoObj, 0.15f},
        {YezixieFresh, 0.2f},  {DalongxiaFresh, 0.04f},
    };
}

}  // namespace

// Island: beaches, coconut crabs and crocodiles.
PlaceTables Place3() {
    // A new object is filled on every call, so a caller may change the tables it receives without
    // altering what a later call assigns.
    PlaceTables place{.rules = Rules()};
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
