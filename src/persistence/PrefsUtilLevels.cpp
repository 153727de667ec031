/*
 * Gives each level's progress, counters and player data a preference key of its own and reads and
 * writes through it. Integer values go through key families that are indexed by level and carry
 * their default, while keys that contain an enumerator or an item of clothing are formatted here.
 * The hidden quests use fixed keys, so a small table ties each of them to its level.
 * ResetLevelData works over these same definitions, mostly by deleting keys so that the getters
 * fall back to their defaults. The host-only trap counters are guarded where they are read and
 * written.
 */
#include <algorithm>

#include "core/OnlineConstants.h"
#include "core/tables/LevelTables.h"
#include "persistence/PrefsUtil.h"
#include "persistence/store/PrefKey.h"

// The keys that belong to one level.
namespace PrefsUtil {
namespace {

constexpr int kTrainingLevel = 0;
// Level 3 opens before level 2, so the second number in the text of GetAllLevelDateInfo belongs to
// level 3 and the third to level 2.
constexpr int kLevelsInOpeningOrder[] = {1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int kFirstRaidDay = 30;

constexpr IntKeys kStatus{"level_status_", kLevelLocked};
constexpr int kFirstDay = 1;  ///< Days are counted from it; a save's day below it reads as it.
constexpr IntKeys kDay{"PlayerDay_", kFirstDay};
constexpr IntKeys kPlantsStatus{"level_plants_status_"};
constexpr IntKeys kPerfect{"pefect_scene_status_"};
constexpr IntKeys kTaskTime{"time_task_"};
constexpr IntKeys kMapOpen{"ditu_status_"};
// The default of 1 means that a level with nothing stored counts as needing a backup.
// TrancuteLevelBackup relies on this.
constexpr IntKeys kCanBackup{"velunder_canbackup_level_", 1};

constexpr IntKeys kBigAnimalDay{"big_animal_day_"};
constexpr IntKeys kMiddleAnimalDay{"middle_animal_day_"};
// With nothing stored the earliest raid day reads as 30, the same bound below which
// SetAttackAnimalDay refuses to store.
constexpr IntKeys kRaidDay{"attack_animal_day_", kFirstRaidDay};
constexpr IntKeys kFishingToolCount{"fishing_tool_count_"};
// The default is -1 because 0 is already a real difficulty, so "not chosen yet" needs a value
// outside 0 to 3.
constexpr IntKeys kRaidDifficulty{"animal_attack_", -1};
constexpr IntKeys kRaidChosenDay{"animal_attack_chose_day_"};
constexpr IntKeys kTrapCooldown{"trap_danger_animal_cd_"};
constexpr IntKeys kTrapKills{"trap_die_animal_count_"};

constexpr IntKey kScorpioHooks{"dream_tianxie_gou_num"};
constexpr IntKey kHarpDays{"snow_shuqin_day_num"};
constexpr IntKey kBigStrawberries{"menggu_dacaomei_plant_num"};
constexpr TextKey kMuralMessage{"menggu_bihua_message"};
constexpr TextKey kMusicSigns{"youming_music_sign"};

/// The hidden quests' keys carry no level in their names.
constexpr std::pair<int, std::string_view> kQuestKeysByLevel[] = {
    {6, kScorpioHooks.name},    {8, kHarpDays.name},    {9, kMuralMessage.name},
    {9, kBigStrawberries.name}, {12, kMusicSigns.name},
};

// Puts the enumerator's name first and the level last, so a name N at level 3 gives "N_3". The
// name is part of the stored key: if it changes, values saved under the old one are no longer
// found. PrefsPlayerInfo and RankingParam share this format, so a name used in both would share
// one key.
template <engine::NamedEnum E>
std::string KeyOf(E value, int level) {
    return fmt::format("{}_{}", engine::NameOf(value), level);
}

// Here the level comes before the name, the reverse of KeyOf. Reading, writing and resetting must
// all build the key through this function to meet the same entry.
std::string ClothesDayKey(int level, Clothes clothes) {
    return fmt::format("clothes_day_{}_{}", level, engine::NameOf(clothes));
}

std::string ClothesDetailKey(int level, Clothes clothes) {
    return fmt::format("clothes_detail_{}_{}", level, engine::NameOf(clothes));
}

std::string FamilyKey(int level) {
    return fmt::format("velunder_family_date_{}", level);
}

}  // namespace

int GetLevelStatus(int level) {
    // The training counts as passed while it has no stored status. Once one is stored, that value
    // wins, even if it is lower.
    return level == kTrainingLevel && !kStatus[level].Exists() ? kLevelPassed : kStatus[level].Get();
}

void SetLevelStatus(int level, int status) {
    kStatus[level].Set(status);
}

int GetGameLevelDay(int level) {
    // A stored day of 0 or below reads as 1, and the stored value itself is left as it is.
    return std::max(kDay[level].Get(), kFirstDay);
}

void SetGameLevelDay(int level, int day) {
    kDay[level].Set(day);
}

int GetLevelPlantsStatus(int level) {
    return kPlantsStatus[level].Get();
}

void SetLevelPlantsStatus(int level, int status) {
    kPlantsStatus[level].Set(status);
}

int GetPefectStatus(int level) {
    return kPerfect[level].Get();
}

void SetPefectStatus(int level, int status) {
    kPerfect[level].Set(status);
}

int GetTaskTime(int level) {
    return kTaskTime[level].GetOrCreate();
}

void SetTaskTime(int time, int level) {
    kTaskTime[level].Set(time);
}

int GetDituStatus(int level) {
    return kMapOpen[level].Get();
}

void LockedDituStatus(int level) {
    // ResetLevelData leaves this key alone, so the map stays open when the level is played again
    // from the start.
    kMapOpen[level].Set(1);
}

bool LevelCanBackup(int level) {
    return kCanBackup[level].Get() > 0;
}

void SetLevelCanBackup(int level, int value) {
    kCanBackup[level].Set(value);
}

void TrancuteLevelBackup(int level) {
    // Deleting the key brings back its default of 1, which makes LevelCanBackup true again.
    kCanBackup[level].Delete();
}

int GetBigAnimalDay(int level) {
    return kBigAnimalDay[level].Get();
}

void SetBigAnimalDay(int level, int day) {
    kBigAnimalDay[level].Set(day);
}

int GetMiddleAnimalDay(int level) {
    return kMiddleAnimalDay[level].Get();
}

void SetMiddleAnimalDay(int level, int day) {
    kMiddleAnimalDay[level].Set(day);
}

int GetAttackAnimalDay(int level) {
    return kRaidDay[level].Get();
}

void SetAttackAnimalDay(int level, int day) {
    // An earlier day is dropped without notice and the stored one stays: 29 changes nothing, 30 is
    // stored.
    if (day >= kFirstRaidDay) kRaidDay[level].Set(day);
}

int GetFishingToolCount(int level) {
    return kFishingToolCount[level].Get();
}

void SetFishingToolCount(int level, int count) {
    kFishingToolCount[level].Set(count);
}

int GetAnimalAttackLevel(int level) {
    return kRaidDifficulty[level].Get();
}

void SetAnimalAttackLevel(int level, int status) {
    kRaidDifficulty[level].Set(status);
}

int GetChoseAnimalAttackDay(int level) {
    return kRaidChosenDay[level].Get();
}

void SetChoseAnimalAttackDay(int level, int day) {
    kRaidChosenDay[level].Set(day);
}

int GetTrapAnimalCd(int level) {
    return OnlineConstants::IsSecondPlayer() ? 0 : kTrapCooldown[level].Get();
}

void SetTrapAnimalCd(int level, int cooldown) {
    if (!OnlineConstants::IsSecondPlayer()) kTrapCooldown[level].Set(cooldown);
}

void CheckTrapAnimalCdDown(int level) {
    // Reading through GetTrapAnimalCd does two jobs. The second player gets 0 and so never reaches
    // the write, and the count stops at 0: 2 becomes 1, then 0, and further calls change nothing.
    if (GetTrapAnimalCd(level) > 0) kTrapCooldown[level].Add(-1);
}

int GetTrapDieAnimalCount(int level) {
    return OnlineConstants::IsSecondPlayer() ? 0 : kTrapKills[level].Get();
}

void AddTrapAnimalDieCount(int level) {
    if (!OnlineConstants::IsSecondPlayer()) kTrapKills[level].Add(1);
}

std::optional<std::string> GetPrefsPlayerInfo(PrefsPlayerInfo playerInfo, int level) {
    return Prefs::GetString(KeyOf(playerInfo, level));
}

void SetPrefsPlayerInfo(PrefsPlayerInfo playerInfo, int level, const std::optional<std::string>& value) {
    const std::string key = KeyOf(playerInfo, level);
    if (!value && Prefs::HasKey(key)) {
        Prefs::DeleteKey(key);
    } else {
        Prefs::SetString(key, value.value_or(""));
    }
}

int GetClothesDayNum(int level, Clothes clothes) {
    return Prefs::GetInt(ClothesDayKey(level, clothes));
}

void SetClothesDayNum(int level, Clothes clothes, int day) {
    Prefs::SetInt(ClothesDayKey(level, clothes), day);
}

Wuping GetClothesDetail(int level, Clothes clothes) {
    const std::string name = Prefs::GetString(ClothesDetailKey(level, clothes)).value_or("");
    // The item is stored by name, not by number. A missing entry and a name that no longer parses
    // both come back as BadPiyi, so callers cannot tell the two apart from a stored BadPiyi.
    return engine::ParseEnum<Wuping>(name).value_or(Wuping::BadPiyi);
}

void SetClothesDetailNum(int level, Clothes clothes, Wuping wp) {
    Prefs::SetString(ClothesDetailKey(level, clothes), engine::NameOf(wp));
}

std::optional<std::string> GetFamilyDateStr(int level) {
    return Prefs::GetString(FamilyKey(level));
}

void SetFamilyDateStr(int level, std::string_view dateStr) {
    Prefs::SetString(FamilyKey(level), dateStr);
}

int GetRankingParam(RankingParam param, int level) {
    return Prefs::GetInt(KeyOf(param, level));
}

void AddRankingParam(RankingParam param, int level, int num) {
    // Adds to the stored total instead of replacing it, so calling twice for the same event counts
    // it twice.
    Prefs::AddInt(KeyOf(param, level), num);
}

int GetDreamTianxieGouNum() {
    return kScorpioHooks.Get();
}

void SetDreamTianxieGouNum(int num) {
    kScorpioHooks.Set(num);
}

int GetShuqinPlayDayNum() {
    return kHarpDays.Get();
}

void SetShuqinDayNum(int num) {
    kHarpDays.Set(num);
}

int GetDacaomeiPlantNum() {
    return kBigStrawberries.Get();
}

void SetDacaomeiPlantNum(int num) {
    kBigStrawberries.Set(num);
}

std::string GetMengguBihuaMessage() {
    return kMuralMessage.Get();
}

void SetMengguBihuaMessage(std::string_view msg) {
    kMuralMessage.Set(msg);
}

std::string GetYoumingMusicSign() {
    return kMusicSigns.Get();
}

void SetYoumingMusicSign(const std::vector<std::string>& signs) {
    // An empty list joins to an empty text, which the function called here ignores, so the signs
    // collected earlier survive. Two signs "a" and "b" are stored as "a,b"; a sign that itself
    // holds a comma could not be told apart from two.
    SetYoumingMusicSignByString(fmt::to_string(fmt::join(signs, ",")));
}

void SetYoumingMusicSignByString(std::string_view signStr) {
    if (!signStr.empty()) kMusicSigns.Set(signStr);
}

// After a reset the deleted values read as their defaults: day 1, raid day 30, difficulty -1. A
// new per-level key has to be added here by hand if it should not outlive a reset, unless it comes
// from one of the enums walked below.
void ResetLevelData(int level) {
    // A level that was never opened stays locked.
    if (kStatus[level].Exists()) kStatus[level].Set(kLevelOpen);

    for (const IntKeys& keys : {kDay, kBigAnimalDay, kMiddleAnimalDay, kRaidDay, kPlantsStatus, kRaidDifficulty,
                                kRaidChosenDay, kTrapKills, kFishingToolCount}) {
        keys[level].Delete();
    }
    for (const auto text : engine::EnumValues<PrefsPlayerInfo>()) Prefs::DeleteKey(KeyOf(text, level));
    for (const auto clothes : engine::EnumValues<Clothes>()) Prefs::DeleteKey(ClothesDayKey(level, clothes));
    Prefs::DeleteKey(ClothesDetailKey(level, Clothes::Piyi));
    // The search goes on after a match because a level can own several keys: level 9 has both the
    // mural's message and the strawberry count.
    for (const auto& [owner, key] : kQuestKeysByLevel) {
        if (owner == level) Prefs::DeleteKey(key);
    }
    if (Constants::familyScene.contains(level)) Prefs::DeleteKey(FamilyKey(level));
    for (const auto counter : engine::EnumValues<RankingParam>()) Prefs::DeleteKey(KeyOf(counter, level));
}

std::string GetAllLevelDateInfo() {
    std::vector<int> days;
    // Each level adds a number, opened or not, so the text has twelve parts and a position always
    // means the same level. With level 1 on day 5, level 3 on day 2 and the others untouched it
    // begins "5_2_1_1".
    for (const int level : kLevelsInOpeningOrder) days.push_back(GetGameLevelDay(level));
    return fmt::to_string(fmt::join(days, "_"));
}

}  // namespace PrefsUtil
