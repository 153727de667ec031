/*
 * Builds the complete tables of the desert level by the same steps as the snow level: the rules
 * first, then four helpers that assign world, supplies, tasks and traps in one PlaceTables. The
 * helpers do not depend on one another's results, so their order is free. Their names repeat those
 * of level 8 without clashing, because the unnamed namespace keeps them private to each source
 * file. Most care is needed with the trap data, where named zone lists are shared between traps
 * and animals, and with the animal keys that recur from table to table.
 */
#include "levels/Places.h"

namespace {

using enum Wuping;

// The & stores a pointer, so the rules refer to boxPondMap and carry no map of their own. Members
// not named here, such as frozen and startFur, keep their defaults. The bear has to be changed
// together in raiders, raidAlarm and taskCanFight.
LevelRules Rules() {
    return {.freshWater = &Constants::boxPondMap,
            .riverTires = true,
            .keepsake = Keepsake::BerriesAndMural,
            .raiders = {{{RaiderHomes::kBear}}},
            .raidScore = {1, 2},
            .raidAlarm = RaidAlarm::Bear};
}

void DescribeWorld(PlaceTables& place) {
    place.dayTime = {.day = 360, .dusk = 60, .night = 240};
    place.healthCut = {.rain = 60, .night = 30};
    // The three figures lie only one apart, against gaps of 6 and 9 on level 8, and all of them
    // are above that level's highest, 93.
    place.rain = {.heavy = 98.5f, .medium = 97.5f, .light = 96.5f};
    // The number inside the path is 2 although this is level 9, so the path must be stored as text
    // and cannot be built from the level's number.
    place.sceneSound = "Prefab/SceneSound/Scene2SoundFeizhou";
    place.peoplePos = {-224.37f, 0, 57.74f};
    place.cameraColor = {1, 0.91f, 0.81f, 1};
    // Each group pairs an integer key with exactly four positions. The keys 1, 17 and 33 are not
    // consecutive, so they cannot serve as indexes into this three-entry table.
    place.birdPoints = {
        {1,
         {{{-133.17f, 3.46f, 15.63f}, {-135.91f, 0.84f, 21.14f}, {-138.46f, 0.84f, 15.65f}, {-136.16f, 0.14f, 23.2f}}}},
        {17,
         {{{-184.35f, 3.46f, 42.4f}, {-188.38f, 0.76f, 40.47f}, {-193.46f, 0.84f, 44.98f}, {-188.97f, 0.84f, 45.92f}}}},
        {33, {{{-1.14f, 1.27f, -62.09f}, {2.09f, 3.46f, -60.61f}, {4.97f, 0.5f, -67.4f}, {0.89f, 0.76f, -71.1f}}}},
    };
}

void ListSupplies(PlaceTables& place) {
    place.buildMenu = {
        0,  1,  2,  3,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,  25,  30,
        31, 32, 33, 34, 35, 36, 37, 40, 41, 42, 45, 46, 49, 80, 81, 91, 92, 93, 94, 99, 350, 351,
    };
    place.baoxiangList = {
        HardLittleWood,   FireGrass,       BigLeaf,      Tengtiao,     Shuzhi,       SharpStone,
        ZhuziTree,        LittleMeatFresh, BigMeatFresh, Niaodan,      Shupi,        ShuLine,
        Shiban,           LaoshuObj,       Yelvcao,      SijiaosheObj, Aicao,        SharpBone,
        SkinBad,          Quchong,         TudouFresh,   TangJiangcao, Xiaoyangcong, Shahao,
        MengguKouguFresh, Heijialun,       Dagutou,      NiqiuFresh,   WuyaObj,
    };
    // FireWood, FloorTree and FloorStone stand in this list but not in baoxiangList. The other
    // nineteen are in both and in taskCanGet too, so removing a plant from the level means
    // removing it from three lists and from any seed row that names it.
    place.couldFindWhereWuping = {
        HardLittleWood, FireGrass,        FireWood,   FloorTree,  FloorStone,   BigLeaf,
        Tengtiao,       Shuzhi,           SharpStone, ZhuziTree,  Niaodan,      Shupi,
        Shiban,         Yelvcao,          Aicao,      TudouFresh, TangJiangcao, Xiaoyangcong,
        Shahao,         MengguKouguFresh, Heijialun,  Dagutou,
    };
    // The key is the item that yields the seed, which need not be the same plant: Niaodan yields
    // SeedApple at 0.07 and SeedPiqi at 0.11. All six seeds named here also have a row in the
    // fishing table, so removing one from the level takes an edit in both.
    place.seedChances = {
        {Shahao, {{SeedShahao, 0.1f}}},
        {TudouFresh, {{SeedTudou, 0.1f}}},
        {Niaodan, {{SeedApple, 0.07f}, {SeedPiqi, 0.11f}}},
        {Dabian, {{SeedCaomei, 0.08f}, {SeedXiaomai, 0.1f}}},
    };
    // As on level 8 the figures fall strictly from row to row, here from 97 to 12, and a new row
    // has to keep that order.
    place.fishing = {
        {97, SkinBad},    {93, SharpStone},  {90, SharpBone},      {82, Xiaoyangcong}, {75, MengguKouguFresh},
        {60, NiqiuFresh}, {50, Shiban},      {40, HardLittleWood}, {37, Tengtiao},     {34, ShuLine},
        {28, BigLeaf},    {26, SeedXiaomai}, {24, SeedShahao},     {22, SeedTudou},    {20, SeedApple},
        {16, SeedCaomei}, {12, SeedPiqi},
    };
}

void ListTasks(PlaceTables& place) {
    // FireGrass shows that even an item with usual targets can be overridden: here 3 pieces earn 1
    // star and 6 earn 2, while level 8 leaves it to UsualGathering. Lingzhi has the single target
    // {1, 5}, so its task never asks for more than one.
    place.taskCanGet = Offer(
        UsualGathering(),
        {Quchong,         HardLittleWood, FireGrass,    BigLeaf,      Tengtiao, Shuzhi,           SharpStone, ZhuziTree,
         LittleMeatFresh, BigMeatFresh,   Niaodan,      Shupi,        Shiban,   Yelvcao,          Aicao,      Dabian,
         Teeth,           SharpBone,      TangJiangcao, Xiaoyangcong, Shahao,   MengguKouguFresh, Heijialun,  Dagutou,
         TudouFresh,      Lingzhi},
        {
            {FireGrass, {{3, 1}, {6, 2}}},
            {TangJiangcao, kLadderTo3},
            {Xiaoyangcong, kLadderTo3},
            {Shahao, kLadderTo3},
            {MengguKouguFresh, {{2, 1}, {4, 2}}},
            {Heijialun, {{2, 1}, {4, 2}}},
            {Dagutou, kLadderTo2},
            {Lingzhi, kOnly5},
        });
    // Cooking and eating are priced apart even for one food. Cooking 3 MengguKouguFresh earns 2
    // stars, but it takes 4 MengguKouguCanEat to earn the same below. HeisongluJunFresh pays 3 or
    // 5 stars for one or two cooked, and HeisongluJunCanEat 4 or 5 for one or two eaten.
    place.taskCanCook = Offer(UsualCooking(),
                              {LittleMeatFresh, BigMeatFresh, GreatMeatFresh, NiqiuFresh, NianyuFresh, MengguKouguFresh,
                               TudouFresh, HeisongluJunFresh},
                              {
                                  {NiqiuFresh, {{1, 2}, {2, 4}}},
                                  {NianyuFresh, kStars35},
                                  {MengguKouguFresh, {{2, 1}, {3, 2}}},
                                  {HeisongluJunFresh, kStars35},
                              });
    place.taskCanEat = Offer(UsualEating(), {Quchong,
                                             LittleMeatCanEat,
                                             BigMeatCanEat,
                                             GreatMeatCanEat,
                                             Niaodan,
                                             Yelvcao,
                                             SijiaosheObj,
                                             TangJiangcao,
                                             Xiaoyangcong,
                                             Shahao,
                                             MengguKouguCanEat,
                                             Heijialun,
                                             GusuiRou,
                                             HeisongluJunCanEat,
                                             TudouCanEat,
                                             Lingzhi,
                                             CookXunRou,
                                             CookXiaoxiyiRouchuan,
                                             CookYeyuTang,
                                             CookKaoquanshu,
                                             CookTangjiangcaoCha,
                                             CookTudoubing,
                                             CookLingzhi},
                             {
                                 {TangJiangcao, kLadderTo3},
                                 {Xiaoyangcong, kLadderTo3},
                                 {Shahao, kLadderTo3},
                                 {MengguKouguCanEat, {{2, 1}, {4, 2}}},
                                 {Heijialun, {{2, 1}, {4, 2}}},
                                 {GusuiRou, kLadderTo2},
                                 {HeisongluJunCanEat, kStars45},
                                 {Lingzhi, kOnly5},
                                 {CookXiaoxiyiRouchuan, kStars34},
                                 {CookYeyuTang, kStars45},
                                 {CookKaoquanshu, kStars45},
                                 {CookTangjiangcaoCha, kStars34},
                                 {CookTudoubing, kStars34},
                                 {CookLingzhi, kStars45},
                             });
    // With no third argument, every target comes from UsualBuilding. A structure that the usual
    // pool lacks would make Offer throw, so adding one here also takes a row of its own or an
    // entry in that pool.
    place.taskCanBuild = Offer(
        UsualBuilding(),
        {BuildThing::Fire,         BuildThing::Barrior,       BuildThing::ShanlanStone, BuildThing::ShanlanWood,
         BuildThing::Lubiao,       BuildThing::StoneKnife,    BuildThing::StoneAx,      BuildThing::Wadiqi,
         BuildThing::HighTool,     BuildThing::ChuChongJi,    BuildThing::BoneNeedle,   BuildThing::Baozhu,
         BuildThing::BambooFork,   BuildThing::Gong,          BuildThing::Arrow,        BuildThing::SmallBirdTrap,
         BuildThing::BigBirdTrap,  BuildThing::BigAnimalTrap, BuildThing::XiyiTrap,     BuildThing::SmallWaterTrap,
         BuildThing::BigWaterTrap, BuildThing::StoneTrap,     BuildThing::HandFire,     BuildThing::ProtectFire,
         BuildThing::Guolvqi,      BuildThing::ShuLine,       BuildThing::BambooBox,    BuildThing::ShupiBox,
         BuildThing::Shoe,         BuildThing::Hutui,         BuildThing::Shipin,       BuildThing::BadPiyi,
         BuildThing::GoodPiyi,     BuildThing::BearPiyi});
    place.taskCanToolStoneCatch = Offer(UsualStoneHunting(), {SijiaosheObj, XieziObj},
                                        {
                                            {XieziObj, kLadderTo5},
                                        });
    place.taskCanToolZhuchaCatch = Offer(UsualForkHunting(), {NianyuFresh, TuboshuObj, XiyiObj},
                                         {
                                             {NianyuFresh, kStars2345},
                                             {XiyiObj, kStars2345},
                                         });
    place.taskCanToolBaozhuCatch =
        Offer(UsualFirecrackerHunting(), {SijiaosheObj, XieziObj, NianyuFresh, TuboshuObj, XiyiObj},
              {
                  {NianyuFresh, kStars2345},
                  {TuboshuObj, kStars2345},
                  {XiyiObj, kStars2345},
              });
    // WuyaObj is offered with the bow but with none of the other hand tools. TuboshuObj and
    // XiyiObj reach 5 stars at the third animal here, whereas the firecracker list above needs a
    // fourth: {3, 4} and then {4, 5}.
    place.taskCanToolGongCatch = Offer(UsualBowHunting(), {TuboshuObj, XiyiObj, WuyaObj},
                                       {
                                           {TuboshuObj, {{1, 2}, {2, 3}, {3, 5}}},
                                           {XiyiObj, {{1, 2}, {2, 3}, {3, 5}}},
                                           {WuyaObj, kLadderTo3},
                                       });
    // Trapping stops one step earlier than the fork for NianyuFresh and XiyiObj: kStars234 ends at
    // three animals for 4 stars, while kStars2345 goes on to four for 5. XieziObj, SijiaosheObj,
    // LaoshuObj, NangShu and YangObj have no row and so rely on UsualTrapping.
    place.taskCanTrapCatch = Offer(
        UsualTrapping(),
        {XieziObj, SijiaosheObj, LaoshuObj, NianyuFresh, TuboshuObj, XiyiObj, NiqiuFresh, NangShu, WuyaObj, YangObj},
        {
            {NianyuFresh, kStars234},
            {TuboshuObj, kStars234},
            {XiyiObj, kStars234},
            {NiqiuFresh, kLadderTo5},
            {WuyaObj, kLadderTo3},
        });
    place.taskCanFight = PoolOf<Wuping>({
        {BearObj, kStars45},
    });
    // This variant adds the splitting of heavy stones. FloorStone is among the things to be found
    // here, while level 8 lists none and uses plain CommonTasks.
    place.otherTasks = CommonTasksWithStones();
}

void ListTraps(PlaceTables& place) {
    const std::vector<Zone> everywhere = {{-420, 361, -223, 187}};
    // Four rectangles that partly overlap: x = -150, z = 10 lies in the first and in the second.
    // They all stay within `everywhere`; the last one touches its edge at z = 187.
    const std::vector<Zone> dryGround = {{-319, -90.4f, -1.3f, 81.9f},
                                         {-211.3f, 104.9f, -81.9f, 20.6f},
                                         {74.2f, 227.5f, -85.4f, 0.4f},
                                         {48.8f, 302.8f, 47.7f, 187}};
    // The marmots' burrows, where big game is trapped as well.
    const std::vector<Zone> burrows = {{-219, -179, -28, 11}, {-103, -63, 38, 78},   {-102, -62, 11, 51},
                                       {-76, -36, -26, 13},   {-82, -42, -106, -66}, {-145, -105, -128, -88},
                                       {22, 62, 22, 62},      {0, 39, 53, 93},       {90, 130, -16, 23},
                                       {151, 191, -10, 29},   {151, 191, 30, 70}};
    // One wide strip followed by the eleven burrows, twelve zones in total. The burrows are copied
    // and not moved, because animalZones still needs them for TuboshuObj. Building the list from
    // `burrows` guarantees that each burrow is also a place for BigAnimalTrap; a burrow added
    // above reaches both tables without further edits.
    std::vector<Zone> bigGame = {{-179.8f, 71.7f, -25, 19}};
    bigGame.insert(bigGame.end(), burrows.begin(), burrows.end());

    place.trapZones = {
        {BuildThing::SmallBirdTrap, everywhere},
        {BuildThing::SmallWaterTrap, everywhere},
        {BuildThing::BigBirdTrap, everywhere},
        {BuildThing::BigWaterTrap, everywhere},
        {BuildThing::StoneTrap, everywhere},
        {BuildThing::BigAnimalTrap, bigGame},
        {BuildThing::XiyiTrap,
         {{-273, -233, 0, 39},
          {-221, -181, 11, 51},
          {-37, 2, -70, -30},
          {54, 94, -58, -18},
          {85, 125, -48, -8},
          {191, 231, 83, 123},
          {197, 237, 109, 149}}},
    };
    // NangShu, XieziObj and SijiaosheObj share one list, so editing dryGround moves all three; to
    // place one of them differently, give it a list of its own. Other catches, such as YangObj and
    // XiyiObj, have no entry here, and a lookup has to cope with that.
    place.animalZones = {
        {NangShu, dryGround},
        {XieziObj, dryGround},
        {SijiaosheObj, dryGround},
        {TuboshuObj, burrows},
    };
    // The traps are the seven keys of trapZones, and the animals are the ten of taskCanTrapCatch
    // and catchChances. Taking TuboshuObj off BigAnimalTrap, for example, would leave its trapping
    // task with no trap, since no other one lists it.
    place.trapCatches = {
        {BuildThing::SmallBirdTrap, {LaoshuObj, WuyaObj}},
        {BuildThing::BigBirdTrap, {WuyaObj, NangShu}},
        {BuildThing::SmallWaterTrap, {NiqiuFresh}},
        {BuildThing::BigWaterTrap, {NianyuFresh}},
        {BuildThing::StoneTrap, {LaoshuObj, XieziObj, SijiaosheObj}},
        {BuildThing::BigAnimalTrap, {TuboshuObj, YangObj}},
        {BuildThing::XiyiTrap, {XiyiObj}},
    };
    // There is one chance for each animal, whichever trap is used: LaoshuObj has 0.35 under
    // SmallBirdTrap and under StoneTrap alike. YangObj is the rarest at 0.03, and it shares
    // BigAnimalTrap with TuboshuObj at 0.07.
    place.catchChances = {
        {WuyaObj, 0.2f},     {LaoshuObj, 0.35f},  {SijiaosheObj, 0.25f}, {XieziObj, 0.25f},   {XiyiObj, 0.13f},
        {NianyuFresh, 0.1f}, {NiqiuFresh, 0.15f}, {NangShu, 0.1f},       {TuboshuObj, 0.07f}, {YangObj, 0.03f},
    };
}

}  // namespace

// Gobi: a desert where it hardly ever rains.
PlaceTables Place9() {
    // Runs when the function is called through kPlaces, which holds functions and not finished
    // tables. That array starts at level 1, so this level is kPlaces[8].
    PlaceTables place{.rules = Rules()};
    DescribeWorld(place);
    ListSupplies(place);
    ListTasks(place);
    ListTraps(place);
    return place;
}
