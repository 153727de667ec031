#include <deque>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <span>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/Application.h"
#include "catalogue/BuildUtil.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/Errors.h"
#include "engine/Strings.h"
#include "engine/assets/AssetFiles.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/View.h"
#include "engine/render/raster/SpriteData.h"
#include "level/BasePlace.h"
#include "level/LevelRules.h"
#include "level/PlaceConstants.h"
#include "level/PlaceUtil.h"
#include "level/water/WaterArea.h"
#include "maps/MapBuilder.h"
#include "persistence/SqliteUtil.h"
#include "quests/mountains/HideTaskStoneThing.h"
#include "support/TempFolder.h"
#include "world_objects/gathering/BaseCaijiWupi.h"
#include "world_objects/gathering/BaseFloorWupi.h"
#include "world_objects/hazards/BaseStayHurtWupi.h"

namespace {

using engine::Vec3;

constexpr int kLastLevel = 12;
constexpr float kCell = 0.5f;
constexpr float kPlayerRadius = 0.21f;

/// What the animal of a home, or its carcass, gives.
const std::multimap<std::string_view, Wuping> kPrey = {
    {"FrogHome", Wuping::FrogObject},
    {"FishHome", Wuping::FishMeatFresh},
    {"BirdHome", Wuping::BirdObject},
    {"TuziHome", Wuping::TuziObj},
    {"WolfHome", Wuping::WolfObj},
    {"WolfHome", Wuping::DieWolf},
    {"WolfHome", Wuping::Teeth},
    {"FrogHome", Wuping::FrogMeatFresh},
    {"PangxieHome", Wuping::PangxieFresh},
    {"YezixieHome", Wuping::YezixieFresh},
    {"SijiaosheHome", Wuping::SijiaosheObj},
    {"SeaLuyuHome", Wuping::SeaLuyuFresh},
    {"DalongxiaHome", Wuping::DalongxiaFresh},
    {"DaeyuHome", Wuping::DaeyuObj},
    {"DaeyuHome", Wuping::DieEyu},
    {"XieziHome", Wuping::XieziObj},
    {"XiyiHome", Wuping::XiyiObj},
    {"SnakeHome", Wuping::SnakeObj},
    {"ChangyuHome", Wuping::ChangyuFresh},
    {"BearHome", Wuping::BearObj},
    {"BearHome", Wuping::DieBeer},
    {"LiegouHome", Wuping::LiegouObj},
    {"LiegouHome", Wuping::DieLiegou},
    {"YeyaHome", Wuping::YeyaObj},
    {"NianyuHome", Wuping::NianyuFresh},
    {"TuboshuHome", Wuping::TuboshuObj},
    {"LuyuHome", Wuping::LuyuFresh},
    {"WuyaHome", Wuping::WuyaObj},
    {"HuangshulangHome", Wuping::HuangshulangObj},
    {"ChujiHome", Wuping::ChujiObj},
    {"JijuxieHome", Wuping::JijuxieFresh},
    {"FeiyuHome", Wuping::FeiyuFresh},
    {"WuzeiHome", Wuping::WuzeiFresh},
    {"JuxiHome", Wuping::JuxiObj},
    {"JuxiHome", Wuping::DieJuxi},
    {"GuofuHome", Wuping::GuofuObj},
    {"ShirenyuHome", Wuping::ShirenFishFresh},
    {"HemaHome", Wuping::HemaObj},
    {"HemaHome", Wuping::DieHema},
    {"EmoHome", Wuping::EmoObj},
    {"FrogHqHome", Wuping::FrogHuangquan},
};

/// What the game's code expects at a place.
struct FixedPoint {
    int level;
    std::string_view name;
    Vec3 at;
    float within = 1;
};
constexpr FixedPoint kFixedPoints[] = {
    {1, "OldMan", {-43.25f, 0, 21.64f}},
    {1, "shuitang1", {-146.27f, 0, -12.66f}},
    {2, "FeiZhoushuitang", {-40, 0, 70}},
    {2, "ChuanSanjiaVelunder", {70, 0, 92}},
    {2, "ChuanSanjiaFindThing", {18, 0, 66}},
    {4, "HideTaskFengmi", {-62, 0, 9.5f}},
    {8, "WolfHome", {230.1f, 0, 3.93f}},
    {8, "Juelei", {159.94f, 0, -178.11f}},
    {8, "SnowBingzhui", {70.01f, 0, -122.56f}},
    {8, "Yibei", {-25.945f, 0, -20.711f}},
    {8, "SnowRenshen", {-130.936f, 0, 67.123f}},
    {8, "SanwenyuHome", {-90.15f, 0, -115.61f}},
    {9, "LandNitu", {-53.815f, 0, 38.276f}, 0.1f},       // where the mural's hints lead
    {8, "Baoxiang", {135.68f, 0, 43.66f}},               // the chest of the treasure map
    {11, "BigLandNitu", {50.79961f, 0, -134.0637f}, 2},  // where the helping monkey eats the mango
    {11, "Fengmi", {9.83f, 0, -91.47f}, 3},              // honey for the badger's home
    // The pangolin's tree, whose freed pangolin walks from 0.5 to its right, the badger's home where the pangolin
    // and the badger are sent, and the illusion stone that the monkey runs up to.
    {11, "ChuanshanjiaTreeVelunder", {56.25f, 0, -136.21f}, 0.1f},
    {11, "BociwanaTaskMiguanHomeWupi", {9.83f, 0, -91.47f}, 0.1f},
    {11, "BociwanaHuanjingWupi", {130.71f, 0, -144.639f}, 0.1f},
};
/// Quest objects that stand where their line's land was laid out for them.
constexpr FixedPoint kQuestPlaces[] = {
    {8, "HideTaskMapObj", {-10, 0, -162}},  // where the treasure map lies buried
    // Odin's statue and his trials; the sixth carries the mark of the ghost's strike point, and the seventh's harp
    // stands at the foot of the hill with the marks of its run.
    {8, "HideTaskAodingShenxiang", {150, 0, -70}},
    {8, "HideTaskAodingLevel1", {256, 0, -130}},
    {8, "HideTaskAodingLevel2", {238, 0, -40}},
    {8, "HideTaskAodingLevel3", {200, 0, -58}},
    {8, "HideTaskAodingLevel4", {153, 0, -64}},
    {8, "HtOdinLevel4Sign1", {146, 0, -58}},
    {8, "HtOdinLevel4Sign2", {143, 0, -48}},
    {8, "HtOdinLevel4Sign3", {137, 0, -38}},
    {8, "HtOdinLevel4Sign4", {144, 0, -28}},
    {8, "HtOdinLevel4Sign5", {148, 0, -16}},
    {8, "HtOdinLevel4Sign6", {153, 0, -4}},
    {8, "HtOdinLevel4Sign7", {157, 0, 8}},
    {8, "HtOdinLevel4ShuijingNormal", {139, 0, -52}},
    {8, "HideTaskAodingLevel5", {226, 0, -20}},
    {8, "HideTaskAodingLevel6", {155, 0, 34}, 0.01f},
    {8, "HideTaskAodingLevel7", {-131, 0, 9}},
    // The four strings of Orpheus's harp, where a flute played within 3 units finds them.
    {12, "Music1Wupi", {41, 0, 31}, 0.1f},
    {12, "Music2Wupi", {160, 0, 41}, 0.1f},
    {12, "Music3Wupi", {-20, 0, 90}, 0.1f},
    {12, "Music4TreeWupi", {-108.27f, 0, -9.9f}, 0.1f},
    {12, "OldmanFengmu", {-153.5f, 0, 97}, 0.1f},      // the old man's grave, in the clearing where the old way ends
    {12, "ChibaOnTree", {-220.12f, 0, 53.04f}, 0.1f},  // his flute, under a perch of the north-western grove
};

/// Quest objects that must stand in water that the player reaches, and how many at least.
struct WetPlace {
    int level;
    std::string_view name;
    int atLeast;
};
constexpr WetPlace kWetPlaces[] = {
    {4, "XiaolongxiaHome", 6},
    {4, "ShuihuluHua", 3},
    {8, "SanwenyuHome", 7},
};

/// A part of a quest object that the game's code expects at an offset from another of its parts, on dry ground that
/// the player reaches: the stone where the bees fly from their hive.
struct FixedPart {
    int level;
    std::string_view name, from, part;
    Vec3 offset;
};
constexpr FixedPart kFixedParts[] = {
    {4, "HideTaskFengmi", "Hive", "Stone", {1.15f, -1.37f, -3.07f}},
};

/// Ground that the game's code sends the player or an animal to, which must be open, dry and within reach.
struct OpenSpot {
    int level;
    std::string_view what;
    Vec3 at;
    float radius;
};
constexpr OpenSpot kOpenSpots[] = {
    {6, "the goat's spot", {-32.62f, 0, 30.58f}, 0.5f},
    {6, "the Gemini return point", {-35.86f, 0, 46.88f}, 0.5f},
    {6, "a Taurus bear's post", {11, 0, 32}, 0.6f},
    {11, "where the freed pangolin comes back after a load", {56.75f, 0, -136.21f}, 0.1f},
    {11, "where the peach tree sends the player back", {71.24f, 0, -165.07f}, 0.5f},
    {11, "where the illusion's loop lands the player", {112.8f, 0, -164.97f}, 0.5f},
    {11, "the way up to the Medusa stone from the west", {85, 0, -150}, 0.5f},
    {12, "room for a box of water at the old man's grave", {-152.6f, 0, 95.7f}, 0.4f},
    {12, "where the old man's flute falls", {-219.42f, 0, 52.14f}, 0.3f},
    {6, "a Taurus bear's post", {27, 0, 32}, 0.6f},
    {6, "the Cancer crabs' hole", {8, 0, 62}, 1},
    {6, "a Cancer crabs' bend", {13, 0, 59}, 0.5f},
    {6, "a Cancer crabs' bend", {13, 0, 65}, 0.5f},
    {6, "the Cancer crabs' finish", {30, 0, 62}, 1.1f},
    {6, "where Virgo's illusion throws the player", {77.9f, 0, 116.1f}, 0.5f},
    {6, "west of the Libra scales", {16.3f, 0, 104.5f}, 0.5f},
    {6, "east of the Libra scales", {21.7f, 0, 104.5f}, 0.5f},
    {6, "a Scorpio hole on the lines", {-25.5f, 0, 99.5f}, 0.5f},
    {6, "a Scorpio hole on the lines", {-24, 0, 97}, 0.5f},
    {6, "a Scorpio hole on the lines", {-26.5f, 0, 97}, 0.5f},
    {6, "a Scorpio hole on the lines", {-29, 0, 95.5f}, 0.5f},
    {6, "a Scorpio hole on the lines", {-31.5f, 0, 93.5f}, 0.5f},
    {6, "a Scorpio hole on the lines", {-34, 0, 94.5f}, 0.5f},
    {6, "a Scorpio hole on the lines", {-33.5f, 0, 97.5f}, 0.5f},
    {6, "a Scorpio hole off the lines", {-28.5f, 0, 99.5f}, 0.5f},
    {6, "a Scorpio hole off the lines", {-31, 0, 98}, 0.5f},
    {6, "a Scorpio hole off the lines", {-26.5f, 0, 93}, 0.5f},
    {6, "a Scorpio hole off the lines", {-29.5f, 0, 92}, 0.5f},
    {6, "a Scorpio hole off the lines", {-24, 0, 94}, 0.5f},
    {8, "the ghost's strike point", {160.339f, 0, 31.448f}, 0.4f},
    {8, "a mark by the harp", {-135.39f, 0, 6.96f}, 0.3f},
    {8, "a mark by the harp", {-141.63f, 0, 4.68f}, 0.3f},
    {8, "a mark by the harp", {-142.98f, 0, 9.13f}, 0.3f},
    {8, "a mark by the harp", {-147.75f, 0, 5.93f}, 0.3f},
    {8, "a mark by the harp", {-151.7f, 0, 2.56f}, 0.3f},
    {8, "a mark by the harp", {-154.28f, 0, -3}, 0.3f},
    {8, "a mark by the harp", {-161.95f, 0, -5.43f}, 0.3f},
    // The blue gourd's spirit jumps to each of these; its trigger reaches past a trunk beside one.
    {7, "a hide point of the blue gourd", {-70.254f, 0, -16.746f}, 0},
    {7, "a hide point of the blue gourd", {-69.118f, 0, -21.597f}, 0},
    {7, "a hide point of the blue gourd", {-63.66f, 0, -20.82f}, 0},
    {7, "a hide point of the blue gourd", {-47.361f, 0, 0.925f}, 0},
    {7, "a hide point of the blue gourd", {-64.914f, 0, -0.534f}, 0},
    {7, "a hide point of the blue gourd", {-86.16f, 0, -2.15f}, 0},
    {7, "a hide point of the blue gourd", {-59.977f, 0, -30.05f}, 0},
    {7, "a hide point of the blue gourd", {-69.544f, 0, -32.961f}, 0},
    {7, "a hide point of the blue gourd", {-83.478f, 0, -39.929f}, 0},
    {7, "a hide point of the blue gourd", {-93.078f, 0, -20.963f}, 0},
    {7, "where the blue gourd is found at last", {-77, 0, -16}, 0.5f},
    {10, "the son's point by the trident, with room to camp", {-0.364f, 0, 194.817f}, 3},
    {12, "where the flute is played to the woman in stone", {233.8f, 0, 35.8f}, 8},
    {12, "where the flute is played to the musician, in the snow", {-22.7f, 0, 164.4f}, 5},
    {12, "where the flute is played in the west", {-152.5f, 0, -41.2f}, 5},
};

/// Water that the game's code has the player fish in: open, within reach, and wet all the way to its radius.
struct FishingSpot {
    int level;
    Vec3 at;
    float radius;
};
constexpr FishingSpot kFishingSpots[] = {
    // The seven places where the whirlpool of the seven gems wanders, one a stage; the strange fish's pool.
    {7, {146.83f, 0, 104.95f}, 2}, {7, {12.87f, 0, -3.92f}, 2},    {7, {20.31f, 0, -128.19f}, 2},
    {7, {262.55f, 0, -27.66f}, 2}, {7, {-145.94f, 0, 69.25f}, 2},  {7, {-70.81f, 0, 149.77f}, 2},
    {7, {-268.1f, 0, -80}, 2},     {10, {-310.49f, 0, 176.4f}, 2},
};

/// Water that a quest's trap must be set in near a place, outside every zone of that trap, where the quest's catch
/// comes all the same.
struct QuestWater {
    int level;
    BuildThing trap;
    Vec3 at;
    float within;
};
constexpr QuestWater kQuestWaters[] = {
    {10, BuildThing::BigWaterTrap, {-89.08f, 0, 54.86f}, 15},
    {10, BuildThing::SmallWaterTrap, {176.51f, 0, -38.16f}, 15},
};

/// A trigger of a quest object's part that must cover a place that the game's code sends someone to.
struct CoveringTrigger {
    int level;
    std::string_view name, part;
    Vec3 at;
};
constexpr CoveringTrigger kCoveringTriggers[] = {
    {10, "HideTaskGouyuShenkan", "ShanjiaoCha", {-0.364f, 0, 194.817f}},  // where the son is led to the trident
    {11, "MonkeyTreeHelpChuansanjia", "", {50.79961f, 0, -134.0637f}},    // the mango plot, by the helping monkey
    // The illusion stone's spot where the monkey breaks it, and its loop, walked into from the west.
    {11, "BociwanaHuanjingWupi", "Broken", {127.71f, 0, -144.639f}},
    {11, "BociwanaHuanjingWupi", "Back", {133.9f, 0, -144.639f}},
    {6, "ChunvHuanxiangTrigger", "", {77.9f, 0, 116.1f}},  // Virgo's pond, where its illusion throws the player
};

/// Something that must stand within reach not far from a place.
struct NearPoint {
    int level;
    std::string_view name;
    Vec3 at;
    float within;
};
constexpr NearPoint kNearPoints[] = {
    {6, "LiegouHome", {-35.86f, 0, 46.88f}, 25},  // a wolf-tagged hunter to lure onto the Gemini circle
    {6, "dreamHaishui", {-107, 0, -20}, 40},      // sea water, not far from the start
    {6, "ZhuziHome", {23.5f, 0, 146}, 10},        // a bamboo monster in one 4:3 view with the Capricorn rock
    {7, "LandNitu", {-94.5f, 0, -10.5f}, 4.5f},   // a soil plot whose worms the purple gourd fears
    // The seven gourds and their hill, where the line ends.
    {7, "RedHuluStone", {136, 0, 108}, 1},
    {7, "OrangeHuluStone", {-8, 0, 4}, 1},
    {7, "YellowHuluStone", {160, 0, -120}, 1},
    {7, "GreenHuluStone", {-100, 0, -90}, 1},
    {7, "QingHuluStone", {232, 0, -4}, 1},
    {7, "BlueHuluStone", {-75, 0, -15}, 1},
    {7, "ZiHuluStone", {-94.5f, 0, -10.5f}, 1},
    {7, "TotalHuluShan", {-292, 0, -30}, 1},
    // The strange fish's pool, round the point where its fish swims.
    {10, "HideTaskGhostFish", {-310.49f, 0, 176.4f}, 1},
    // The mural's first hint shows the stone bow beside the beacon tower, and its second the bow's plot west of it.
    {9, "HideTaskStoneGong", {-46, 0, 41}, 8},
    {9, "GobiRuinTower", {-53.815f, 0, 38.276f}, 10},
    // The helping monkey's tree beside the pangolin's, and the stone-throwing monkey far from the start.
    {11, "MonkeyTreeHelpChuansanjia", {56.25f, 0, -136.21f}, 12},
    {11, "MonkeyTreeThrowStone", {68, 0, -97.5f}, 1},
};
/// A quest object that a big blast must reach from a place, or must miss from each of some other objects, for its line
/// to go on: the walking pepper blows up at its fixed target, where it must fell the tree, but the plant that it
/// leaves must not.
struct BlastReach {
    int level;
    std::string_view name, from;
    Vec3 at;
    bool reached;
};
constexpr BlastReach kBlastReaches[] = {
    {6, "DibaoTianxingTree", "", {162.92f, 0, -5.15f}, true},
    {6, "DibaoTianxingTree", "DibaoTianxingLajiaoPlant", {}, false},
};
constexpr float kBigBlastRadius = 4;
/// The pool of the secret water is filled by a sign stone on each of its four points.
constexpr int kSignPoints = 4;
/// The freed pangolin's two dashes, at 2.05 units a second: 2 s to the right, then 15 s down to the left.
constexpr Vec3 kFirstDash{4.1f, 0, 0};
constexpr float kLastDashLength = 30.75f;
/// How far from the rock its hidden place must lie along x or z, so that it is out of the streamed cells while the
/// rock breaks and comes back in with the line's new stage when the player follows.
constexpr float kOutOfStreaming = 45;

/// Something that a level's first day needs, to be made of what lies within so many units of the start.
struct FirstNeed {
    int level;
    BuildThing thing;
    float within;
};
constexpr FirstNeed kFirstNeeds[] = {
    {4, BuildThing::Guolvqi, 16},  // Swamp water must be filtered.
    {7, BuildThing::Boat, 40},     // Every other island of Palau lies across open sea.
};

/// How many of a quest's objects a level has.
struct QuestCount {
    int level;
    std::string_view name;
    long count;
};
constexpr QuestCount kQuestCounts[] = {
    {5, "GaoshanHideStones1", 1},    {5, "GaoshanHideStones2", 1}, {5, "GaoshanNeedFire", 1},
    {5, "GaoshanFloorStone1", 1},    {5, "GaoshanFloorStone2", 2}, {6, "GongBaiyangStart", 1},
    {6, "GongBaiyangEnd", 1},        {6, "FastPassBaiyang", 1},    {6, "HideTaskSaintJinniuBear", 1},
    {6, "ShuangziShunyiObj", 1},     {6, "PassShuangziObj", 1},    {10, "HideTaskGhostFish", 1},
    {10, "HideTaskGouyuShenkan", 1}, {6, "GongjuxieTask", 1},      {6, "ShiziTaskProduce", 1},
    {6, "PassShiziObj", 1},          {6, "SheshouTaskProduce", 1}, {6, "SheshouBigTree", 1},
    {6, "ChunvHuanxiangTrigger", 1}, {6, "GongChunvTree", 1},      {6, "ChunvHuanxiang", 1},
    {6, "GongMojieTask", 1},         {6, "GongShuipingTask", 1},   {6, "GongTianchengTask", 1},
    {6, "GongTianxieTask", 1},
};

/// Quest objects that the player walks into, each once in its level: the Gobi's magic flower, and its mural with
/// the stone bow; Botswana's pangolin, monkey, badger's home, rock face and Medusa stone; Ghostdom's woman in stone
/// and her musician; the Nightmare's last pass door and the goddess beyond it.
constexpr std::pair<int, std::string_view> kQuestReaches[] = {{9, "HideTaskBigCaomei"},
                                                              {9, "HideTaskDahan"},
                                                              {9, "HideTaskStoneGong"},
                                                              {11, "ChuanshanjiaTreeVelunder"},
                                                              {11, "MonkeyTreeHelpChuansanjia"},
                                                              {11, "BociwanaTaskMiguanHomeWupi"},
                                                              {11, "BociwanaCsjMiguanStoneWupi"},
                                                              {11, "BociwanaMeidushaStoneWupi"},
                                                              {12, "YoulidisiStone"},
                                                              {12, "Aolufei"},
                                                              {6, "PassShuangyuObj"},
                                                              {6, "Yadianna"}};

/// What a quest line asks the player to bring, which the land must give: the mural's five offerings and the cooked
/// lingzhi that cures the magic flower.
struct QuestNeed {
    int level;
    Wuping item;
};
constexpr QuestNeed kQuestNeeds[] = {
    {9, Wuping::WuyaObj},
    {9, Wuping::Lingzhi},
    {9, Wuping::MengguKouguFresh},
    {9, Wuping::NianyuFresh},
    {9, Wuping::NiqiuFresh},
    {9, Wuping::Dagutou},
    {9, Wuping::CookLingzhi},
    // The mango seed for the helping monkey's plot, the honey for the badger and the big peach at the end.
    {11, Wuping::SeedMangguo},
    {11, Wuping::Fengmi},
    {11, Wuping::Xiantao},
    // The rope and the bodhi fruits of the prayer beads that call up Orpheus.
    {12, Wuping::ShuLine},
    {12, Wuping::PutiGuo},
};

/// A stone circle, and the stages at which its pattern stones are due, one after another.
struct StoneCircle {
    std::string_view name;
    int firstStone, lastStone;
};
constexpr StoneCircle kStoneCircles[] = {{"GaoshanHideStones1", 3, 7}, {"GaoshanHideStones2", 11, 13}};
constexpr float kFireRadius = 0.6f;

/// The zodiac houses in the order they are crossed, with the barrier on the shortcut past each, where there is one.
struct ZodiacHouse {
    std::string_view home, barrier;
};
constexpr int kZodiacLevel = 6;
constexpr ZodiacHouse kZodiacHouses[] = {
    {"Baiyang", "FastPassBaiyang"},
    {"Jinniu", ""},
    {"Shuangzi", "FastPassShuangzi"},
    {"Juxie", "FastPassJuxie"},
    {"Shizi", ""},
    {"Chunv", "FastPassChunv"},
    {"Tiancheng", "FastPassTiancheng"},
    {"Tianxie", "FastPassTianXie"},
    {"Sheshou", "FastPassSheshou"},
    {"Mojie", "FastPassMojie"},
    {"Shuiping", "FastPassShuiping"},
    {"Shuangyu", "FastPassShuangyu"},
};
/// The ground of the houses with a margin, and the court beyond the last one, where the goddess waits.
constexpr Zone kZodiacGround{-50, 92, 8, 172};
constexpr Vec3 kGoddessCourt{43, 0, 31};
/// A trial across a house's way: on the house's day the player reaches the lure and the door past the trial's
/// trigger, and the door only across that trigger.
struct CrossedTrial {
    size_t house;
    std::string_view trial, lure, past;
};
constexpr CrossedTrial kCrossedTrials[] = {
    // Gemini: a hyena to draw over the statue's circle, which fills the gap in the wall before the pass door.
    {2, "ShuangziShunyiObj", "LiegouHome", "PassShuangziObj"},
};

/// Botswana's peach garden with a margin, a point before its gate, and a point in its first court, before the Medusa.
constexpr int kGardenLevel = 11;
constexpr Zone kGardenGround{55, 160, -200, -115};
constexpr Vec3 kBeforeTheGarden{71.24f, 0, -165.07f}, kMedusaCourt{85, 0, -150};

/// Where the player stands when the big turtle of the Mountains is to wait on his side of the lake.
constexpr int kFerryLevel = 5;
constexpr Zone kFerryLeftBank{2.75f, 33.55f, -4.11f, 17.93f};

/// A part of a quest object where a bird of one of the level's paths sits, so that it can be shot there; and a place
/// that it must be far from.
struct PerchedPart {
    int level;
    std::string_view name, part;
    float within;
    Vec3 awayFrom;
    float farther;
};
constexpr PerchedPart kPerchedParts[] = {
    // The bird that knocks the old man's flute down, far from the musician who tells where it hangs.
    {12, "ChibaOnTree", "BirdPoint", 0.5f, {-22.7f, 0, 164.4f}, 100},
};

/// What a level's definition asks of its bird paths: where they lie, how far a bird hops and at what heights it sits.
struct BirdLimits {
    int level;
    size_t paths;
    float minX, maxX, minZ, maxZ, longestHop;
    std::initializer_list<float> heights;
};
const BirdLimits kBirdLimits[] = {
    {5, 74, -142.29f, 116.52f, -111.45f, 96.48f, 5.01f, {1.52f, 3.36f, 3.54f, 3.73f, 3.82f, 4.1f, 4.25f, 4.68f}},
    {7, 75, -286.41f, 269.03f, -128.98f, 136.9f, 12.35f, {1.52f, 4.03f, 4.25f, 4.84f}},
    {9, 33, -251.03f, 237.62f, -71.1f, 147.1f, 7.9f, {0.14f, 0.5f, 0.76f, 0.84f, 1.27f, 1.57f, 3.46f}},
    {10, 92, -206.93f, 291.34f, -146.04f, 123.31f, 5.01f, {1.52f, 3.73f, 3.82f, 4.1f, 4.25f, 4.46f, 4.68f, 5.1f}},
    {11, 73, -257.31f, 284.1f, -161.2f, 137.97f, 27.52f, {4.05f, 4.25f, 4.55f}},
    {12, 50, -255.42f, 255.81f, -96.3f, 82.21f, 12.35f, {4.2f, 4.3f, 4.64f, 6.17f}},
};

struct Line {
    float kind, scale;
    Vec3 at;
    std::string_view name;
    engine::Ref<engine::Object> object;
};

std::vector<int> ShippedLevels() {
    std::vector<int> levels;
    for (int level = 1; level <= kLastLevel; ++level) {
        if (engine::AssetFiles::Find(fmt::format("GameData/GameDataPlace{}", level), ".txt")) levels.push_back(level);
    }
    return levels;
}

bool Touches(Vec3 at, float radius, bool (*matches)(const engine::Collider&)) {
    const auto near = engine::Physics::OverlapSphere({at.x, radius, at.z}, radius);
    return std::ranges::any_of(near, [&](const auto& collider) { return matches(*collider); });
}

bool IsBlocked(Vec3 at) {
    return Touches(at, kPlayerRadius,
                   [](const engine::Collider& it) { return it.Blocks() && !it.HasTag(Tags::Player); });
}

bool IsWet(Vec3 at) {
    return Touches(at, kPlayerRadius, [](const engine::Collider& it) { return it.HasTag(Tags::Water); });
}

/// The running level with all of its map standing at once, and the ground that the player can walk to.
/// A zodiac house's entrance or exit gate, such as GongJuxieStart; not Cancer's race, GongjuxieTask.
bool IsHouseGate(std::string_view name) {
    return name.starts_with("Gong") && (name.ends_with("Start") || name.ends_with("End"));
}

class ShippedMap : public testing::TestWithParam<int> {
protected:
    ShippedMap() {
        GameData::gameLevel = GetParam();
        GameData::testModel = true;
        game.Engine().Advance(0);
        for (const std::string_view text : place->ListNewObjDatas().Lines()) {
            if (!text.empty()) Stand(text);
        }
        // The map is walked as it is once every zodiac house is passed; ExpectTheHousesInTurn shuts them again.
        for (Line& line : lines) {
            if (line.name.starts_with("FastPass")) line.object->SetActive(false);
            if (IsHouseGate(line.name)) line.object->Find("Stones")->SetActive(false);
            // And once Botswana's garden is open; ExpectTheGardenInTurn shuts it again.
            if (line.name == "BociwanaCsjMiguanStoneWupi") line.object->Find("Look/closed")->SetActive(false);
            if (line.name == "BociwanaMeidushaStoneWupi") line.object->Find("Wall")->SetActive(false);
        }
        Flood();
    }

