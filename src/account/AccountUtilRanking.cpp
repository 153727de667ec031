/*
 * Holds the point values, medal thresholds and colours of the ranking, and gathers a level's
 * counters into the form that is sent to the server. The counters themselves live in PrefsUtil,
 * and the functions here pass reads and additions on to it. The medal tables and the colours
 * belong together: the number of thresholds that a counter has reached is also the index of its
 * colour, with one colour more than there are medals for a counter that has reached none.
 */
#include "account/AccountUtil.h"
#include "persistence/PrefsUtil.h"

namespace AccountUtil {
namespace {

using enum Wuping;

// Points by kind, from 12 for SmallShakeObj down to 1; DalongxiaFresh, for example, gives 3.
constexpr std::pair<Wuping, int> kCatchPoints[] = {
    {SmallShakeObj, 12},   {XunluObj, 10},       {PigObj, 8},         {DeerObj, 8},         {YangObj, 8},
    {LingyangObj, 8},      {HeliObj, 7},         {SanwenyuObj, 5},    {SnowHuliObj, 4},     {DieMiguan, 4},
    {JiayuFresh, 4},       {JianyuFresh, 4},     {DalongxiaFresh, 3}, {TuboshuObj, 2},      {SnakeObj, 2},
    {TuziObj, 2},          {XiyiObj, 2},         {SnowTuziObj, 2},    {SeaLuyuFresh, 1},    {SongshuObj, 1},
    {YezixieFresh, 1},     {XueyuFresh, 1},      {HainiaoObj, 1},     {NianyuFresh, 1},     {NangShu, 1},
    {YeyaObj, 1},          {HuangshulangObj, 1}, {ChujiObj, 1},       {ShirenFishFresh, 1}, {LuyuFresh, 1},
    {TanglangxiaFresh, 1}, {FishMeatFresh, 1},   {StoneFishFresh, 1}, {SanjiBirdObj, 1},    {WuzeiFresh, 1},
};

// The number is the least count that earns the medal, and the rows must stay in ascending order. A
// count of 30 has reached 3, 9 and 27 but not 80: three thresholds, so the third medal and,
// through GetTheColor(3), green.
constexpr std::pair<int, Medal> kCookMedals[] = {
    {3, {"RankingUI/cookXunzhang_1", {"灶下火夫", "竈下火夫", "Level1"}}},
    {9, {"RankingUI/cookXunzhang_2", {"烧烤达人", "燒烤達人", "Level2"}}},
    {27, {"RankingUI/cookXunzhang_3", {"野味厨师", "野味廚師", "Level3"}}},
    {80, {"RankingUI/cookXunzhang_4", {"烹饪大师", "烹饪大師", "Level4"}}},
    {240, {"RankingUI/cookXunzhang_5", {"匠心大厨", "匠心大廚", "Level5"}}},
    {500, {"RankingUI/cookXunzhang_6", {"料理食神", "料理食神", "Level6"}}},
    {1500, {"RankingUI/cookXunzhang_7", {"荒野厨神", "荒野廚神", "Level7"}}},
    {3000, {"RankingUI/cookXunzhang_8", {"神之天厨", "神之天廚", "Level8"}}},
};

// Each counter has its own scale: 100 reaches five thresholds here (1, 3, 9, 27 and 80) but only
// four in the cooking table.
constexpr std::pair<int, Medal> kPlantMedals[] = {
    {1, {"RankingUI/plantXunzhang_1", {"野人播种", "野人播種", "Level1"}}},
    {3, {"RankingUI/plantXunzhang_2", {"休闲农夫", "休閑農夫", "Level2"}}},
    {9, {"RankingUI/plantXunzhang_3", {"种植达人", "種植達人", "Level3"}}},
    {27, {"RankingUI/plantXunzhang_4", {"园艺大师", "園藝大師", "Level4"}}},
    {80, {"RankingUI/plantXunzhang_5", {"悠悠富农", "悠悠富農", "Level5"}}},
    {240, {"RankingUI/plantXunzhang_6", {"果蔬大王", "果蔬大王", "Level6"}}},
    {720, {"RankingUI/plantXunzhang_7", {"农业大亨", "農業大亨", "Level7"}}},
    {2000, {"RankingUI/plantXunzhang_8", {"天选神农", "天選神農", "Level8"}}},
};

// A threshold counts as soon as it is met: 7999 still has the sixth medal, 8000 the seventh.
constexpr std::pair<int, Medal> kCatchMedals[] = {
    {5, {"RankingUI/catchXunzhang_1", {"打蛙儿", "打蛙兒", "Level1"}}},
    {20, {"RankingUI/catchXunzhang_2", {"小人射鸟", "小人射鳥", "Level2"}}},
    {80, {"RankingUI/catchXunzhang_3", {"抓捕能手", "抓捕能手", "Level3"}}},
    {320, {"RankingUI/catchXunzhang_4", {"捕鱼达人", "捕魚達人", "Level4"}}},
    {900, {"RankingUI/catchXunzhang_5", {"捕猎高手", "捕獵高手", "Level5"}}},
    {2700, {"RankingUI/catchXunzhang_6", {"狩猎专业户", "狩獵專業戶", "Level6"}}},
    {8000, {"RankingUI/catchXunzhang_7", {"荒野射神", "荒野射神", "Level7"}}},
    {20000, {"RankingUI/catchXunzhang_8", {"神之射手", "神之射手", "Level8"}}},
};

// A count of 1 already earns the first medal, and 800 the last.
constexpr std::pair<int, Medal> kHuntMedals[] = {
    {1, {"RankingUI/huntXunzhang_1", {"小试牛刀", "小試牛刀", "Level1"}}},
    {3, {"RankingUI/huntXunzhang_2", {"猎杀萌新", "獵殺萌新", "Level2"}}},
    {9, {"RankingUI/huntXunzhang_3", {"初心猎户", "初心獵戶", "Level3"}}},
    {20, {"RankingUI/huntXunzhang_4", {"野兽克星", "野獸克星", "Level4"}}},
    {40, {"RankingUI/huntXunzhang_5", {"资深猎者", "資深獵者", "Level5"}}},
    {120, {"RankingUI/huntXunzhang_6", {"怪物猎人", "怪物獵人", "Level6"}}},
    {360, {"RankingUI/huntXunzhang_7", {"兽王", "獸王", "Level7"}}},
    {800, {"RankingUI/huntXunzhang_8", {"神圣猎尊", "神聖獵尊", "Level8"}}},
};

// Indexed by the number of thresholds reached: 0 is grey for no medal yet, 8 is red for the
// highest. A table with a ninth medal would need a tenth colour here, or its last two medals would
// look the same.
constexpr engine::Color xunzhangColor[] = {
    {0.5f, 0.5f, 0.5f}, {0.73f, 0.73f, 0.73f}, {1, 1, 1},    {0, 1, 0}, {0.5f, 0.75f, 1},
    {1, 0.4f, 1},       {1, 1, 0.5f},          {1, 0.7f, 0}, {1, 0, 0},
};

}  // namespace

// A constexpr variable is private to its source file by default; the extern declarations in the
// included header give these five tables the external linkage that other files need to link to
// them.
constexpr Table<Wuping, int> rankingCatchNum{kCatchPoints};
constexpr Table<int, Medal> cookIconMap{kCookMedals};
constexpr Table<int, Medal> plantIconMap{kPlantMedals};
constexpr Table<int, Medal> catchIconMap{kCatchMedals};
constexpr Table<int, Medal> huntIconMap{kHuntMedals};

int GetRankingParam(RankingParam param, int level) {
    return PrefsUtil::GetRankingParam(param, level);
}

void AddRankingParam(RankingParam param, int level, int amount) {
    PrefsUtil::AddRankingParam(param, level, amount);
}

// The day comes from the caller, while the attack level and the counters are read from PrefsUtil
// at the time of the call. The form names no account: passed through SignedForm, it gets "uid"
// before "level" and "sign" after "gameUserId".
engine::HttpForm RankingForm(int level, int day) {
    const auto counter = [level](RankingParam param) { return std::to_string(GetRankingParam(param, level)); };
    return {{"level", std::to_string(level)},
            {"attackLevel", std::to_string(PrefsUtil::GetAnimalAttackLevel(level))},
            {"dayNum", std::to_string(day)},
            {"huntNum", counter(RankingParam::HuntRanking)},
            {"runNum", counter(RankingParam::RunRanking)},
            {"catchNum", counter(RankingParam::CatchRanking)},
            {"cookNum", counter(RankingParam::CookRanking)},
            {"plantNum", counter(RankingParam::PlantRanking)},
            {"dieNum", counter(RankingParam::DieRanking)},
            {"gameUserId", PrefsUtil::GetGameCenterUserName()}};
}

int GetHuntAnimalNum(Wuping carcass) {
    // Three carcasses count double. Every other value gives 1, even one that is no carcass, so the
    // caller must make sure that there was a kill.
    return carcass == DieBeer || carcass == DieJuxi || carcass == DieHema ? 2 : 1;
}

engine::Sprite GetXunzhangIcon(std::string_view path) {
    // The picture is looked for before it is loaded, so a wrong path ends in an empty sprite.
    return engine::Sprite::Exists(path) ? engine::Sprite::Load(path) : engine::Sprite();
}

engine::Color GetTheColor(int order) {
    const std::span colors(xunzhangColor);
    // Any order outside the array, such as -1 or 9, gives the last colour, red. std::ssize is
    // signed, which keeps the comparison with an int free of unsigned conversion.
    return order >= 0 && order < std::ssize(colors) ? colors[order] : colors.back();
}

}  // namespace AccountUtil
