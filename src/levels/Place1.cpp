/*
 * Fills the tables of one level with fixed data: its world, supplies, tasks and traps. Place1 sets
 * the rules at construction and passes the same PlaceTables through four functions, which write
 * separate fields and read none, so their order is free. The tables depend on each other through
 * their content, though: a thing added to one or taken from it often has to change in others too.
 */
#include "levels/Places.h"

namespace {

using enum Wuping;

// Wolves stand in three places that belong together: the raiders, the alarm and the single entry
// of taskCanFight. Designated initialisers must follow the order in which LevelRules declares its
// fields, and a field left out takes its default.
LevelRules Rules() {
    return {.afterLesson = true, .gentle = true, .raiders = {{{RaiderHomes::kWolf}}}, .raidAlarm = RaidAlarm::Wolf};
}

void DescribeWorld(PlaceTables& place) {
    // The three phases add up to 660, so a change to one of them also changes the length of the
    // whole cycle.
    place.dayTime = {.day = 420, .dusk = 60, .night = 180};
    place.healthCut = {.rain = 40, .night = 50};
    place.rain = {.heavy = 96, .medium = 91, .light = 87};
    place.yujiDay = 31;
    place.sceneSound = "Prefab/SceneSound/Scene1SoundSenlin";
    place.peoplePos = {-11.58f, 0, -17.01f};
    place.cameraColor = {0.325f, 0.616f, 0.431f, 1};
    // The paths are keyed by number and not by their place in the list, so gaps such as the one
    // from 4 to 120 are allowed. Each path here has four points.
    place.birdPoints = {
        {1, {{{14.88f, 4.1f, 4.33f}, {21.01f, 3.36f, 8.37f}, {23.94f, 1.52f, 2.74f}, {21.96f, 1.52f, -0.79f}}}},
        {4, {{{-111.12f, 1.52f, 0.8f}, {-104.91f, 1.67f, -2.03f}, {-100.68f, 1.67f, 4}, {-99.92f, 4.68f, -1.15f}}}},
        {120, {{{12.48f, 3.73f, -6.52f}, {18.95f, 3.73f, -5.23f}, {13.68f, 3.73f, -2.75f}, {15.04f, 3.73f, 4.8f}}}},
    };
}

void ListSupplies(PlaceTables& place) {
    // The entries are bare numbers in rising order without a repeat, while taskCanBuild names its
    // things through BuildThing; a change to what can be built has to be made in both forms.
    place.buildMenu = {
        0,  1,  2,  8,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,  31,
        32, 33, 35, 36, 37, 41, 42, 43, 44, 45, 46, 47, 50, 51, 52, 53, 54, 55, 99, 350,
    };
    place.baoxiangList = {
        HardLittleWood, FireGrass,      BigLeaf,        Tengtiao,     Shuzhi,        SharpStone,    ZhuziTree,
        GrassJiaobai,   GrassYecaomei,  GrassMoguFresh, GrassZushun,  FrogMeatFresh, FishMeatFresh, LittleMeatFresh,
        BigMeatFresh,   LittleFishMeat, ShrimpMeat,     Shengjiang,   Digua,         Niaodan,       Shupi,
        ShuLine,        Shiban,         BirdObject,     SanjiBirdObj, LaoshuObj,     TuziObj,       GreatMeatFresh,
        Aicao,          SharpBone,      SkinBad,        Quchong,
    };
    // Everything here except FireWood and FloorTree is in baoxiangList as well. The meats and the
    // animals of that list are left out here.
    place.couldFindWhereWuping = {
        HardLittleWood, FireGrass, FireWood,     FloorTree,     BigLeaf,        Tengtiao,    Shuzhi,
        SharpStone,     ZhuziTree, GrassJiaobai, GrassYecaomei, GrassMoguFresh, GrassZushun, Shengjiang,
        Digua,          Niaodan,   Shupi,        Shiban,        Aicao,
    };
    // Each chance belongs to a pair of item and seed, so one item can have several: Niaodan has
    // two seeds at 0.1 each. SeedYumi stands under both Niaodan and Dabian.
    place.seedChances = {
        {Digua, {{SeedDigua, 0.15f}}},
        {Shengjiang, {{SeedShengjiang, 0.18f}}},
        {Niaodan, {{SeedYumi, 0.1f}, {SeedShuidao, 0.1f}}},
        {Dabian, {{SeedYumi, 0.1f}, {SeedLiulian, 0.08f}}},
    };
    // The numbers fall from 97 to 20 without a repeat. The last three entries are seeds that also
    // appear in seedChances; SeedDigua and SeedShengjiang are found only there.
    place.fishing = {
        {97, SkinBad},  {93, SharpStone},     {90, SharpBone},   {75, LittleFishMeat}, {60, ShrimpMeat},
        {50, Shiban},   {40, HardLittleWood}, {37, Tengtiao},    {34, ShuLine},        {28, BigLeaf},
        {26, SeedYumi}, {24, SeedLiulian},    {20, SeedShuidao},
    };
}

void ListTasks(PlaceTables& place) {
    // The second argument lists the things this level offers, and the third gives some of them
    // targets of their own. Each key of the third is also in the second, here and in the other
    // calls of Offer below, so a thing taken out of the list should lose its targets too.
    place.taskCanGet = Offer(
        UsualGathering(),
        {Quchong,         HardLittleWood, FireGrass,      BigLeaf,        Tengtiao,    Shuzhi,        SharpStone,
         ZhuziTree,       GrassJiaobai,   GrassYecaomei,  GrassMoguFresh, GrassZushun, FrogMeatFresh, FishMeatFresh,
         LittleMeatFresh, BigMeatFresh,   GreatMeatFresh, Shengjiang,     Digua,       Niaodan,       Shupi,
         Shiban,          Aicao,          Dabian,         Teeth,          SharpBone},
        {
            {GrassYecaomei, {{3, 1}, {6, 2}, {9, 3}}},
            {GrassMoguFresh, {{2, 1}, {4, 2}, {6, 3}}},
            {Shengjiang, kLadderTo3},
            {Digua, {{3, 1}, {6, 2}, {9, 3}}},
        });
    // Cooking starts from the fresh forms, the same ones that the gathering list names, while
    // taskCanEat names the CanEat forms. A new kind of meat therefore needs both forms, each in
    // its own list.
    place.taskCanCook = Offer(
        UsualCooking(), {GrassMoguFresh, FrogMeatFresh, FishMeatFresh, LittleMeatFresh, BigMeatFresh, GreatMeatFresh},
        {
            {GrassMoguFresh, {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}}},
        });
    // Raw finds, cooked meats and whole dishes share one list. Of the dishes, CookXunRou alone has
    // no targets of its own in the third argument.
    place.taskCanEat = Offer(UsualEating(),
                             {Quchong,
                              GrassJiaobai,
                              GrassYecaomei,
                              GrassMoguCanEat,
                              GrassZushun,
                              FrogMeatCanEat,
                              FishMeatCanEat,
                              LittleMeatCanEat,
                              BigMeatCanEat,
                              GreatMeatCanEat,
                              LittleFishMeat,
                              ShrimpMeat,
                              Shengjiang,
                              Digua,
                              Niaodan,
                              CookSenlinShanzhen,
                              CookShengjiangHongmeiTang,
                              CookWaterFish,
                              CookTuziDunZushun,
                              CookSanjiDunMogu,
                              CookFrogZhou,
                              CookXunRou},
                             {
                                 {GrassYecaomei, {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}}},
                                 {GrassMoguCanEat, {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}}},
                                 {LittleFishMeat, kLadderTo5},
                                 {Shengjiang, kLadderTo5},
                                 {Digua, {{2, 1}, {4, 2}}},
                                 {CookSenlinShanzhen, kStars45},
                                 {CookShengjiangHongmeiTang, kStars34},
                                 {CookWaterFish, kOnly5},
                                 {CookTuziDunZushun, kOnly5},
                                 {CookSanjiDunMogu, kOnly5},
                                 {CookFrogZhou, kStars35},
                             });
    // The prefix is needed because only the names of Wuping are imported above, and ShuLine exists
    // in both enums. All six traps that ListTraps places are in this list.
    place.taskCanBuild =
        Offer(UsualBuilding(),
              {BuildThing::Fire,         BuildThing::Barrior,     BuildThing::ShanlanWood,    BuildThing::Lubiao,
               BuildThing::StoneKnife,   BuildThing::StoneAx,     BuildThing::Wadiqi,         BuildThing::HighTool,
               BuildThing::ChuChongJi,   BuildThing::BoneNeedle,  BuildThing::Baozhu,         BuildThing::BambooFork,
               BuildThing::Gong,         BuildThing::Arrow,       BuildThing::SmallWaterTrap, BuildThing::SmallBirdTrap,
               BuildThing::BigWaterTrap, BuildThing::BigBirdTrap, BuildThing::BigAnimalTrap,  BuildThing::HandFire,
               BuildThing::ProtectFire,  BuildThing::StoneTrap,   BuildThing::ShuLine,        BuildThing::BambooBox,
               BuildThing::ShupiBox,     BuildThing::Shoe,        BuildThing::Hutui,          BuildThing::Douli,
               BuildThing::RainClothes,  BuildThing::Shipin,      BuildThing::GoodPiyi,       BuildThing::WolfPiyi});
    // FrogObject is in the list of each of the four weapons, and with the stone it is the only
    // one. The fork and the firecracker add fish and hares; the bow has birds in place of the
    // fish.
    place.taskCanToolStoneCatch = Offer(UsualStoneHunting(), {FrogObject});
    place.taskCanToolZhuchaCatch = Offer(UsualForkHunting(), {FrogObject, FishMeatFresh, TuziObj});
    place.taskCanToolBaozhuCatch = Offer(UsualFirecrackerHunting(), {FrogObject, FishMeatFresh, TuziObj});
    place.taskCanToolGongCatch = Offer(UsualBowHunting(), {FrogObject, BirdObject, TuziObj});
    // These eight catches are the same eight that trapCatches spreads over the traps and
    // catchChances gives a chance, so the three tables have to change together.
    place.taskCanTrapCatch =
        Offer(UsualTrapping(),
              {LittleFishMeat, ShrimpMeat, BirdObject, FishMeatFresh, SanjiBirdObj, TuziObj, LaoshuObj, DeerObj},
              {
                  {LittleFishMeat, kLadderTo5},
              });
    // This pool is made from the list alone, with no usual pool beneath it, so the wolf is the
    // only thing to fight here.
    place.taskCanFight = PoolOf<Wuping>({
        {WolfObj, kStars45},
    });
    // The river variant puts DrinkWaterInRiver second, with targets at 200, 400 and 600.
    place.otherTasks = CommonTasksWithRiver();
}