    void Stand(std::string_view text) {
        std::vector<float> n;
        for (const std::string_view field : engine::Split(text, ",")) n.push_back(engine::ParseFloat(field).value());
        const std::string_view path = *PlaceConstants::prefabMap.Find(n.at(0));
        Line& line = lines.emplace_back(n[0], n[1], Vec3(n[2], n[3], n.at(4)), path.substr(path.rfind('/') + 1));
        line.object = engine::InstantiateAt(path, line.at);
        if (!PlaceConstants::birdBirth.contains(line.kind)) line.object->SetScale(std::abs(line.scale));
    }

    static std::pair<int, int> CellOf(Vec3 at) { return {std::lround(at.x / kCell), std::lround(at.z / kCell)}; }
    static Vec3 PointOf(std::pair<int, int> cell) { return {cell.first * kCell, 0, cell.second * kCell}; }

    void Flood() {
        const MapExtent& map = Constants::sceneDituWHMap.at(GetParam());
        const Zone bounds{map.left, map.right, map.bottom, map.top};
        std::set<std::pair<int, int>> seen{CellOf(place->GetPeoplePos())};
        for (std::deque open(seen.begin(), seen.end()); !open.empty(); open.pop_front()) {
            const auto [x, z] = open.front();
            if (IsBlocked(PointOf({x, z}))) continue;
            ASSERT_TRUE(bounds.Contains(PointOf({x, z})))
                << "the level is open near " << x * kCell << ", " << z * kCell;
            walkable.emplace(x, z);
            for (const auto& next : {std::pair(x + 1, z), {x - 1, z}, {x, z + 1}, {x, z - 1}}) {
                if (seen.insert(next).second) open.push_back(next);
            }
        }
    }

