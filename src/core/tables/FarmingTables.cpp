/*
 * Describes how each seed grows, in one record per seed, and cuts those records into tables that
 * are looked up one property at a time. kColumn walks the records in order and takes one member
 * from each, leaving out those whose member is an empty optional. A missing row therefore carries
 * meaning, such as a plant that needs no water or never gets worms. To add or change a seed, edit
 * its record alone; the tables at the end follow from it.
 */
#include "core/tables/FarmingTables.h"

#include "core/tables/Column.h"
#include "core/tables/Limits.h"

namespace Constants {
namespace {

using enum Wuping;
using enum NituType;

// The records name their fields, and C++ requires those names in the order declared here, so
// moving a field means moving it in the records too. Soil, plant and days are not optional: left
// out, they would still give a row, holding an empty value.
struct Seed {
    Wuping key;
    NituType soil;
    std::string_view plant;
    // A gap in the states is deliberate. SeedBingcao has rows for 2, 3 and 9, so it spends one day
    // in each of the first two and, with no row for 4, is ripe after two days. The row for 9 is 0
    // in the records with a single pick and above 0 in the others.
    ByGrowthState days;
    // wormDays and health go together: a record sets both or neither. Water is left out just for
    // the three seeds that grow in WaterNitu.
    std::optional<int> picks{}, wormDays{}, health{}, water{};
    // Set together with regrowState, and just for seeds of BigLandNitu; SeedXianrenzhu, which
    // needs that soil too, has neither.
    std::optional<ByGrowthState> firewood{};
    std::optional<int> regrowState{};
};

// A dead tree in state 7 yields 5. States 2 to 5 have no row, so they name no yield.
constexpr ByGrowthState kTreeFirewood = {{6, 3}, {7, 5}, {8, 6}, {9, 6}};
// Starts one state earlier than the trees' table, with 2 in state 5, and stops rising at 5, where
// the trees reach 6.
constexpr ByGrowthState kVineFirewood = {{5, 2}, {6, 3}, {7, 5}, {8, 5}, {9, 5}};

// clang-format off
constexpr Seed kSeeds[] = {
    {.key = SeedBingcao, .soil = LandNitu, .plant = "Prefab/Plants/PlantBingcao",
     .days = {{2, 1}, {3, 1}, {9, 0}},
     .picks = 1, .water = 5 * SeedWaterXishu},
    {.key = SeedShengcai, .soil = LandNitu, .plant = "Prefab/Plants/PlantShengcai",
     .days = {{2, 1}, {3, 2}, {4, 3}, {9, 0}},
     .picks = 1, .wormDays = 4, .health = 6, .water = 4 * SeedWaterXishu},
    {.key = SeedXiaomai, .soil = LandNitu, .plant = "Prefab/Plants/PlantXiaomai",
     .days = {{2, 1}, {3, 1}, {4, 2}, {5, 2}, {9, 0}},
     .picks = 1, .wormDays = 4, .health = 5, .water = 5 * SeedWaterXishu},
    {.key = SeedShuidao, .soil = LandNitu, .plant = "Prefab/Plants/PlantShuidao",
     .days = {{2, 1}, {3, 1}, {4, 2}, {5, 2}, {9, 0}},
     .picks = 1, .wormDays = 4, .health = 5, .water = 5 * SeedWaterXishu},
    {.key = SeedShengjiang, .soil = LandNitu, .plant = "Prefab/Plants/PlantShengjiang",
     .days = {{2, 1}, {3, 2}, {4, 3}, {9, 0}},
     .picks = 1, .water = 5 * SeedWaterXishu},
    {.key = SeedWoju, .soil = LandNitu, .plant = "Prefab/Plants/PlantWoju",
     .days = {{2, 2}, {3, 3}, {4, 4}, {9, 0}},
     .picks = 1, .water = 5 * SeedWaterXishu},
    {.key = SeedDigua, .soil = LandNitu, .plant = "Prefab/Plants/PlantDigua",
     .days = {{2, 2}, {3, 3}, {4, 4}, {9, 0}},
     .picks = 1, .water = 5 * SeedWaterXishu},
    {.key = SeedHuluobo, .soil = LandNitu, .plant = "Prefab/Plants/PlantHuluobo",
     .days = {{2, 3}, {3, 4}, {4, 5}, {9, 0}},
     .picks = 1, .water = 8 * SeedWaterXishu},
    {.key = SeedTudou, .soil = LandNitu, .plant = "Prefab/Plants/PlantTudou",
     .days = {{2, 4}, {3, 5}, {4, 6}, {9, 0}},
     .picks = 1, .water = 9 * SeedWaterXishu},
    {.key = SeedHuasheng, .soil = LandNitu, .plant = "Prefab/Plants/PlantHuasheng",
     .days = {{2, 3}, {3, 4}, {4, 4}, {9, 0}},
     .picks = 1, .water = 9 * SeedWaterXishu},
    {.key = SeedYunai, .soil = LandNitu, .plant = "Prefab/Plants/PlantYunai",
     .days = {{2, 2}, {3, 3}, {4, 4}, {9, 0}},
     .picks = 1, .water = 5 * SeedWaterXishu},
    {.key = SeedSanyao, .soil = LandNitu, .plant = "Prefab/Plants/PlantSanyao",
     .days = {{2, 2}, {3, 3}, {4, 4}, {9, 0}},
     .picks = 1, .water = 7 * SeedWaterXishu},
    {.key = SeedMushu, .soil = LandNitu, .plant = "Prefab/Plants/PlantMushu",
     .days = {{2, 2}, {3, 3}, {4, 4}, {9, 0}},
     .picks = 1, .water = 6 * SeedWaterXishu},
    {.key = SeedQiezi, .soil = LandNitu, .plant = "Prefab/Plants/PlantQiezi",
     .days = {{2, 2}, {3, 3}, {4, 4}, {5, 6}, {9, 3}},
     .picks = 4, .water = 5 * SeedWaterXishu},
    {.key = SeedJiaobai, .soil = WaterNitu, .plant = "Prefab/Plants/PlantJiaobai",
     .days = {{2, 2}, {3, 3}, {4, 4}, {9, 0}},
     .picks = 1},
    {.key = SeedPiqi, .soil = WaterNitu, .plant = "Prefab/Plants/PlantPiqi",
     .days = {{2, 2}, {3, 2}, {4, 3}, {9, 0}},
     .picks = 1, .wormDays = 7, .health = 6},
    {.key = SeedFengli, .soil = LandNitu, .plant = "Prefab/Plants/PlantFengli",
     .days = {{2, 1}, {3, 1}, {4, 2}, {5, 2}, {9, 0}},
     .picks = 1, .wormDays = 5, .health = 6, .water = 6 * SeedWaterXishu},
    {.key = SeedXigua, .soil = LandNitu, .plant = "Prefab/Plants/PlantXigua",
     .days = {{2, 3}, {3, 3}, {4, 3}, {5, 4}, {6, 4}, {7, 4}, {9, 0}},
     .picks = 1, .wormDays = 6, .health = 6, .water = 6 * SeedWaterXishu},
    {.key = SeedLianou, .soil = WaterNitu, .plant = "Prefab/Plants/PlantLianou",
     .days = {{2, 1}, {3, 1}, {4, 2}, {5, 1}, {6, 1}, {9, 1}},
     .picks = 2, .wormDays = 4, .health = 4},
    {.key = SeedGanzhe, .soil = LandNitu, .plant = "Prefab/Plants/PlantGanzhe",
     .days = {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {9, 0}},
     .picks = 1, .wormDays = 6, .health = 6, .water = 6 * SeedWaterXishu},
    {.key = SeedYumi, .soil = LandNitu, .plant = "Prefab/Plants/PlantYumi",
     .days = {{2, 2}, {3, 4}, {4, 5}, {5, 6}, {9, 4}},
     .picks = 3, .wormDays = 7, .health = 7, .water = 5 * SeedWaterXishu},
    {.key = SeedLanmei, .soil = LandNitu, .plant = "Prefab/Plants/PlantLanmei",
     .days = {{2, 2}, {3, 4}, {4, 6}, {5, 8}, {9, 12}},
     .picks = 5, .water = 7 * SeedWaterXishu},
    {.key = SeedXiangjiao, .soil = LandNitu, .plant = "Prefab/Plants/PlantXiangjiao",
     .days = {{2, 2}, {3, 4}, {4, 5}, {5, 6}, {6, 5}, {9, 4}},
     .picks = 3, .wormDays = 7, .health = 7, .water = 5 * SeedWaterXishu},
    {.key = SeedRensheng, .soil = LandNitu, .plant = "Prefab/Plants/PlantRensheng",
     .days = {{2, 14}, {3, 16}, {4, 16}, {9, 0}},
     .picks = 1, .water = 6 * SeedWaterXishu},
    {.key = SeedShahao, .soil = LandNitu, .plant = "Prefab/Plants/PlantShahao",
     .days = {{2, 2}, {3, 3}, {4, 4}, {9, 4}},
     .picks = 2, .water = 11 * SeedWaterXishu},
    {.key = SeedCaomei, .soil = LandNitu, .plant = "Prefab/Plants/PlantCaomei",
     .days = {{2, 2}, {3, 4}, {4, 5}, {5, 6}, {9, 4}},
     .picks = 3, .wormDays = 7, .health = 7, .water = 12 * SeedWaterXishu},
    {.key = SeedWuhuaguo, .soil = LandNitu, .plant = "Prefab/Plants/PlantWuhuaguo",
     .days = {{2, 2}, {3, 4}, {4, 6}, {5, 8}, {9, 10}},
     .picks = 4, .water = 7 * SeedWaterXishu},
    {.key = SeedShiliu, .soil = BigLandNitu, .plant = "Prefab/Plants/PlantShiliu",
     .days = {{2, 3}, {3, 6}, {4, 11}, {5, 11}, {6, 12}, {7, 14}, {8, 15}, {9, 12}},
     .picks = 8, .wormDays = 11, .health = 14, .water = 10 * SeedWaterXishu,
     .firewood = kTreeFirewood, .regrowState = 7},
    {.key = SeedApple, .soil = BigLandNitu, .plant = "Prefab/Plants/PlantApple",
     .days = {{2, 3}, {3, 6}, {4, 10}, {5, 10}, {6, 12}, {7, 14}, {8, 14}, {9, 12}},
     .picks = 6, .wormDays = 10, .health = 13, .water = 9 * SeedWaterXishu,
     .firewood = kTreeFirewood, .regrowState = 7},
    {.key = SeedXianrenzhu, .soil = BigLandNitu, .plant = "Prefab/Plants/PlantXianrenzhu",
     .days = {{2, 8}, {3, 10}, {4, 14}, {5, 18}, {9, 23}},
     .water = 15 * SeedWaterXishu},
    {.key = SeedLiulian, .soil = BigLandNitu, .plant = "Prefab/Plants/PlantLiulian",
     .days = {{2, 4}, {3, 8}, {4, 12}, {5, 12}, {6, 14}, {7, 16}, {8, 16}, {9, 18}},
     .picks = 7, .wormDays = 12, .health = 15, .water = 8 * SeedWaterXishu,
     .firewood = kTreeFirewood, .regrowState = 7},
    {.key = SeedMangguo, .soil = BigLandNitu, .plant = "Prefab/Plants/PlantMangguo",
     .days = {{2, 3}, {3, 6}, {4, 10}, {5, 10}, {6, 12}, {7, 14}, {8, 14}, {9, 10}},
     .picks = 5, .wormDays = 10, .health = 14, .water = 8 * SeedWaterXishu,
     .firewood = kTreeFirewood, .regrowState = 7},
    {.key = SeedPutao, .soil = BigLandNitu, .plant = "Prefab/Plants/PlantPutao",
     .days = {{2, 3}, {3, 6}, {4, 10}, {5, 10}, {6, 12}, {7, 14}, {8, 14}, {9, 10}},
     .wormDays = 7, .health = 11, .water = 11 * SeedWaterXishu, .firewood = kVineFirewood,
     .regrowState = 4},
    {.key = SeedNingmeng, .soil = BigLandNitu, .plant = "Prefab/Plants/PlantNingmeng",
     .days = {{2, 3}, {3, 6}, {4, 10}, {5, 10}, {6, 12}, {7, 14}, {8, 14}, {9, 10}},
     .picks = 5, .wormDays = 10, .health = 14, .water = 8 * SeedWaterXishu,
     .firewood = kTreeFirewood, .regrowState = 7},
    {.key = SeedShanZhu, .soil = BigLandNitu, .plant = "Prefab/Plants/PlantShanzhu",
     .days = {{2, 4}, {3, 8}, {4, 12}, {5, 12}, {6, 12}, {7, 15}, {8, 15}, {9, 10}},
     .picks = 7, .wormDays = 10, .health = 13, .water = 8 * SeedWaterXishu,
     .firewood = kTreeFirewood, .regrowState = 7},
};
// clang-format on

}  // namespace

// Each record has a soil, so this table has a row for each seed and keeps the order of kSeeds.
// Moving a record there changes the order seen by whatever walks these keys.
constinit const Table<Wuping, NituType> seedDitu{kColumn<kSeeds, &Seed::soil>};
// The path can't be built from the seed's name: SeedShanZhu has the plant PlantShanzhu, with a
// small z.
constinit const Table<Wuping, std::string_view> seedPrefab{kColumn<kSeeds, &Seed::plant>};
// Adding the rows before 9 gives the time from sowing to ripe: for SeedApple 3 + 6 + 10 + 10 + 12
// + 14 + 14 = 69 days.
constinit const Table<Wuping, ByGrowthState> seedLife{kColumn<kSeeds, &Seed::days>};
// SeedXianrenzhu and SeedPutao set no picks and so have no row here, which lets them be picked
// without end.
constinit const Table<Wuping, int> seedPickDay{kColumn<kSeeds, &Seed::picks>};
// SeedShengcai, for example, has 4 days between attacks.
constinit const Table<Wuping, int> seedWormDay{kColumn<kSeeds, &Seed::wormDays>};
// SeedShengcai has 6 points, so six days of worms use them up.
constinit const Table<Wuping, int> seedHealthValue{kColumn<kSeeds, &Seed::health>};
// The records give water as a multiple of SeedWaterXishu, so changing that constant rescales the
// whole column, while the factor sets one plant against another: SeedTudou holds 9 parts to the 5
// of SeedDigua.
constinit const Table<Wuping, int> seedWaterDay{kColumn<kSeeds, &Seed::water>};
// The value of each row is itself a small table, so a lookup takes two steps: first the seed, then
// the growth state.
constinit const Table<Wuping, ByGrowthState> seedDeadKanfa{kColumn<kSeeds, &Seed::firewood>};
// The state has to be one with a row in seedLife. After its sixth pick SeedApple goes back to 7,
// and its rows of 14 days for 7 and for 8 put 28 days before it is ripe again.
constinit const Table<Wuping, int> seedLoopPickTarget{kColumn<kSeeds, &Seed::regrowState>};

}  // namespace Constants
