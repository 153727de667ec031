/*
 * Brings a level up and then drives it frame by frame. Creation loads the definition, without
 * which start does nothing. Start takes one of two paths: the host restores preferences and
 * database rows before it builds the grid and shows the first box, while a second player builds a
 * grid from the definition and leaves the rest to a sequence. Only a start that gets through
 * without an exception sets loaded, which together with cleaning and inSaveCleaning gates the
 * streaming and the reports to the host in OnFrame.
 */
#include "level/PlaceManager.h"

#include "animals/family/SefraManager.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "core/PrefabUtil.h"
#include "engine/Basics.h"
#include "level/DayManager.h"
#include "level/ExitManager.h"
#include "level/LevelRules.h"
#include "level/PlaceUtil.h"
#include "level/WeatherManager.h"
#include "level/place/SavedNumbers.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/vitals/HealthManager.h"
#include "progress/HideTaskManager.h"
#include "world_objects/BaseWupi.h"
#include "world_objects/build_menu/BuildManager.h"

namespace {

// Pruning starts on day 16, when the day handed to the database is 16 - 7 = 9; on day 15 nothing
// is deleted yet.
constexpr int kFirstDayOfPruning = 16;
constexpr int kFoodHistoryDays = 7;
// A hook count that stands for the forged sword: LoadQuestValues puts the sword on the player when
// it reads exactly this number.
constexpr int kHooksOfTheSword = 99;
constexpr float kFamilyStateDelay = 2;

std::string SavedText(PrefsPlayerInfo which) {
    return PrefsUtil::GetPrefsPlayerInfo(which, GameData::gameLevel).value_or("");
}

void LoadWeatherAndPhase() {
    const SavedNumbers saved(SavedText(PrefsPlayerInfo::PlayerWeather));
    // Indices 0 and 1 go to DayManager, 2 to 4 to WeatherManager. Text with exactly four numbers
    // is still accepted: index 4 is then absent and falls back to kClear. Anything shorter
    // restores neither manager.
    if (saved.size() < 4) return;

    WeatherManager& weather = *WeatherManager::instance;
    weather.ReloadSaveData(saved.ValueOr(2, weather.level), saved.ValueOr(4, WeatherManager::kClear),
                           saved.ValueOr(3, weather.time));
    const float phase = saved.ValueOr(0, 0);
    // Tested before the cast, so that a stored number outside the enum, such as -1, gives Day and
    // not an invalid phase. The number at index 1 is passed on either way.
    const bool isPhase = phase >= 0 && phase < engine::EnumCount<DayPhase>();
    DayManager::instance->ReloadSaveData(isPhase ? static_cast<DayPhase>(phase) : DayPhase::Day, saved.ValueOr(1, 0));
}

/// The template of a thing that was built or placed under this name.
std::optional<std::string_view> TemplateOfSavedThing(std::string_view name) {
    // Building names are tried first. A name that parses as a BuildThing but has no row in builds
    // still gets its chance as an item below.
    if (const auto thing = engine::ParseEnum<BuildThing>(name); thing && Constants::builds.contains(*thing)) {
        return Constants::builds.at(*thing);
    }
    const auto item = engine::ParseEnum<Wuping>(name);
    if (!item) return std::nullopt;
    // The first table with a row for the item decides, so the order of this list matters for an
    // item that stands in more than one.
    for (const auto& table : {Constants::traps, Constants::otherPuts, Constants::floorAnimal, Constants::waterPuts}) {
        if (table.contains(*item)) return table.at(*item);
    }
    return std::nullopt;
}

void RebuildSavedThings(int level) {
    // Those of a level that is not started belong to an earlier start, whose preferences were lost.
    if (PrefsUtil::GetLevelStatus(level) < PrefsUtil::kLevelStarted) return;
    std::set<std::pair<float, float>> takenPlaces;
    for (const PlaceSave& thing : SqliteUtil::ListMySaveingData(level)) {
        const std::optional<std::string_view> path = TemplateOfSavedThing(thing.wpName);
        // The path is tested first, so a row without a template does not claim its place. Of
        // several rows with exactly the same x and z, the first that has a template is rebuilt and
        // the others are skipped; height plays no part.
        if (!path || !takenPlaces.emplace(thing.x, thing.z).second) continue;
        engine::Instantiate<BaseWupi>(*path)->RebuildSaveData(thing);
    }
}

/// What both players' games take from the level's definition.
void ApplyDefinition(const BasePlace& place) {
    if (!GameData::testModel) DayManager::instance->SetCameraColor(place.GetCameraColor());
    DayManager::instance->SetDayTimeValue(place.GetDayTimeValue());
    if (BuildManager::instance) BuildManager::instance->SetSomeBuildHide(place.ListObjCanBuild());
    if (!place.GetSceneSound().empty()) engine::Instantiate(place.GetSceneSound());
    if (!place.GetNightSky().empty()) engine::Instantiate(place.GetNightSky());
}

}  // namespace