    bool CanReach(Vec3 at) const {
        constexpr int kArmsLength = 2;
        const auto [x, z] = CellOf(at);
        for (int dx = -kArmsLength; dx <= kArmsLength; ++dx) {
            const auto first = walkable.lower_bound({x + dx, z - kArmsLength});
            if (first != walkable.end() && *first <= std::pair(x + dx, z + kArmsLength)) return true;
        }
        return false;
    }

    /// Whether the player can step into the trigger on the object itself.
    bool CanWalkInto(const Line& line) const {
        const auto trigger = line.object->Get<engine::SphereCollider>();
        if (!trigger || !trigger->IsTrigger()) return CanReach(line.at);
        const Vec3 centre = line.at + trigger->Center();
        return std::ranges::any_of(walkable, [&](auto cell) {
            const Vec3 at = PointOf(cell);
            return std::hypot(at.x - centre.x, at.z - centre.z) < trigger->Radius();
        });
    }

    bool CanReach(std::span<const Zone> zones) const {
        return std::ranges::any_of(walkable, [&](auto cell) { return InAnyZone(zones, PointOf(cell)); });
    }

    /// What can be picked up or hunted where it stands, within so many units of the start.
    std::set<Wuping> RawSources(float within = std::numeric_limits<float>::infinity()) const {
        std::set<Wuping> items;
        for (const Line& line : lines) {
            if (!CanReach(line.at) || engine::Distance(line.at, place->GetPeoplePos()) > within) continue;
            if (const auto plant = line.object->Get<BaseCaijiWupi>()) items.insert(plant->wupingName);
            if (const auto thing = line.object->Get<BaseFloorWupi>()) items.insert(thing->wupingName);
            for (auto [prey, end] = kPrey.equal_range(line.name); prey != end; ++prey) items.insert(prey->second);
            // Swamp water fills a box with muddy water, as muddy ground does.
            if (line.object->GetInChildren<ZaozeEnter>()) items.insert(Wuping::DirtyWater);
        }
        if (items.contains(Wuping::Dabian)) items.insert(Wuping::Quchong);
        // Raiders come to the camp on a level whose rules send them, and now and then one beaten off leaves a tusk.
        if (!Level::RulesOf(GetParam()).raiders[0].home.empty()) items.insert(Wuping::Teeth);
        return items;
    }