void ListTraps(PlaceTables& place) {
    // A zone holds the low and high bound on one axis, then the low and high bound on the other.
    // This one also encloses all the boxes of woods, so a zone alone does not tell water from
    // land.
    const std::vector<Zone> waters = {{-200, 90, -70, 70}};
    // The three boxes join at -40 and -11 and so form one unbroken strip from -168 to 67 along the
    // first axis.
    const std::vector<Zone> woods = {{-168, -40, -39, 7}, {-40, -11, -42, -24}, {-11, 67, -29, 29}};

    // The keys are the same six traps as in trapCatches. StoneTrap has the box of waters with its
    // third bound raised from -70 to -48. The boxes of BigAnimalTrap overlap, so a spot can lie in
    // two at once, as (-60, 0) does.
    place.trapZones = {
        {BuildThing::SmallWaterTrap, waters},
        {BuildThing::SmallBirdTrap, woods},
        {BuildThing::BigWaterTrap, waters},
        {BuildThing::BigBirdTrap, woods},
        {BuildThing::StoneTrap, {{-200, 90, -48, 70}}},
        {BuildThing::BigAnimalTrap,
         {{-167.2f, -134.9f, -3.1f, 12.5f},
          {-92.3f, -50.9f, -33.6f, 20},
          {-77, 8, -26, 2},
          {-17.4f, 20.2f, -17.6f, 14.4f}}},
    };
    // Hares alone have zones here. The ten boxes measure 39 or 40 on a side, and some overlap,
    // such as the fifth and the sixth.
    place.animalZones = {
        {TuziObj,
         {{-46, -6, -20, 20},
          {-5, 34, -41, -1},
          {-69, -29, 8, 48},
          {-110, -70, 3, 43},
          {-189, -149, -2, 37},
          {-181, -141, -16, 23},
          {-156, -116, -13, 26},
          {-96, -56, -65, -25},
          {-56, -16, -37, 2},
          {-6, 33, 10, 50}}},
    };
    // One animal may belong to several traps: TuziObj is in both StoneTrap and BigAnimalTrap, and
    // BirdObject in both bird traps.
    place.trapCatches = {
        {BuildThing::SmallWaterTrap, {LittleFishMeat, ShrimpMeat}},
        {BuildThing::SmallBirdTrap, {BirdObject, LaoshuObj}},
        {BuildThing::BigWaterTrap, {FishMeatFresh}},
        {BuildThing::BigBirdTrap, {BirdObject, SanjiBirdObj}},
        {BuildThing::StoneTrap, {LaoshuObj, TuziObj}},
        {BuildThing::BigAnimalTrap, {DeerObj, TuziObj}},
    };
    // A chance is kept for each catch and not for each trap, so changing that of TuziObj touches
    // both traps that list it. The values run from 0.03 for a deer to 0.4 for shrimps.
    place.catchChances = {
        {LittleFishMeat, 0.3f}, {ShrimpMeat, 0.4f}, {FishMeatFresh, 0.15f}, {BirdObject, 0.3f},
        {SanjiBirdObj, 0.15f},  {TuziObj, 0.08f},   {LaoshuObj, 0.3f},      {DeerObj, 0.03f},
    };
}

}  // namespace

// Jungle: ponds, hares and wolves, with a late rainy season.
PlaceTables Place1() {
    PlaceTables place{.rules = Rules()};
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