void PlaceManager::Bind(engine::Fields& field) {
    field.State("loaded", loaded);
    field.State("cleaning", cleaning);
    field.State("inSaveCleaning", inSaveCleaning);
    field.State("centre", engine::Vec2(centre));
    field.State("showObjs", showObjs);
    field.State("changeObjs", changeObjs);
    field.State("mySaveData", mySaveData);
    field.State("trapTotals", trapTotals);
    field.State("extraInt", extraInt);
    field.State("extraStr", extraStr);
}

void PlaceManager::OnCreate() {
    const LevelRules& rules = Level::Rules();
    if (rules.lesson) return;
    // Replaces the half width along x only; along z the box keeps its 30 cells.
    if (rules.shownHalfWidth) limit.x = *rules.shownHalfWidth;
    placeData = PlaceUtil::LoadPlaceData(GameData::gameLevel);
    if (!placeData) engine::Scenes::Load("ChoseLevel");
}

void PlaceManager::OnStart() {
    if (!placeData) return;
    PrefabUtil::DestroyHomeMusic();
    try {
        playerPoint = PeoplePlayer::instance->Owner();
        birdPoints = placeData->ListBirdPoints();
        OnlineConstants::IsSecondPlayer() ? StartAsSecondPlayer() : StartAsHost();
    } catch (const PlaceUtil::WorldLost& lost) {
        return ExitManager::instance->OpenWorldLost(lost.what());
    } catch (const std::exception& error) {
        return ExitManager::instance->OpenLoadFailure(error.what());
    }
    loaded = true;
    // Starts after loaded is set, and is not reached when either start path throws.
    Start(PreloadTemplates());
}

void PlaceManager::StartAsHost() {
    LoadMyPlaceData();
    // In the test model the grid stays empty, though the player's saved state has been loaded all
    // the same.
    if (!GameData::testModel) datas = PlaceUtil::BuildAllThings(*placeData, CurrentRegrowth());
    SqliteUtil::CloseDb();
    PrefsUtil::SetLastPlayLevel(GameData::gameLevel);
    ShowFirstBox();
}

void PlaceManager::StartAsSecondPlayer() {
    // No box is shown here: cleaning is still true from construction, which keeps OnFrame from
    // streaming until the host's world has arrived.
    datas = PlaceUtil::BuildAllThingsOnlinePlayer2(*placeData);
    ApplyDefinition(*placeData);
    Start(LazyLoadOnlinePlayerData());
}

void PlaceManager::OnFrame() {
    // Stands before the guard because a save holds inSaveCleaning: behind it, the outcome of that
    // save would not be taken in while the box is held.
    if (save) FollowSave();
    if (!loaded || cleaning || inSaveCleaning) return;

    if ((clearTime -= engine::Time::Delta()) <= 0) {
        clearTime = kClearTimeBetween;
        LoadGameScene();
    }
    // The role is tested first, so the countdown of 10 seconds does not run until the host has
    // sent a role, which is -1 before that.
    if (roleType >= 0 && (syncPlayer2Time -= engine::Time::Delta()) <= 0) {
        syncPlayer2Time = kSyncPlayer2Seconds;
        SyncPlayer2DataToServer();
    }
}