    /// Adds what can be made of the items. Chests and fishing are luck, and do not count.
    void Work(std::set<Wuping>& items, std::set<BuildThing>& builds) const {
        for (const Wuping item : std::set(items)) {
            // A box filled at the level's fresh water; on some lands that is pond water.
            for (const auto* table : {&Constants::cookMap, Level::RulesOf(GetParam()).freshWater}) {
                if (const Wuping* result = table->Find(item)) items.insert(*result);
            }
            if (const ButcherYield* yield = Constants::needKill.Find(item)) {
                for (const auto& [part, count] : *yield) items.insert(part);
            }
            if (Constants::sharpBoneGetPro.contains(item)) items.insert(Wuping::SharpBone);
            // Gathering some things now and then turns up a seed, which many sources make sure of.
            if (const auto seeds = place->ListPlantsSeedCome().find(item); seeds != place->ListPlantsSeedCome().end()) {
                for (const auto& [seed, chance] : seeds->second) items.insert(seed);
            }
            // A shell or a bone opened in the hands.
            if (const OpenChances* opened = Constants::needOpen.Find(item)) {
                for (const auto& [inside, chance] : *opened) items.insert(inside);
            }
        }
        // A drunk coconut leaves its flesh, and muddy ground fills a bamboo box.
        if (items.contains(Wuping::YeziGuoshi)) items.insert(Wuping::YeziGuorou);
        if (items.contains(Wuping::DirtyWater) && items.contains(Wuping::BambooBox))
            items.insert(Wuping::BambooBoxWithDirtyWater);
        for (const int id : place->ListObjCanBuild()) {
            const BuildEnity recipe = BuildUtil::GetBuildEnity(id).value();
            if (!std::ranges::all_of(recipe.needCailiao, [&](auto& need) { return items.contains(need.first); }))
                continue;
            builds.insert(recipe.buildThing);
            if (recipe.buildThing == BuildThing::ShuLine) items.insert(Wuping::ShuLine);
            if (const Wuping* result = Constants::stayBuildMap.Find(recipe.buildThing)) items.insert(*result);
        }
        // A filter cleans the water of any box.
        if (builds.contains(BuildThing::Guolvqi)) {
            for (const Wuping item : std::set(items)) {
                if (const Wuping* empty = Constants::boxGuolvMap.Find(item)) items.insert(Constants::boxMap.at(*empty));
            }
        }
        for (const auto& [trap, catches] : place->ListTrap2Wuping()) {
            if (builds.contains(trap) && CanReach(place->ListTrapZone().at(trap)))
                items.insert(catches.begin(), catches.end());
        }
    }

    /// Works the items until nothing new comes of them, and gives what can be built.
    std::set<BuildThing> WorkAll(std::set<Wuping>& items) const {
        std::set<BuildThing> builds;
        for (size_t known = 0; known != items.size() + builds.size();) {
            known = items.size() + builds.size();
            Work(items, builds);
        }
        return builds;
    }

    /// Returns what can be had.
    std::set<Wuping> ExpectEverythingCanBeHad() const {
        std::set<Wuping> items = RawSources();
        for (const Wuping item : place->ListCouldFindWupings()) {
            const auto& kinds = PlaceConstants::couldFindWuping.at(item);
            const auto yields = [&](const Line& line) { return std::ranges::count(kinds, line.kind) > 0; };
            EXPECT_TRUE(items.contains(item) && std::ranges::any_of(lines, yields)) << engine::NameOf(item);
        }
        const std::set<BuildThing> builds = WorkAll(items);
        for (const auto* pool : {&place->ListTaskCanGet(), &place->ListTaskCanCook(), &place->ListTaskCanEat(),
                                 &place->ListTaskCanToolStoneCatch(), &place->ListTaskCanToolZhuchaCatch(),
                                 &place->ListTaskCanToolBaozhuCatch(), &place->ListTaskCanToolGongCatch(),
                                 &place->ListTaskCanToolTrapCatch(), &place->ListTaskCanFight()}) {
            for (const auto& [item, targets] : *pool) EXPECT_TRUE(items.contains(item)) << engine::NameOf(item);
        }
        for (const int id : place->ListObjCanBuild()) {
            const BuildThing thing = BuildUtil::GetBuildEnity(id)->buildThing;
            EXPECT_TRUE(builds.contains(thing)) << "materials are missing for " << engine::NameOf(thing);
        }
        for (const FirstNeed& need : kFirstNeeds) {
            std::set<Wuping> near = RawSources(need.within);
            EXPECT_TRUE(need.level != GetParam() || WorkAll(near).contains(need.thing))
                << engine::NameOf(need.thing) << " is not to be made near the start";
        }
        for (const TaskParam& task : SqliteUtil::ListMyTasks(GetParam())) {
            EXPECT_TRUE(task.taskType == TaskType::BuildSomeThing ? builds.contains(task.bt) : items.contains(task.wp));
        }
        return items;
    }

