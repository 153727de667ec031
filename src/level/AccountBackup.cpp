/*
 * Turns the local save into forms for the game server and writes a fetched record back into the
 * preferences and the save database. An import runs in a fixed order: `ImportBackupMain` opens the
 * database, `ImportBackupDetail` rebuilds a level from its placement resource, and
 * `ImportBackupDetailStep2` lays the record's rows over it. Both directions build their preference
 * keys with the same helpers, so a key that is sent is also recognised when it returns.
 * `GetExtras` and `ImportBackupDetail` must likewise agree on what the two extra fields carry for
 * each keepsake.
 */
#include "level/AccountBackup.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "account/AccountUtil.h"
#include "core/AccountRecordsJson.h"
#include "core/GameData.h"
#include "core/tables/LevelTables.h"
#include "core/tables/Releases.h"
#include "engine/Enum.h"
#include "engine/Strings.h"
#include "level/BasePlace.h"
#include "level/LevelRules.h"
#include "level/PlaceUtil.h"
#include "persistence/Prefs.h"
#include "persistence/PrefsUtil.h"
#include "persistence/SqliteUtil.h"

namespace AccountUtil {
namespace {

// The import checks a record's level against this range before `PlaceUtil::LoadPlaceData` or the
// row import sees it.
constexpr int kFirstLevel = 1, kLastLevel = 12;
/// Older than every schema step, so that the next start builds the save database anew.
constexpr int kBeforeEverySchema = 20180101;

/// The prefixes of a level's keys that travel in `playerPrefs`, each followed by the level: the player's state as
/// text, then the counters, the ranking ones last.
const std::vector<std::string> prefStringKeys = [] {
    // The key text comes from the enumerators' names, so a new enumerator joins the backup by
    // itself, while a renamed one no longer matches the entries of records sent before.
    std::vector<std::string> prefixes;
    for (const auto info : engine::EnumValues<PrefsPlayerInfo>())
        prefixes.push_back(fmt::format("{}_", engine::NameOf(info)));
    return prefixes;
}();
const std::vector<std::string> prefIntegerKeys = [] {
    std::vector<std::string> prefixes{
        "level_status_",        "big_animal_day_", "middle_animal_day_",       "attack_animal_day_",
        "level_plants_status_", "animal_attack_",  "animal_attack_chose_day_", "trap_die_animal_count_",
        "fishing_tool_count_"};
    for (const auto param : engine::EnumValues<RankingParam>())
        prefixes.push_back(fmt::format("{}_", engine::NameOf(param)));
    return prefixes;
}();
/// Sent, but the difficulty comes back through `attackLevel` and the plants from the rows.
constexpr std::string_view kNotRestored[] = {"level_plants_status_", "animal_attack_", "animal_attack_chose_day_"};
// Must stay equal to the entry in `prefIntegerKeys`. With another text the status would be stored
// like any counter, and `ImportPlayerPrefs` would report the level as merely started.
constexpr std::string_view kLevelStatusPrefix = "level_status_";

std::vector<std::string> PrefStringKeys(int level) {
    std::vector<std::string> keys;
    for (const std::string& prefix : prefStringKeys) keys.push_back(fmt::format("{}{}", prefix, level));
    return keys;
}

/// Then the days each piece of clothing has been worn.
std::vector<std::string> PrefIntegerKeys(int level) {
    std::vector<std::string> keys;
    for (const std::string& prefix : prefIntegerKeys) keys.push_back(fmt::format("{}{}", prefix, level));
    for (const auto clothes : engine::EnumValues<Clothes>())
        keys.push_back(fmt::format("clothes_day_{}_{}", level, engine::NameOf(clothes)));
    return keys;
}

// This detail is text, unlike the days in `PrefIntegerKeys`, so both directions add it to the text
// keys by hand.
std::string HideCoatKey(int level) {
    return fmt::format("clothes_detail_{}_{}", level, engine::NameOf(Clothes::Piyi));
}

// Joins "key@value" entries with "|": a status of 1 on level 3 travels as "level_status_3@1".
// `ImportPlayerPrefs` takes the same form apart.
std::string GetPlayerPrefs(int level) {
    std::vector<std::string> entries;
    auto textEntry = [&](const std::string& key) {
        if (const auto value = Prefs::GetString(key)) entries.push_back(key + "@" + *value);
    };
    for (const std::string& key : PrefStringKeys(level)) textEntry(key);
    for (const std::string& key : PrefIntegerKeys(level)) {
        // A key that was never stored is left out, so that the import does not turn it into a
        // stored 0.
        if (Prefs::HasKey(key)) entries.push_back(fmt::format("{}@{}", key, Prefs::GetInt(key)));
    }
    textEntry(HideCoatKey(level));
    return fmt::to_string(fmt::join(entries, "|"));
}

/// Level 12's music signs as one number: 1, 3 and 2 give 132.
int MusicSignNumber() {
    std::string digits = PrefsUtil::GetYoumingMusicSign();
    std::erase(digits, ',');
    const auto number = engine::ParseInt(digits);
    // Text that is no number, or one above 32767, is sent as 0, for which the import writes no
    // signs.
    return number && *number <= std::numeric_limits<std::int16_t>::max() ? *number : 0;
}

// The number and the text have no meaning of their own: the level's keepsake decides what they
// hold, and a level without one sends 0 and an empty text.
std::pair<int, std::string> GetExtras(int level) {
    std::pair<int, std::string> extras{0, ""};
    const Keepsake keepsake = Level::RulesOf(level).keepsake;
    if (keepsake == Keepsake::SwordHooks) extras.first = PrefsUtil::GetDreamTianxieGouNum();
    if (keepsake == Keepsake::HarpDays) extras.first = PrefsUtil::GetShuqinPlayDayNum();
    if (keepsake == Keepsake::BerriesAndMural) {
        extras = {PrefsUtil::GetDacaomeiPlantNum(), PrefsUtil::GetMengguBihuaMessage()};
    }
    if (keepsake == Keepsake::MusicSigns) extras.first = MusicSignNumber();
    // Comes last, so on a family level the date takes the place of whatever text was set above.
    if (Constants::familyScene.contains(level)) extras.second = PrefsUtil::GetFamilyDateStr(level).value_or("");
    return extras;
}

// Each "name:count" entry stands alone: a malformed or unknown one is passed over and the rest
// still count. Upgrades that the record does not mention keep their local value.
void ImportShopThings(std::string_view shopThing) {
    for (const std::string_view entry : engine::Split(shopThing, "|")) {
        const auto parts = engine::Split(entry, ":");
        if (parts.size() < 2) continue;
        const auto thing = engine::ParseEnum<ShopThing>(parts[0]);
        const auto count = engine::ParseInt(parts[1]);
        // The count has to fit 16 bits; 40000 is dropped with its entry, not cut down to 32767.
        if (!thing || !count || *count < std::numeric_limits<std::int16_t>::min() ||
            *count > std::numeric_limits<std::int16_t>::max()) {
            continue;
        }
        PrefsUtil::SetShopThingStatus(*thing, *count);
    }
}

bool Contains(std::span<const std::string> keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

/// Stores the entries of `playerPrefs` that come back, and gives the level state to write at the end.
int ImportPlayerPrefs(int level, std::string_view playerPrefs) {
    // Only keys built here for this very level are accepted. When level 3 is imported, an entry
    // "level_status_4@1" matches neither list and is ignored.
    const std::vector<std::string> textKeys = [&] {
        auto keys = PrefStringKeys(level);
        keys.push_back(HideCoatKey(level));
        return keys;
    }();
    const std::vector<std::string> integerKeys = PrefIntegerKeys(level);
    const std::string statusKey = fmt::format("{}{}", kLevelStatusPrefix, level);
    // Stands when the record carries no readable status, so the imported level then counts as
    // started.
    int levelState = PrefsUtil::kLevelStarted;
    for (const std::string_view entry : engine::Split(playerPrefs, "|")) {
        // Only the first "@" separates, so a text value may contain more of them. An entry without
        // any is skipped.
        const size_t at = entry.find('@');
        if (at == entry.npos) continue;
        const std::string_view key = entry.substr(0, at), value = entry.substr(at + 1);
        if (Contains(textKeys, key)) {
            Prefs::SetString(key, value);
            continue;
        }
        if (!Contains(integerKeys, key)) continue;
        // Compares whole keys, prefix and level together, so the longer "animal_attack_chose_day_"
        // needs its own row beside "animal_attack_".
        if (std::ranges::any_of(kNotRestored,
                                [&](std::string_view prefix) { return key == fmt::format("{}{}", prefix, level); }))
            continue;
        const auto number = engine::ParseInt(value);
        if (!number) continue;
        if (key == statusKey) {
            // Held back instead of stored: `ImportBackupDetail` writes it once the level's rows
            // are in place.
            levelState = *number;
        } else {
            Prefs::SetInt(key, *number);
        }
    }
    return levelState;
}

/// The level's definition with its placement resource read, or none.
std::unique_ptr<BasePlace> ReadPlace(int level) {
    // Checked first, because the level comes from a fetched record and may be any number.
    if (level < kFirstLevel || level > kLastLevel) return nullptr;
    std::unique_ptr<BasePlace> place = PlaceUtil::LoadPlaceData(level);
    try {
        // Called for its side effect: a missing or bad resource throws here, which becomes a null
        // result, and lines that were read stay in the returned object for `StoreFirstVisit`.
        if (place) place->ListNewObjDatas();
    } catch (const std::exception&) {
        return nullptr;
    }
    return place;
}

}  // namespace

std::optional<engine::HttpForm> GetSubmitBackupMain() {
    if (!GameData::accountInfo) return std::nullopt;
    return SignedForm(*GameData::accountInfo, {{"uid", std::to_string(GameData::accountInfo->id)},
                                               {"phoneId", GetPhoneId()},
                                               {"gameUserId", PrefsUtil::GetGameCenterUserName()},
                                               {"goldNum", std::to_string(PrefsUtil::GetGoldLuoboNum())},
                                               {"version", std::to_string(Constants::VersionCurrent)},
                                               {"shopThing", GetBuyShopThings()}});
}

// Upgrades with a count below 1 are left out, so two owned ones read like "A:2|B:1" and none at
// all gives an empty text.
std::string GetBuyShopThings() {
    std::vector<std::string> entries;
    for (const auto thing : engine::EnumValues<ShopThing>()) {
        const std::string key = fmt::format("shopthing_{}", engine::NameOf(thing));
        if (Prefs::HasKey(key) && Prefs::GetInt(key) >= 1) {
            entries.push_back(fmt::format("{}:{}", engine::NameOf(thing), Prefs::GetInt(key)));
        }
    }
    return fmt::to_string(fmt::join(entries, "|"));
}

engine::HttpForm GetSubmitBackupDetail(int bid, int level) {
    // Read once, so that the `dayNum` field and the food history are taken for the same day.
    const int dayNum = PrefsUtil::GetGameLevelDay(level);
    const auto [extraInt, extraStr] = GetExtras(level);
    engine::HttpForm form{
        {"bid", std::to_string(bid)},
        {"level", std::to_string(level)},
        {"attackLevel", std::to_string(PrefsUtil::GetAnimalAttackLevel(level))},
        {"dayNum", std::to_string(dayNum)},
        {"extraInt", std::to_string(extraInt)},
        {"extraStr", extraStr},
        {"beBuyMap", std::to_string(PrefsUtil::GetDituStatus(level))},
        {"bePassTask", std::to_string(PrefsUtil::GetPefectStatus(level))},
        {"playerPrefs", GetPlayerPrefs(level)},
        {"sqliteWuping", SqliteUtil::GetLevelBackupWupingData(level)},
        {"sqliteWupingFloor", SqliteUtil::GetLevelBackupWupingDataFloor(level, PlaceUtil::IsMovable)},
        {"sqlitePlants", SqliteUtil::GetLevelBackupPlants(level)},
        {"sqliteBuild", SqliteUtil::GetLevelBackupBuild(level)},
        {"sqliteHide", SqliteUtil::GetLevelBackupHideTask(level)},
        {"sqliteFood", SqliteUtil::GetLevelBackupFoodHistory(level, dayNum)},
    };
    // The field is present only when the level has second players; their list is wrapped in an
    // object under "target".
    if (auto online = SqliteUtil::ListOnlineInfoByLevel(level); !online.empty()) {
        form.emplace_back("sqliteOnline", nlohmann::json{{"target", online}}.dump());
    }
    if (!GameData::accountInfo) return form;
    return SignedForm(*GameData::accountInfo, std::move(form));
}

bool ImportBackupMain(const ImportInfo& info) {
    PrefsUtil::SetStaticGoldLuoboNum(info.goldNum);
    ImportShopThings(info.shopThing);
    // Without a file, a version left from an earlier database would claim a schema that is no
    // longer there. It is set back before `InitDb` runs.
    if (!SqliteUtil::DbFileExists()) PrefsUtil::SetGameVersion(kBeforeEverySchema);
    // An earlier finding that the database is missing must not outlive the attempt to make one.
    if (GameData::checkDataBaseHere == GameData::DatabaseCheck::Missing) {
        GameData::checkDataBaseHere = GameData::DatabaseCheck::Untested;
    }
    return SqliteUtil::InitDb();
}

// Reads each level's resource and drops it again, writing nothing, so it can run over the whole
// record before the first level is touched.
int CountUnimportable(const ImportInfo& info) {
    return static_cast<int>(
        std::ranges::count_if(info.levelInfos, [](const ImportLevelInfo& level) { return !ReadPlace(level.level); }));
}

// The order matters: read the resource, reset, write the preferences, store the rows, and set the
// status last. A false result after the reset means that the old level is gone and the new one
// incomplete.
bool ImportBackupDetail(const ImportLevelInfo& info) {
    const int level = info.level;
    const std::unique_ptr<BasePlace> place = ReadPlace(level);
    if (!place) return false;
    // A level with no positive status is not reset. When the reset fails, the import stops before
    // it writes any preference.
    if (PrefsUtil::GetLevelStatus(level) > 0 && !SqliteUtil::ResetLevel(level)) return false;

    PrefsUtil::SetAnimalAttackLevel(level, info.attackLevel);
    PrefsUtil::SetGameLevelDay(level, info.dayNum);
    const LevelRules& rules = Level::RulesOf(level);
    // The counterpart of `GetExtras`: each keepsake takes back the field that it filled there.
    if (rules.keepsake == Keepsake::SwordHooks) PrefsUtil::SetDreamTianxieGouNum(info.extraInt);
    if (rules.keepsake == Keepsake::HarpDays) PrefsUtil::SetShuqinDayNum(info.extraInt);
    if (rules.keepsake == Keepsake::BerriesAndMural) {
        PrefsUtil::SetDacaomeiPlantNum(info.extraInt);
        PrefsUtil::SetMengguBihuaMessage(info.extraStr);
    }
    if (rules.keepsake == Keepsake::MusicSigns && info.extraInt >= 1) {
        // Undoes `MusicSignNumber`: 132 becomes "132", then the signs 1, 3 and 2, stored as
        // "1,3,2".
        const std::string digits = std::to_string(info.extraInt);
        std::vector<std::string> signs;
        for (const char digit : digits) signs.emplace_back(1, digit);
        PrefsUtil::SetYoumingMusicSignByString(fmt::to_string(fmt::join(signs, ",")));
    }
    if (Constants::familyScene.contains(level)) PrefsUtil::SetFamilyDateStr(level, info.extraStr);
    // For the map and the task only a positive value is written; at 0 these two setters are not
    // called.
    if (info.beBuyMap > 0) PrefsUtil::LockedDituStatus(level);
    if (info.buPassTask > 0) PrefsUtil::SetPefectStatus(level, info.buPassTask);
    const int levelState = ImportPlayerPrefs(level, info.playerPrefs);

    // Builds the level's rows from the resource read at the top; the record's own rows follow in
    // `ImportBackupDetailStep2`.
    if (!PlaceUtil::StoreFirstVisit(level, *place)) return false;
    // Only now, so that a failure to store the rows returns before the record's status is set.
    PrefsUtil::SetLevelStatus(level, levelState);
    // A level that comes after the lesson can only count as started if the training is marked as
    // played too.
    if (levelState > 0 && rules.afterLesson) SqliteUtil::SaveTrainPlayOK();
    return true;
}

// Needs the rows that `ImportBackupDetail` stored, so it runs after it for the same level. When
// the row update fails, no second player is written.
bool ImportBackupDetailStep2(const ImportLevelInfo& info) {
    if (info.level < kFirstLevel || info.level > kLastLevel) return false;
    if (!SqliteUtil::ImportBackupDataUpdate(info.level, info)) return false;
    bool stored = true;
    for (const BackupOnlineInfo& player : info.sqliteOnlineRole) {
        OnlinePlayer2Info state{.roleType = player.roleType,
                                .toolData = player.toolData,
                                .healthData = player.healthData,
                                .handWupingData = player.handWupingData,
                                .clothesData = player.clothesData,
                                .pos = engine::Vec3(0)};
        // The position is "x,y,z" and its height is dropped: "12.5,3,-4" gives (12.5, 0, -4). With
        // fewer than three parts the player stands at the origin, and a part that is no number
        // counts as 0.
        const auto parts = engine::Split(player.position, ",");
        if (parts.size() > 2) {
            state.pos = {engine::ParseFloat(parts[0]).value_or(0), 0, engine::ParseFloat(parts[2]).value_or(0)};
        }
        // The save stands left of `&&`, so the remaining players are still written after one has
        // failed, while the result stays false.
        stored = SqliteUtil::SavePlayer2InfoData(player.uid, player.level, state) && stored;
    }
    return stored;
}

}  // namespace AccountUtil
