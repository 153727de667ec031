/*
 * Puts together the PlaceTables value for a level that leans on fish, shellfish and frogs.
 * Place4() takes the rule set first, then four helpers write world settings, supplies, tasks and
 * traps into the same object, with no field written twice. The task pools name items and traps
 * that the supply and trap tables also use, so the helpers are independent in order but not in
 * content. Stone building and the stone variant of the common tasks, both present in Place2 and
 * Place3, are left out here.
 */
#include "levels/Places.h"

namespace {

using enum Wuping;

// Only the raider home is set; all other rules, including rainTaskGold, which Place2 and Place3
// override, stay at the LevelRules defaults. A change to those defaults therefore reaches this
// level directly.
LevelRules Rules() {
    return {.raiders = {{{RaiderHomes::kCrocodile}}}};
}

void DescribeWorld(PlaceTables& place) {
    // Compared with Place2 and Place3, 30 units move from day to night: 390 + 60 + 210 still gives
    // 660, so the full cycle keeps its length.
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
    // The ids are bare numbers, so the compiler cannot tell a wrong one from a right one. They run
    // in ascending order without repeats, which makes a duplicate or a gap easy to spot; keep new
    // ids in sequence.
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
    // SeedLianou and SeedGanzhe each come from two sources, at 0.12 under Niaodan and 0.1 under
    // Dabian. These are chances for single seeds, not shares that must add up to 1.
    place.seedChances = {
        {YunaiFresh, {{SeedYunai, 0.15f}}},
        {GrassJiaobai, {{SeedJiaobai, 0.12f}}},
        {Niaodan, {{SeedLianou, 0.12f}, {SeedGanzhe, 0.12f}}},
        {Dabian, {{SeedLianou, 0.1f}, {SeedGanzhe, 0.1f}}},
    };
    // There are twelve rows here against thirteen in Place2 and Place3, and SharpStone takes the
    // top number, 97. From 50 downwards the numbers repeat those of the other two levels, so a
    // shift in that shared part sets this level apart from them.
    place.fishing = {
        {97, SharpStone}, {93, SharpBone},      {85, XiaolongxiaFresh}, {75, ShrimpMeat},
        {50, Shiban},     {40, HardLittleWood}, {37, Tengtiao},         {34, ShuLine},
        {28, BigLeaf},    {26, SeedLianou},     {24, SeedGanzhe},       {20, SeedJiaobai},
    };
}

void ListTasks(PlaceTables& place) {
    // Several items get their own number pairs instead of a shared constant. For Lajiao the first
    // number grows by two while the second grows by one: 2 with 1, 4 with 2, 6 with 3. The same
    // three pairs are written out again in taskCanEat, so edit both.
    place.taskCanGet = Offer(
        UsualGathering(), {Quchong,         HardLittleWood,   FireGrass,      BigLeaf,     Tengtiao,      Shuzhi,
                           SharpStone,      ZhuziTree,        GrassJiaobai,   GrassZushun, FrogMeatFresh, FishMeatFresh,
                           LittleMeatFresh, BigMeatFresh,     Niaodan,        Shupi,       Shiban,        YunshanLeaf,
                           NianyuFresh,     XiaolongxiaFresh, HuangshanFresh, YunaiFresh,  Lajiao,        BigShuihulu,
                           Aicao,           Dabian,           Teeth,          SharpBone},
        {
            {BigMeatFresh, {{1, 2}, {2, 4}}},
            {Shiban, kStars23},
            {HuangshanFresh, kStars234},
            {Lajiao, {{2, 1}, {4, 2}, {6, 3}}},
            {BigShuihulu, kLadderTo3},
        });
    // HuangshanFresh carries kStars234 here, in taskCanGet and in taskCanTrapCatch, and
    // HuangshanCanEat carries it in taskCanEat. Nothing links the four entries, so a new rating
    // must be set in each.
    place.taskCanCook = Offer(UsualCooking(),
                              {FrogMeatFresh, FishMeatFresh, LittleMeatFresh, BigMeatFresh, NianyuFresh,
                               XiaolongxiaFresh, HuangshanFresh, YunaiFresh},
                              {
                                  {HuangshanFresh, kStars234},
                              });
    // The eight Fresh foods of the cooking pool return here in their CanEat forms. ShrimpMeat is
    // the same item in this list as in the trap list, and has no cooking entry.
    place.taskCanEat = Offer(
        UsualEating(), {Quchong,           GrassJiaobai,      GrassZushun,        FrogMeatCanEat, FishMeatCanEat,
                        LittleMeatCanEat,  BigMeatCanEat,     ShrimpMeat,         Niaodan,        NianyuCanEat,
                        XiaolongxiaCanEat, HuangshanCanEat,   YunaiCanEat,        Lajiao,         CookMalaXiaolongxia,
                        CookHexianhui,     CookYeyaDunZushun, CookYeweiYunaiZhou, CookFengmiBing, CookFengmiJiang,
                        CookXunRou},
        {
            {HuangshanCanEat, kStars234},
            {Lajiao, {{2, 1}, {4, 2}, {6, 3}}},
            {CookMalaXiaolongxia, kStars45},
            {CookHexianhui, kOnly5},
            {CookYeyaDunZushun, kStars45},
            {CookYeweiYunaiZhou, kStars45},
            {CookFengmiBing, kStars45},
            {CookFengmiJiang, kOnly5},
            {CookXunRou, kOnly5},
        });
    place.taskCanBuild =
        Offer(UsualBuilding(),
              {BuildThing::Fire,          BuildThing::Barrior,      BuildThing::ShanlanWood,    BuildThing::Lubiao,
               BuildThing::StoneKnife,    BuildThing::StoneAx,      BuildThing::Wadiqi,         BuildThing::HighTool,
               BuildThing::ChuChongJi,    BuildThing::BoneNeedle,   BuildThing::Baozhu,         BuildThing::BambooFork,
               BuildThing::Gong,          BuildThing::Arrow,        BuildThing::SmallWaterTrap, BuildThing::XiaTrap,
               BuildThing::SmallBirdTrap, BuildThing::BigWaterTrap, BuildThing::BigBirdTrap,    BuildThing::HandFire,
               BuildThing::ProtectFire,   BuildThing::ShuLine,      BuildThing::BambooBox,      BuildThing::ShupiBox,
               BuildThing::Shoe,          BuildThing::Douli,        BuildThing::RainClothes,    BuildThing::Shipin,
               BuildThing::EyuPiyi});
    // The hunting pools name FrogObject, while gathering and cooking name FrogMeatFresh. They are
    // separate enumerators, so one cannot stand in for the other when a list is extended; fish, by
    // contrast, are FishMeatFresh in all of these pools that include them.
    place.taskCanToolStoneCatch = Offer(UsualStoneHunting(), {FrogObject});
    place.taskCanToolZhuchaCatch = Offer(UsualForkHunting(), {FrogObject, FishMeatFresh, NianyuFresh});
    place.taskCanToolBaozhuCatch = Offer(UsualFirecrackerHunting(), {FrogObject, FishMeatFresh, NianyuFresh});
    place.taskCanToolGongCatch = Offer(UsualBowHunting(), {FrogObject, BirdObject, YeyaObj});
    // LaoshuObj has explicit pairs here, unlike in Place2 and Place3. The second number goes from
    // 2 to 4 and then stays at 4 while the first goes on to 3.
    place.taskCanTrapCatch = Offer(UsualTrapping(),
                                   {ShrimpMeat, BirdObject, FishMeatFresh, NianyuFresh, XiaolongxiaFresh,
                                    HuangshanFresh, LaoshuObj, YeyaObj, DieMiguan},
                                   {
                                       {HuangshanFresh, kStars234},
                                       {LaoshuObj, {{1, 2}, {2, 4}, {3, 4}}},
                                       {DieMiguan, kStars45},
                                   });
    place.taskCanFight = PoolOf<Wuping>({
        {DaeyuObj, kStars45},
    });
    // Place2 and Place3 call CommonTasksWithStones() at this point. This level has neither
    // FloorStone among its findable items nor ShanlanStone among its build tasks, in line with the
    // plain version.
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
    // Unlike the TuziObj zones of Place2, these four rectangles do not overlap, so a point matches
    // at most one. For example, (0, -50) lies in the last one only.
    place.animalZones = {
        {YeyaObj, {{-133, -88, -14, 19}, {-74, -27, -43, -9}, {-49, -4, 3, 37}, {-11, 36, -85, -5}}},
    };
    // SmallWaterTrap and XiaTrap list the same three catches in a different order, and
    // BigWaterTrap and WannengTrap list the same two. DieMiguan appears under BigAnimalTrap alone,
    // so without that row its task in taskCanTrapCatch would have no trap in this table.
    place.trapCatches = {
        {BuildThing::SmallWaterTrap, {HuangshanFresh, ShrimpMeat, XiaolongxiaFresh}},
        {BuildThing::XiaTrap, {ShrimpMeat, XiaolongxiaFresh, HuangshanFresh}},
        {BuildThing::SmallBirdTrap, {BirdObject, LaoshuObj}},
        {BuildThing::BigWaterTrap, {FishMeatFresh, NianyuFresh}},
        {BuildThing::BigBirdTrap, {BirdObject, YeyaObj}},
        {BuildThing::BigAnimalTrap, {DieMiguan, YeyaObj}},
        {BuildThing::WannengTrap, {FishMeatFresh, NianyuFresh}},
    };
    // Every animal in trapCatches needs a chance here, and all nine have one. Chances range from
    // 0.05 for DieMiguan to 0.6 for XiaolongxiaFresh and apply to the animal under each trap that
    // lists it.
    place.catchChances = {
        {LittleFishMeat, 0.3f}, {ShrimpMeat, 0.4f}, {FishMeatFresh, 0.15f},   {BirdObject, 0.3f},
        {NianyuFresh, 0.125f},  {LaoshuObj, 0.3f},  {HuangshanFresh, 0.275f}, {XiaolongxiaFresh, 0.6f},
        {YeyaObj, 0.1f},        {DieMiguan, 0.05f},
    };
}

}  // namespace

// Swamp: most of the food is in the water, and so are the crocodiles.
PlaceTables Place4() {
    PlaceTables place{.rules = Rules()};
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