    void ExpectSoundLines() const {
        std::set<std::tuple<float, float, float>> places;
        for (const Line& line : lines) {
            const std::string where = fmt::format("{} at {}, {}", line.name, line.at.x, line.at.z);
            const bool isBird = PlaceConstants::birdBirth.contains(line.kind);
            EXPECT_TRUE(isBird || places.emplace(line.kind, line.at.x, line.at.z).second) << "twice: " << where;
            EXPECT_TRUE(!isBird || place->ListBirdPoints().contains(line.scale)) << "no path: " << where;
            EXPECT_TRUE(!PlaceConstants::flushMap.contains(line.kind) || CanReach(line.at))
                << "out of reach: " << where;
            EXPECT_TRUE(!PlaceConstants::nituThings.contains(line.kind) || line.scale == std::round(line.scale))
                << where;
            EXPECT_TRUE(line.name != "FishHome" || IsWet(line.at)) << "dry: " << where;
            EXPECT_TRUE(line.name != "GoOutObj" || !CanReach(line.at)) << "inside the walls: " << where;
        }
    }

    void ExpectQuestPlaces(const std::set<Wuping>& items) const {
        for (const QuestCount& quest : kQuestCounts) {
            if (quest.level != GetParam()) continue;
            EXPECT_EQ(std::ranges::count(lines, quest.name, &Line::name), quest.count) << quest.name;
        }
        for (const auto& [level, name] : kQuestReaches) {
            if (level != GetParam()) continue;
            const auto found = Named(name);
            EXPECT_EQ(found.size(), 1) << name;
            for (const Line* line : found) EXPECT_TRUE(CanWalkInto(*line)) << name;
        }
        for (const QuestNeed& need : kQuestNeeds) {
            EXPECT_TRUE(need.level != GetParam() || items.contains(need.item)) << engine::NameOf(need.item);
        }
        for (const StoneCircle& circle : kStoneCircles) {
            for (const Line& line : lines) {
                if (line.name == circle.name) ExpectStoneCircle(circle, *line.object, items);
            }
        }
        if (GetParam() == kFerryLevel) {
            const bool dryBank = std::ranges::any_of(walkable, [](auto cell) {
                const Vec3 at = PointOf(cell);
                return kFerryLeftBank.Contains(at) && !IsWet(at);
            });
            EXPECT_TRUE(dryBank) << "the ferry's left bank has no dry ground";
            for (const Line& line : lines) {
                if (line.name == "GaoshanBigTurtle") ExpectFerry(*line.object);
            }
        }
    }

    /// The big turtle waits in the water at each bank, and her rider steps off onto dry ground there.
    void ExpectFerry(const engine::Object& ferry) const {
        for (const auto& [turtle, rider, left] : {std::tuple("TurtleLeftPoint", "PeopleLeftPoint", true),
                                                  {"TurtleRightPoint", "PeopleRightPoint", false}}) {
            const Vec3 waits = ferry.Find(turtle)->Position(), stepsOff = ferry.Find(rider)->Position();
            EXPECT_TRUE(IsWet(waits)) << turtle;
            EXPECT_TRUE(CanReach(stepsOff) && !IsWet(stepsOff) && !IsBlocked(stepsOff)) << rider;
            EXPECT_EQ(kFerryLeftBank.Contains(stepsOff), left) << rider;
        }
    }

    void ExpectStoneCircle(const StoneCircle& circle, const engine::Object& object,
                           const std::set<Wuping>& items) const {
        std::vector<int> due;
        for (const auto& stone : object.GetAllInChildren<HideTaskStoneThing>()) {
            due.push_back(stone->minEnd);
            EXPECT_TRUE(items.contains(stone->needThing))
                << circle.name << " asks for " << engine::NameOf(stone->needThing);
            EXPECT_GT(stone->needNum, 0);
        }
        std::ranges::sort(due);
        std::vector<int> wanted(circle.lastStone - circle.firstStone + 1);
        std::iota(wanted.begin(), wanted.end(), circle.firstStone);
        EXPECT_EQ(due, wanted) << circle.name;
        // A camp fire is built on its sign, and its stones are laid on its marks.
        const Vec3 fire = object.Find("FireTarget")->Position();
        EXPECT_TRUE(CanReach(fire) &&
                    !Touches(fire, kFireRadius, [](const engine::Collider& it) { return it.Blocks(); }))
            << circle.name << ": no room for a fire on its sign";
        for (const auto& child : object.Children()) {
            if (child->name.Text().starts_with("StoneTarget")) EXPECT_TRUE(CanReach(child->Position())) << child->name;
        }
    }

    void ExpectBirdLimits() const {
        const auto limits = std::ranges::find(kBirdLimits, GetParam(), &BirdLimits::level);
        if (limits == std::end(kBirdLimits)) return;
        const auto& paths = place->ListBirdPoints();
        EXPECT_EQ(paths.size(), limits->paths);
        std::set<float> heights;
        for (const auto& [number, path] : paths) {
            for (size_t i = 0; i < path.size(); ++i) {
                const Vec3 seat = path[i];
                heights.insert(seat.y);
                EXPECT_TRUE(seat.x >= limits->minX && seat.x <= limits->maxX && seat.z >= limits->minZ &&
                            seat.z <= limits->maxZ)
                    << "path " << number << " strays to " << seat.x << ", " << seat.z;
                if (i > 0) {
                    const Vec3 hop = seat - path[i - 1];
                    EXPECT_LE(std::hypot(hop.x, hop.z), limits->longestHop) << "path " << number;
                }
            }
        }
        EXPECT_EQ(heights, std::set<float>(limits->heights));
    }

    void ExpectPerchedParts() const {
        for (const PerchedPart& perched : kPerchedParts) {
            if (perched.level != GetParam()) continue;
            const auto objects = Named(perched.name);
            EXPECT_FALSE(objects.empty()) << perched.name;
            for (const Line* line : objects) {
                const Vec3 point = line->object->Find(perched.part)->Position();
                const bool sat = std::ranges::any_of(place->ListBirdPoints(), [&](const auto& path) {
                    return std::ranges::any_of(
                        path.second, [&](Vec3 seat) { return engine::Distance(seat, point) <= perched.within; });
                });
                EXPECT_TRUE(sat) << "no bird sits at the " << perched.part << " of " << perched.name;
                EXPECT_GT(engine::Distance(line->at, perched.awayFrom), perched.farther) << perched.name;
            }
        }
    }

    /// Near the start and the quest places, nothing stands with its foot on the picture of what stands before it, as
    /// a plant that seems to grow out of a bare tree's trunk does.
    void ExpectNothingLaidIntoAnother() {
        constexpr float kAround = 8, kOpaque = 128;
        std::vector<Vec3> places{place->GetPeoplePos()};
        for (const auto table :
             {std::span<const FixedPoint>(kFixedPoints), std::span<const FixedPoint>(kQuestPlaces)}) {
            for (const FixedPoint& point : table) {
                if (point.level == GetParam()) places.push_back(point.at);
            }
        }
        const auto standing = [](const Line& line) {
            std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
            if (!line.object || !line.object->IsActive()) return sprites;
            for (const auto& sprite : line.object->GetAllInChildren<engine::SpriteRenderer>()) {
                if (sprite->layer == engine::SortingLayer::Default && !sprite->flat && sprite->sprite) {
                    sprites.push_back(sprite);
                }
            }
            return sprites;
        };
        std::vector<const Line*> near;
        for (const Line& line : lines) {
            const bool isNear = std::ranges::any_of(
                places, [&](Vec3 at) { return engine::Distance(OnGround(line.at), OnGround(at)) < kAround; });
            if (isNear && !standing(line).empty()) near.push_back(&line);
        }
        const engine::View view;
        for (const Line* behind : near) {
            const engine::Vec2 foot = view.Flatten(behind->at);
            for (const Line* before : near) {
                // A bird sits in its tree, and a wall or a clump goes on in the next of its kind.
                if (before->at.z >= behind->at.z || before->kind == behind->kind ||
                    PlaceConstants::birdBirth.contains(before->kind) ||
                    PlaceConstants::birdBirth.contains(behind->kind)) {
                    continue;
                }
                for (const auto& sprite : standing(*before)) {
                    const engine::Rect area = sprite->Area();
                    if (!area.Contains(foot)) continue;
                    engine::Vec2 share = (foot - area.min) / area.Size();
                    if (sprite->Owner().Axes()[0].x < 0) share.x = 1 - share.x;
                    const engine::Bitmap& picture = PictureOf(sprite->sprite);
                    const glm::ivec2 pixel = glm::min(glm::ivec2(share * engine::Vec2(picture.width, picture.height)),
                                                      glm::ivec2(picture.width, picture.height) - 1);
                    EXPECT_LT(picture.At(pixel.x, picture.height - 1 - pixel.y).a, kOpaque) << fmt::format(
                        "{} at {:.2f}, {:.2f} stands in the picture of {} at {:.2f}, {:.2f}", behind->name,
                        behind->at.x, behind->at.z, before->name, before->at.x, before->at.z);
                    break;
                }
            }
        }
    }

    const engine::Bitmap& PictureOf(const engine::Sprite& sprite) {
        constexpr float kPixelsPerUnit = 0.2f;
        auto [at, isNew] = pictures.try_emplace(sprite.Data());
        if (isNew) at->second = sprite.Data()->Rasterise(kPixelsPerUnit);
        return at->second;
    }

    bool Stands(Vec3 at, const std::function<bool(const Line&)>& matches, float within = 1) const {
        return std::ranges::any_of(lines, [&](const Line& line) {
            return matches(line) && engine::Distance(line.at, at) < within && CanReach(at);
        });
    }