void PlaceManager::LoadMyPlaceData() {
    const int level = GameData::gameLevel;
    PeoplePlayer& player = *PeoplePlayer::instance;

    HandWupingManager::instance->RestoreContents(SavedText(PrefsPlayerInfo::PlayerHandThings));
    InitToolData(SavedText(PrefsPlayerInfo::PlayerTool));
    InitHealthData(SavedText(PrefsPlayerInfo::PlayerHealthInfo));
    const SavedNumbers position(SavedText(PrefsPlayerInfo::PlayerInfo));
    // Without a usable saved position the player starts at the level's own point. The camera below
    // has no such fallback and stays where it is.
    player.Owner().SetPosition(position.Position().value_or(placeData->GetPeoplePos()));
    if (const auto camera = SavedNumbers(SavedText(PrefsPlayerInfo::PlayerCamera)).Position()) {
        DayManager::instance->Owner().SetPosition(*camera);
    }
    LoadWeatherAndPhase();

    bigAnimalDay = PrefsUtil::GetBigAnimalDay(level);
    middleAnimalDay = PrefsUtil::GetMiddleAnimalDay(level);
    attackAnimalDay = PrefsUtil::GetAttackAnimalDay(level);
    fishingToolCount = PrefsUtil::GetFishingToolCount(level);
    const int day = PrefsUtil::GetGameLevelDay(level);
    HealthManager::instance->ReloadDayData(day);
    if (day >= kFirstDayOfPruning) SqliteUtil::Delete7DaysAgoFoodHistory(level, day - kFoodHistoryDays);

    RebuildSavedThings(level);
    ApplyDefinition(*placeData);
    player.ResetSpeed();
    player.SetHealthCuntValue(placeData->GetHeathCutValue().rain, placeData->GetHeathCutValue().night);
    WeatherManager::instance->SetRainProperty(placeData->GetRainPropity(), placeData->GetYujiDay());
    HealthManager::instance->CheckPeopleStatus();
    player.ClothesDayInit();
    LoadQuestValues();
    if (Constants::familyScene.contains(level)) LoadFamily();
}

void PlaceManager::LoadQuestValues() {
    // The same two fields mean something different on each level, so their values can only be read
    // together with the level's keepsake.
    switch (Level::Rules().keepsake) {
        case Keepsake::None: break;
        case Keepsake::SwordHooks:
            extraInt = PrefsUtil::GetDreamTianxieGouNum();
            if (extraInt == kHooksOfTheSword) PeoplePlayer::instance->Exposed().PutOnSword();
            break;
        case Keepsake::HarpDays: extraInt = PrefsUtil::GetShuqinPlayDayNum(); break;
        case Keepsake::BerriesAndMural:
            extraInt = PrefsUtil::GetDacaomeiPlantNum();
            extraStr = PrefsUtil::GetMengguBihuaMessage();
            break;
        case Keepsake::MusicSigns:
            extraStr = PrefsUtil::GetYoumingMusicSign();
            for (const std::string_view sign : engine::Split(extraStr, ",")) {
                // Empty pieces are dropped, so a text such as "a,,b," adds two signs.
                if (!sign.empty()) HideTaskManager::instance->getMusicSignList.emplace_back(sign);
            }
            break;
    }
}

void PlaceManager::LoadFamily() {
    PrefabUtil::ProducePrefab("Prefab/People/PeopleSefra");
    PrefabUtil::ProducePrefab("Prefab/People/PeopleTovi");
    SefraManager::instance->hidePoints = placeData->ListFamilyHidePoints();
    // The text is read now and kept by the callback, so what is saved during the 2 seconds of
    // delay does not change what the family gets.
    After(kFamilyStateDelay, [familyData = PrefsUtil::GetFamilyDateStr(GameData::gameLevel).value_or("")] {
        SefraManager::instance->SetFamilyData(familyData);
    });
}