    void ExpectFixedPoints() const {
        for (const auto table :
             {std::span<const FixedPoint>(kFixedPoints), std::span<const FixedPoint>(kQuestPlaces)}) {
            for (const FixedPoint& point : table) {
                const auto isIt = [&](const Line& line) { return line.name == point.name; };
                EXPECT_TRUE(point.level != GetParam() || Stands(point.at, isIt, point.within)) << point.name;
            }
        }
        for (const OpenSpot& spot : kOpenSpots) {
            if (spot.level != GetParam()) continue;
            for (const Vec3 at : {spot.at, spot.at + Vec3(spot.radius, 0, 0), spot.at - Vec3(spot.radius, 0, 0),
                                  spot.at + Vec3(0, 0, spot.radius), spot.at - Vec3(0, 0, spot.radius)}) {
                EXPECT_TRUE(CanReach(at) && !IsBlocked(at) && !IsWet(at))
                    << spot.what << " at " << at.x << ", " << at.z;
            }
        }
        for (const FishingSpot& spot : kFishingSpots) {
            if (spot.level != GetParam()) continue;
            for (const Vec3 at : {spot.at, spot.at + Vec3(spot.radius, 0, 0), spot.at - Vec3(spot.radius, 0, 0),
                                  spot.at + Vec3(0, 0, spot.radius), spot.at - Vec3(0, 0, spot.radius)}) {
                EXPECT_TRUE(CanReach(at) && !IsBlocked(at) && IsWet(at)) << "fishing water at " << at.x << ", " << at.z;
            }
        }
        for (const QuestWater& water : kQuestWaters) {
            if (water.level != GetParam()) continue;
            const auto& zones = place->ListTrapZone().at(water.trap);
            const bool found = std::ranges::any_of(walkable, [&](auto cell) {
                const Vec3 at = PointOf(cell);
                return engine::Distance(at, water.at) < water.within && IsWet(at) && !InAnyZone(zones, at);
            });
            EXPECT_TRUE(found) << "no water outside the zones of " << engine::NameOf(water.trap) << " near "
                               << water.at.x << ", " << water.at.z;
        }
        for (const CoveringTrigger& cover : kCoveringTriggers) {
            if (cover.level != GetParam()) continue;
            const auto objects = Named(cover.name);
            EXPECT_FALSE(objects.empty()) << cover.name;
            for (const Line* line : objects) {
                const engine::Ref<engine::Object> part =
                    cover.part.empty() ? line->object : line->object->Find(cover.part);
                // A part that rises only when its quest calls it is stood up for the look.
                if (part) part->SetActive(true);
                const auto near = engine::Physics::OverlapSphere({cover.at.x, 0.4f, cover.at.z}, 0.01f);
                const bool covers = part && std::ranges::any_of(near, [&](const auto& collider) {
                                        return collider->IsTrigger() && &collider->Owner() == &*part;
                                    });
                EXPECT_TRUE(covers) << cover.part << " of " << cover.name << " misses " << cover.at.x << ", "
                                    << cover.at.z;
            }
        }
        // Where the wife runs to hide with the son.
        for (const Vec3 at : place->ListFamilyHidePoints()) {
            EXPECT_TRUE(CanReach(at) && !IsBlocked(at) && !IsWet(at)) << "hide point " << at.x << ", " << at.z;
        }
        for (const NearPoint& point : kNearPoints) {
            const auto isNear = [&](const Line& line) {
                return line.name == point.name && engine::Distance(line.at, point.at) < point.within &&
                       CanReach(line.at);
            };
            EXPECT_TRUE(point.level != GetParam() || std::ranges::any_of(lines, isNear)) << point.name;
        }
        for (const WetPlace& place : kWetPlaces) {
            if (place.level != GetParam()) continue;
            const auto wet = std::ranges::count_if(lines, [&](const Line& line) {
                return line.name == place.name && IsWet(line.at) && CanReach(line.at);
            });
            EXPECT_GE(wet, place.atLeast) << place.name;
        }
        for (const FixedPart& fixed : kFixedParts) {
            if (fixed.level != GetParam()) continue;
            const auto isIt = [&](const Line& line) { return line.name == fixed.name; };
            EXPECT_TRUE(std::ranges::any_of(lines, isIt)) << fixed.name;
            for (const Line& line : lines | std::views::filter(isIt)) {
                const Vec3 part = line.object->Find(fixed.part)->Position();
                EXPECT_LT(engine::Distance(part - line.object->Find(fixed.from)->Position(), fixed.offset), 0.01f)
                    << fixed.part;
                EXPECT_TRUE(!IsBlocked(part) && !IsWet(part) && CanReach(part)) << fixed.part << " of " << fixed.name;
            }
        }
        for (const BlastReach& blast : kBlastReaches) {
            if (blast.level != GetParam()) continue;
            std::vector<Vec3> centres{blast.at};
            if (!blast.from.empty()) {
                centres.clear();
                for (const Line* from : Named(blast.from)) centres.push_back(from->at);
                EXPECT_FALSE(centres.empty()) << blast.from;
            }
            for (const Vec3 at : centres) {
                EXPECT_EQ(Reaches(at, blast.name), blast.reached) << blast.name << " from " << at.x << ", " << at.z;
            }
        }
        // A trap held to small squares catches the animal of the home that stands in the middle of each.
        const auto& trapZones = place->ListTrapZone();
        if (trapZones.contains(BuildThing::YeziTrap)) {
            const auto isHome = [](const Line& line) { return line.name == "YezixieHome"; };
            for (const Zone& zone : trapZones.at(BuildThing::YeziTrap)) {
                EXPECT_TRUE(Stands({(zone.minX + zone.maxX) / 2, 0, (zone.minZ + zone.maxZ) / 2}, isHome)) << zone.minX;
            }
        }
        for (const auto& [animal, zones] : place->ListAnimalZone()) {
            const auto isHome = [animal](const Line& line) {
                return kPrey.contains(line.name) && kPrey.find(line.name)->second == animal;
            };
            // An animal that lives without a home, such as the seabird that only traps catch, needs ground to stand on.
            if (!std::ranges::any_of(kPrey, [animal](const auto& prey) { return prey.second == animal; })) {
                EXPECT_TRUE(CanReach(zones)) << engine::NameOf(animal);
                continue;
            }
            for (const Zone& zone : zones) {
                EXPECT_TRUE(Stands({(zone.minX + zone.maxX) / 2, 0, (zone.minZ + zone.maxZ) / 2}, isHome)) << zone.minX;
            }
        }
    }

    /// Whether a big blast at the place touches a collider of such an object, as it would find it.
    bool Reaches(Vec3 at, std::string_view name) const {
        const auto near = engine::Physics::OverlapSphere(at, kBigBlastRadius);
        return std::ranges::any_of(near, [&](const auto& collider) {
            const auto hit = collider->Owner().template GetInParents<BaseStayHurtWupi>();
            return collider->HasTag(Tags::HurtGrass) && hit &&
                   std::ranges::any_of(Named(name), [&](const Line* line) { return &hit->Owner() == &*line->object; });
        });
    }

    /// The houses are crossed one after another. With those before a house passed and the house open on its day, the
    /// way leads into it and no further; once it is passed, on to the next entrance; and its barrier alone, where it
    /// has one, leads past it too. Taurus and Leo have no way round.
    void ExpectTheHousesInTurn() const {
        struct Gates {
            const Line *entrance, *exit, *barrier;
        };
        std::vector<Gates> houses;
        for (const auto& [home, barrier] : kZodiacHouses) {
            const auto entrances = Named(fmt::format("Gong{}Start", home));
            const auto exits = Named(fmt::format("Gong{}End", home));
            const auto barriers = Named(barrier);
            ASSERT_EQ(entrances.size(), 1) << home;
            ASSERT_EQ(exits.size(), 1) << home;
            ASSERT_EQ(barriers.size(), barrier.empty() ? 0 : 1) << home;
            houses.push_back({entrances.front(), exits.front(), barrier.empty() ? nullptr : barriers.front()});
        }
        const auto before = [&](size_t i) {
            return i < houses.size() ? houses[i].entrance->at - Vec3(0, 0, 2) : kGoddessCourt;
        };
        const auto inside = [&](size_t i) { return houses[i].entrance->at + Vec3(0, 0, 2.4f); };
        // Only the ground by a gate or barrier changes between the walks; the rest is looked at once.
        std::vector<Vec3> doors;
        for (const Gates& house : houses) {
            for (const Line* door : {house.entrance, house.exit, house.barrier}) {
                if (door) doors.push_back(door->at);
            }
        }
        const auto [left, bottom] = CellOf({kZodiacGround.minX, 0, kZodiacGround.minZ});
        const auto [right, top] = CellOf({kZodiacGround.maxX, 0, kZodiacGround.maxZ});
        const int width = right - left + 1;
        const auto indexOf = [&](int x, int z) { return (z - bottom) * width + (x - left); };
        enum Ground : char { Unknown, Open, Closed, ByADoor };
        std::vector<Ground> ground(static_cast<size_t>(width * (top - bottom + 1)), Unknown);
        const auto blocked = [&](int x, int z) {
            Ground& known = ground[indexOf(x, z)];
            if (known == Unknown) {
                const Vec3 at = PointOf({x, z});
                const bool byADoor =
                    std::ranges::any_of(doors, [&](Vec3 door) { return engine::Distance(at, door) < 4; });
                known = byADoor ? ByADoor : IsBlocked(at) ? Closed : Open;
            }
            return known == ByADoor ? IsBlocked(PointOf({x, z})) : known == Closed;
        };
        // The cells reached from before the first house without leaving the ground of the houses, nor, if it is
        // given, stepping into a trigger.
        const auto walk = [&](const engine::SphereCollider* shut = nullptr) {
            const auto stepsInto = [&](int x, int z) {
                if (!shut) return false;
                const Vec3 centre = shut->Owner().Position() + shut->Center();
                return std::hypot(x * kCell - centre.x, z * kCell - centre.z) < shut->Radius() + kPlayerRadius;
            };
            std::vector<bool> reached(ground.size());
            std::deque<std::pair<int, int>> open{CellOf(before(0))};
            reached[indexOf(open.front().first, open.front().second)] = true;
            for (; !open.empty(); open.pop_front()) {
                const auto [x, z] = open.front();
                for (const auto& [nx, nz] : {std::pair(x + 1, z), {x - 1, z}, {x, z + 1}, {x, z - 1}}) {
                    if (nx < left || nx > right || nz < bottom || nz > top || reached[indexOf(nx, nz)] ||
                        blocked(nx, nz) || stepsInto(nx, nz))
                        continue;
                    reached[indexOf(nx, nz)] = true;
                    open.emplace_back(nx, nz);
                }
            }
            return reached;
        };
        // Houses before `passed` are passed; `open` is open today; a barrier of its own may be taken away.
        const auto reached = [&](size_t passed, size_t open, const Line* gone) {
            for (size_t i = 0; i < houses.size(); ++i) {
                houses[i].entrance->object->Find("Stones")->SetActive(i >= passed && i != open);
                houses[i].exit->object->Find("Stones")->SetActive(i >= passed);
                if (houses[i].barrier) houses[i].barrier->object->SetActive(i >= passed && houses[i].barrier != gone);
            }
            return walk();
        };
        const auto has = [&](const std::vector<bool>& cells, Vec3 at) {
            const auto [x, z] = CellOf(at);
            return x >= left && x <= right && z >= bottom && z <= top && cells[indexOf(x, z)];
        };
        const auto hasAny = [&](const std::vector<bool>& cells, std::string_view name) {
            return std::ranges::any_of(Named(name), [&](const Line* line) { return has(cells, line->at); });
        };
        for (size_t i = 0; i < houses.size(); ++i) {
            const std::string_view home = kZodiacHouses[i].home;
            const auto onItsDay = reached(i, i, nullptr);
            EXPECT_TRUE(has(onItsDay, before(i)) && has(onItsDay, inside(i))) << home << " cannot be entered";
            EXPECT_FALSE(has(onItsDay, before(i + 1))) << "the way leads past " << home;
            const auto shut = reached(i, houses.size(), nullptr);
            EXPECT_FALSE(has(shut, inside(i))) << home << " is open on another day";
            const auto passed = reached(i + 1, houses.size(), nullptr);
            EXPECT_TRUE(has(passed, before(i + 1))) << "the way ends after " << home;
            if (houses[i].barrier) {
                EXPECT_TRUE(has(reached(i, houses.size(), houses[i].barrier), before(i + 1)))
                    << "the shortcut past " << home << " leads nowhere";
            }
            for (const CrossedTrial& crossed : kCrossedTrials) {
                if (crossed.house != i) continue;
                const auto trials = Named(crossed.trial);
                ASSERT_EQ(trials.size(), 1) << crossed.trial;
                const auto& trigger = *trials.front()->object->Get<engine::SphereCollider>();
                reached(i, i, nullptr);
                const auto around = walk(&trigger);
                EXPECT_TRUE(hasAny(onItsDay, crossed.lure)) << "no " << crossed.lure << " in " << home;
                EXPECT_TRUE(hasAny(around, crossed.lure)) << crossed.lure << " lies past " << crossed.trial;
                EXPECT_TRUE(hasAny(onItsDay, crossed.past)) << crossed.past << " cannot be reached";
                EXPECT_FALSE(hasAny(around, crossed.past))
                    << "the way to " << crossed.past << " goes round " << crossed.trial;
            }
        }
        reached(houses.size(), houses.size(), nullptr);
    }

    std::vector<const Line*> Named(std::string_view name) const {
        std::vector<const Line*> named;
        for (const Line& line : lines) {
            if (line.name == name) named.push_back(&line);
        }
        return named;
    }

    /// Each point of a dry pool lies free for a stone to be put on, and enough sign stones lie where a player finds
    /// and carries them.
    void ExpectSignStonesForEachPool() const {
        for (const Line* pool : Named("FeiZhoushuitang")) {
            for (int i = 1; i <= kSignPoints; ++i) {
                const Vec3 point = pool->object->Find(fmt::format("Point{}", i))->Position();
                EXPECT_TRUE(CanReach(point) && !IsBlocked(point)) << "point " << i;
            }
            const auto stones = Named("WaterSignFloorStone");
            EXPECT_GE(std::ranges::count_if(stones, [&](const Line* stone) { return CanReach(stone->at); }),
                      kSignPoints);
        }
    }

    /// The player can follow the freed pangolin all the way, and its hidden place lies beyond where it vanishes.
    void ExpectThePangolinsWay() const {
        const Vec3 lastDash = glm::normalize(Vec3(-2.2f, 0, -1)) * kLastDashLength;
        for (const Line* rock : Named("ChuanSanjiaVelunder")) {
            const Vec3 turn = rock->at + kFirstDash;
            for (float along = 0; along <= 1; along += 0.02f) {
                const Vec3 at = turn + lastDash * along;
                EXPECT_TRUE(CanReach(at)) << "the pangolin runs out of reach at " << at.x << ", " << at.z;
            }
            const auto hidden = Named("ChuanSanjiaFindThing");
            ASSERT_EQ(hidden.size(), 1);
            const Vec3 apart = hidden.front()->at - rock->at;
            EXPECT_TRUE(std::abs(apart.x) > kOutOfStreaming || std::abs(apart.z) > kOutOfStreaming);
            EXPECT_GT(glm::dot(hidden.front()->at - (turn + lastDash), lastDash), 0)
                << "the hidden place is not beyond";
        }
    }

    /// The rock face's door lets the player into the Medusa's court, the Medusa's wall into the illusion's, and only
    /// the illusion's back trigger, which sends him back until the stone is broken, onto the peach tree: there is no
    /// way round any of them.
    void ExpectTheGardenInTurn() const {
        const auto one = [&](std::string_view name) {
            const auto found = Named(name);
            EXPECT_EQ(found.size(), 1) << name;
            return found.empty() ? nullptr : found.front();
        };
        const Line *face = one("BociwanaCsjMiguanStoneWupi"), *medusa = one("BociwanaMeidushaStoneWupi");
        const Line *illusion = one("BociwanaHuanjingWupi"), *peach = one("BociwanaTaoshu");
        ASSERT_TRUE(face && medusa && illusion && peach);
        const engine::Ref<engine::Object> door = face->object->Find("Look/closed"), wall = medusa->object->Find("Wall");
        const engine::Ref<engine::Object> back = illusion->object->Find("Back");
        const Vec3 illusionCourt = illusion->object->Find("Broken")->Position();
        const float backReach = back->Get<engine::SphereCollider>()->Radius() + kPlayerRadius;
        const auto [left, bottom] = CellOf({kGardenGround.minX, 0, kGardenGround.minZ});
        const auto [right, top] = CellOf({kGardenGround.maxX, 0, kGardenGround.maxZ});

        struct Stage {
            const char* what;
            bool doorOpen, wallOpen, stoneBroken;
            bool medusaCourt, illusionCourt, peachTree;
        };
        for (const Stage& stage : {Stage{"shut", false, false, false, false, false, false},
                                   Stage{"door open", true, false, false, true, false, false},
                                   Stage{"Medusa broken", true, true, false, true, true, false},
                                   Stage{"illusion broken", true, true, true, true, true, true}}) {
            door->SetActive(!stage.doorOpen);
            wall->SetActive(!stage.wallOpen);
            const auto blocked = [&](std::pair<int, int> cell) {
                const Vec3 at = PointOf(cell);
                const bool sentBack =
                    !stage.stoneBroken && engine::Distance(at, OnGround(back->Position())) < backReach;
                return sentBack || IsBlocked(at);
            };
            std::set<std::pair<int, int>> reached, seen{CellOf(kBeforeTheGarden)};
            for (std::deque open(seen.begin(), seen.end()); !open.empty(); open.pop_front()) {
                const auto cell = open.front();
                if (cell.first < left || cell.first > right || cell.second < bottom || cell.second > top) continue;
                if (blocked(cell)) continue;
                reached.insert(cell);
                for (const auto& next : {std::pair(cell.first + 1, cell.second),
                                         {cell.first - 1, cell.second},
                                         {cell.first, cell.second + 1},
                                         {cell.first, cell.second - 1}}) {
                    if (seen.insert(next).second) open.push_back(next);
                }
            }
            const auto reaches = [&](Vec3 at) {
                const auto [x, z] = CellOf(at);
                for (int dx = -2; dx <= 2; ++dx) {
                    for (int dz = -2; dz <= 2; ++dz) {
                        if (reached.contains({x + dx, z + dz})) return true;
                    }
                }
                return false;
            };
            EXPECT_EQ(reaches(kMedusaCourt), stage.medusaCourt) << stage.what;
            EXPECT_EQ(reaches(illusionCourt), stage.illusionCourt) << stage.what;
            EXPECT_EQ(reaches(peach->at), stage.peachTree) << stage.what;
        }
        door->SetActive(false);
        wall->SetActive(false);
    }

    static Vec3 OnGround(Vec3 at) { return {at.x, 0, at.z}; }

    TempFolder data;
    Application game{{.dataFolder = data.Path(), .firstScene = "GamePlayNew"}};
    std::unique_ptr<BasePlace> place = PlaceUtil::LoadPlaceData(GetParam());
    std::vector<Line> lines;
    std::set<std::pair<int, int>> walkable;
    std::map<const void*, engine::Bitmap> pictures;
};

TEST_P(ShippedMap, IsClosedAndHasAllThatItsLevelAsksFor) {
    EXPECT_FALSE(IsBlocked(place->GetPeoplePos()) || IsWet(place->GetPeoplePos()));
    ExpectSoundLines();
    ExpectQuestPlaces(ExpectEverythingCanBeHad());
    ExpectFixedPoints();
    ExpectSignStonesForEachPool();
    ExpectThePangolinsWay();
    ExpectBirdLimits();
    ExpectPerchedParts();
    ExpectNothingLaidIntoAnother();
    if (GetParam() == kZodiacLevel) ExpectTheHousesInTurn();
    if (GetParam() == kGardenLevel) ExpectTheGardenInTurn();
    EXPECT_EQ(engine::Errors::Count(), 0) << engine::Errors::Last();
}

INSTANTIATE_TEST_SUITE_P(Level, ShippedMap, testing::ValuesIn(ShippedLevels()), testing::PrintToStringParamName());

TEST(MapBuilder, TheShippedMapsAreWhatTheirDescriptionsGive) {
    engine::AssetFiles::SetExtraFolders({"tools/maps/levels"});
    for (const auto& [description, level] : {
             std::pair("Jungle", 1),
             {"Africa", 2},
             {"Island", 3},
             {"Swamp", 4},
             {"Mountains", 5},
             {"Nightmare", 6},
             {"Palau", 7},
             {"Norway", 8},
             {"Gobi", 9},
             {"Family", 10},
             {"Botswana", 11},
             {"Ghostdom", 12},
         }) {
        const MapBuilder map(engine::Node::Load(description));
        EXPECT_TRUE(map.PlacementText() == engine::AssetFiles::Read(fmt::format("GameData/GameDataPlace{}", level)))
            << description;
        EXPECT_TRUE(map.BirdPathText() == engine::AssetFiles::Read(fmt::format("GameData/BirdPathsPlace{}", level)))
            << description;
    }
}

// A home that `from` puts in a grove at the corner of the birds' rectangle: rounding cuts that corner off, so the rule
// allows none of the grove's trees and the builder says which home it is; with points beside the corner the grove is
// inside and a path starts from it.
TEST(MapBuilder, AHomeInACornerThatRoundingCutsOffIsNamed) {
    constexpr std::string_view kDescription = R"(
level: 12
seed: 1
regions:
  land: [{{polygon: [[-60, -60], [60, -60], [60, 60], [-60, 60]]}}]
  grove: [[36, 36, 3.5]]
  birdland: [{{polygon: {}}}]
rules:
  - {{put: GhostdomGreyTree, density: 60, scale: 1, room: 1, in: {{grove: 0}}}}
  - put: GuofuHome
    in: {{birdland: 0.5}}
    birds: {{paths: 3, heights: [4, 5], hops: [1, 12], from: [[36, 36]], perches: [{{on: GhostdomGreyTree, height: 4.2}}]}}
)";
    const auto Describe = [&](std::string_view birdland) {
        return engine::Node::Parse(fmt::format(kDescription, birdland), "birds.yaml");
    };
    try {
        MapBuilder map(Describe("[[-40, -40], [40, -40], [40, 40], [-40, 40]]"));
        ADD_FAILURE() << "the cut-off corner gave paths";
    } catch (const engine::AssetError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("birds.yaml:12: the home at (36, 36) has 0 perches"));
    }

    const MapBuilder map(Describe("[[-40, -40], [40, -40], [40, 39.5], [40, 40], [39.5, 40], [-40, 40]]"));
    const auto home = std::ranges::find(map.Objects(), 3.f, &Placed::scale);
    ASSERT_NE(home, map.Objects().end());
    EXPECT_EQ(home->at, Point(36, 36));
    EXPECT_THAT(map.BirdPathText(), testing::StartsWith("3,3"));
}

// A clear takes away what the rules before it put of its kinds where it allows and leaves their lines empty: every
// other line is what the description gives without it, so no tag moves. One that finds nothing to take is named.
TEST(MapBuilder, AClearEmptiesItsLinesAndMovesNoOtherTag) {
    constexpr std::string_view kDescription = R"(
level: 1
seed: 3
regions:
  land: [{{polygon: [[-30, -30], [30, -30], [30, 30], [-30, 30]]}}]
  patch: [[0, 0, 8]]
rules:
  - {{put: [FireWood, FireGrass], count: 60, room: 0.6, in: {{land: 0}}}}
  - {{put: FloorTree1, count: 10, room: 1, in: {{land: 0}}}}
{}
)";
    constexpr float kFireWood = 53;
    const auto build = [&](std::string_view clear) {
        return MapBuilder(engine::Node::Parse(fmt::format(kDescription, clear), "clear.yaml"));
    };
    const MapBuilder plain = build(""), cleared = build("  - {clear: FireWood, in: {patch: 0}}");
    const std::vector<std::string_view> lines = engine::Split(cleared.PlacementText(), "\n");
    ASSERT_EQ(cleared.Objects().size(), plain.Objects().size());
    int taken = 0;
    for (size_t i = 0; i < plain.Objects().size(); ++i) {
        const Placed& before = plain.Objects()[i];
        const Placed& after = cleared.Objects()[i];
        EXPECT_TRUE(after.kind == before.kind && after.scale == before.scale && after.at == before.at) << "line " << i;
        const bool inPatch = before.kind == kFireWood && glm::length(before.at) <= 8;
        EXPECT_EQ(after.cleared, inPatch) << "line " << i;
        EXPECT_EQ(lines[i].empty(), inPatch) << "line " << i;
        taken += inPatch;
    }
    EXPECT_GT(taken, 0);

    try {
        build("  - {clear: [Shiban, Tengtiao], in: {patch: 0}}");
        ADD_FAILURE() << "a clear of nothing passed";
    } catch (const engine::AssetError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("clear.yaml:10: clears nothing"));
    }
}

// The Nightmare's twelve houses as its description lays them out: each on the kept ground, apart from the others,
// holding its trial, with the goat's spot in Aries and the Gemini return point in Gemini; each trial whose look
// follows the stage lies more than 45 along x or z from the next, so that the next one streams out first.
TEST(MapBuilder, TheNightmaresHousesKeepTheirTrialsApart) {
    engine::AssetFiles::SetExtraFolders({"tools/maps/levels"});
    const engine::Node description = engine::Node::Load("Nightmare");
    const engine::Node& regions = description["regions"];
    std::vector<Shape> houses, trials;
    for (const engine::Node& house : regions["zodiac"].AsList()) houses.push_back(Shape::Read(house));
    for (const engine::Node& trial : regions["zodiacTrials"].AsList()) trials.push_back(Shape::Read(trial));
    const Shape kept = Shape::Read(regions["houses"].AsList().front());
    ASSERT_EQ(houses.size(), 12u);
    ASSERT_EQ(trials.size(), 12u);
    for (size_t i = 0; i < houses.size(); ++i) {
        for (Point corner : houses[i].points) EXPECT_LE(kept.DistanceTo(corner), 0) << "house " << i;
        EXPECT_LT(houses[i].DistanceTo(trials[i].points.front()), -trials[i].radius) << "house " << i;
        for (size_t j = 0; j < i; ++j)
            for (Point corner : houses[j].points) EXPECT_GT(houses[i].DistanceTo(corner), 3) << i << " and " << j;
        if (i == 0) continue;
        const Point step = glm::abs(trials[i].points.front() - trials[i - 1].points.front());
        EXPECT_GT(std::max(step.x, step.y), 45) << "trials " << i - 1 << " and " << i;
    }
    EXPECT_LT(houses[0].DistanceTo({-32.62f, 30.58f}), -5) << "the goat's spot";
    EXPECT_LT(houses[2].DistanceTo({-35.86f, 46.88f}), -1) << "the Gemini return point";
}

// Pisces' roses stand free of bamboo and grass up to the house's walls, and the Aquarius ice of grass: what the rules
// put there before is taken away, and every other line of the map is what it was without the clears, under the same
// tag.
TEST(MapBuilder, TheNightmaresClearsTakeOnlyWhatStoodAmongTheRosesAndOnTheIce) {
    engine::AssetFiles::SetExtraFolders({"tools/maps/levels"});
    const engine::Node description = engine::Node::Load("Nightmare");
    engine::Node withoutClears = description;
    for (engine::Node& item : withoutClears.items) {
        if (item.key == "rules") std::erase_if(item.items, [](const engine::Node& rule) { return rule.Find("clear"); });
    }
    const MapBuilder shipped(description), before(withoutClears);
    const Shape pisces = Shape::Read(description["regions"]["pisces"].AsList().front());
    const Shape ice = Shape::Read(description["regions"]["aquariusIce"].AsList().front());
    std::set<float> grass, bamboo{KindNamed(engine::Node::Parse("ZuziTree", "kinds.yaml"))};
    for (const char* name : {"DreamGrassGroup", "Grass1Group1", "Grass1Group2", "FireGrass", "FireGrassNew"})
        grass.insert(KindNamed(engine::Node::Parse(name, "kinds.yaml")));

    ASSERT_EQ(shipped.Objects().size(), before.Objects().size());
    int taken = 0;
    for (size_t i = 0; i < before.Objects().size(); ++i) {
        const Placed& was = before.Objects()[i];
        const Placed& is = shipped.Objects()[i];
        ASSERT_TRUE(is.kind == was.kind && is.scale == was.scale && is.at == was.at) << "line " << i;
        const bool amongRoses =
            (grass.contains(was.kind) || bamboo.contains(was.kind)) && pisces.DistanceTo(was.at) <= 1;
        const bool onIce = grass.contains(was.kind) && ice.DistanceTo(was.at) <= 0.8f;
        EXPECT_EQ(is.cleared, amongRoses || onIce) << "line " << i << " at " << was.at.x << ", " << was.at.y;
        taken += is.cleared;
    }
    EXPECT_GT(taken, 20);
}

}  // namespace
