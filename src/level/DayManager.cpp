/*
 * Runs a clock through day, dusk and night and fires the events that belong to the start of each.
 * Each frame the clock advances, unless the level is a lesson, and the night layer then eases
 * towards the darkness and hue that the phase and the weather ask for. The host or a lone player
 * changes the phase; a second player's clock runs too, but its phase waits for
 * SetDayTypeOnlineToClient. Lights of fires and torches share one map, keyed by tag.
 */
#include "level/DayManager.h"

#include "account/RankingUtil.h"
#include "animals/AnimalAttackManager.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Night.h"
#include "hud/GMManager.h"
#include "hud/LookAdTipManager.h"
#include "level/ExitManager.h"
#include "level/LevelNumbers.h"
#include "level/LevelRules.h"
#include "level/MapManager.h"
#include "level/NightPoint.h"
#include "level/PlaceManager.h"
#include "level/PlantsManager.h"
#include "level/WeatherManager.h"
#include "online/OnlineOtherManager.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "player/controls/ActionManager.h"
#include "player/vitals/HealthManager.h"

namespace {

constexpr float kRainAlpha = 0.15f, kDuskAlpha = 0.45f;
constexpr float kPerfectHomesteadRelief = 0.05f;
// Alpha per second, so dusk to night, 0.45 to 0.85, takes four seconds.
constexpr float kFadePerSecond = 0.1f;
/// How far a thing that stands outside the small map may reach into it.
constexpr float kWidestOverhang = 4;
constexpr engine::Color kSunsetHue{0.2f, 0.07f, 0.22f}, kNightHue{0.024f, 0.04f, 0.11f};
constexpr float kHueEasePerSecond = 0.6f;

constexpr float kBigFireScale = 2.5f, kMiddleFireScale = 1.75f;
constexpr float kWideLight = 15, kMiddleLight = 10, kNarrowLight = 5;

bool IsTraining() {
    return Level::Rules().lesson;
}

// Does nothing unless this game is the host, so callers need no check of their own.
void TellSecondPlayer(std::string_view command) {
    if (OnlineConstants::IsHost()) OnlineOtherManager::instance->MainToPlayer2CommandToServer(command);
}

}  // namespace

void DayManager::Bind(engine::Fields& field) {
    field("camera", camera);
    field("mapCamera", mapCamera);
    field("night", night);
    field.State("currentType", currentType);
    field.State("currentTime", currentTime);
}

void DayManager::OnCreate() {
    engine::SetTargetFrameRate(PrefsUtil::GetFps());
    if (!OnlineConstants::IsSecondPlayer() && Level::IsPerfect(Level::kHomestead)) {
        // Lowers the night's alpha from 0.85 to 0.80.
        nightAlpha -= kPerfectHomesteadRelief;
    }
}

void DayManager::OnFrame() {
    // In a lesson the phase changes through the TrainSet calls instead; the fade below runs there
    // as well.
    if (!IsTraining()) RunClock();
    const float seconds = engine::Time::Delta();
    const float darkness = engine::MoveTowards(night->color.a, Darkness(), kFadePerSecond * seconds);
    const engine::Color hue = currentType == DayPhase::Dusk ? kSunsetHue : kNightHue;
    // The hue closes a share of the remaining gap, about 1% a frame at 60 frames a second. Lerp
    // would blend the alpha too, so WithAlpha puts the steadily moved darkness back on top.
    night->color = engine::Lerp(night->color, hue, kHueEasePerSecond * seconds).WithAlpha(darkness);
}

void DayManager::RunClock() {
    const float elapsed = engine::Time::Delta();
    currentTime += elapsed;
    // The countdown sits behind the host check, so it runs on the host alone.
    if (OnlineConstants::IsHost() && (cutHealthTime -= elapsed) <= 0) {
        cutHealthTime = kCutHealthSeconds;
        TellSecondPlayer("CutPlayer2Health");
    }
    // At most one phase ends per frame, and time beyond its end is dropped, because EnterPhase
    // starts again from 0.
    if (!OnlineConstants::IsSecondPlayer() && currentTime >= PhaseLength()) {
        switch (currentType) {
            case DayPhase::Day: BeginDusk(); break;
            case DayPhase::Dusk: BeginNight(); break;
            case DayPhase::Night: BeginDay(); break;
        }
        // Comes after the switch, when currentType and currentTime already describe the new phase.
        DayTypeToServer();
    }
    // Starts at 0, so the HUD is written in the first frame and then about once a second.
    if ((timeChange -= elapsed) <= 0) {
        timeChange = 1;
        ShowLeftTime();
    }
}

float DayManager::PhaseLength() const {
    // The array must stay in the order of DayPhase, whose number is the index: with the default
    // lengths Dusk picks 60.
    return std::array{dayTime, bangwanTime, nightTime}[static_cast<size_t>(currentType)];
}

// Changes the clock alone. The darkness follows by itself, since OnFrame asks Darkness() for its
// target each frame.
void DayManager::EnterPhase(DayPhase phase) {
    currentType = phase;
    currentTime = 0;
}

void DayManager::BeginDusk() {
    EnterPhase(DayPhase::Dusk);
    // The HUD already turns to night at dusk, which is why BeginNight does not do it again.
    HealthManager::instance->SetNightTime();
    PeoplePlayer::instance->DamageTheClothes(true);
    TellSecondPlayer("DamageTheClothesByDay");
}

void DayManager::BeginNight() {
    EnterPhase(DayPhase::Night);
    SetLittleMapHidden();
    if (!PeoplePlayer::instance->ifSleeping()) ActionManager::instance->ShowFastPlayBtn();
}

void DayManager::BeginDay() {
    EnterPhase(DayPhase::Day);
    HealthManager::instance->SetDayTime();
    // Not each level need have this manager, hence the check.
    if (AnimalAttackManager::instance) AnimalAttackManager::instance->CheckComeAnimalAttack();
    PlantsManager::instance->CheckDayNightChange();

    // Read after SetDayTime has run, so that the message and the ranking use the number as that
    // call leaves it.
    const int day = HealthManager::instance->dayNum;
    GMManager::instance->ShowText(LangUtil::Format(LangKey::TheNumDay, day), 4);
    if (day >= 2) RankingUtil::SubmitRankingData(GameData::gameLevel, day);
    // This merely starts a sequence that waits first, so the lines below still run before the save
    // does. The request is dropped without a message while the player is chased, in bad health or
    // within the cooldown.
    if (PrefsUtil::GetAutoSaveOverNight() > 0) ExitManager::instance->AutoSaveGame(ExitManager::kAutoSaveDelay);
    PlaceManager::instance->FlushDataOneDayStart();
    SetLittleMapShow();
    ActionManager::instance->HideFastPlayBtn();
    if (LookAdTipManager::instance) LookAdTipManager::instance->CloseNightToDayTip();
}

/// By day the time until dusk; after that, the time until morning.
void DayManager::ShowLeftTime() const {
    // Twenty seconds into dusk this gives 60 - 20 + 240 = 280; a hundred seconds into the night,
    // 240 - 100 = 140.
    HealthManager::instance->SetLeftTime(PhaseLength() - currentTime + (currentType == DayPhase::Dusk ? nightTime : 0));
}

float DayManager::Darkness() const {
    if (currentType == DayPhase::Night) return nightAlpha;
    if (currentType == DayPhase::Dusk) return kDuskAlpha;
    // Rain counts by day alone; dusk and night are as dark in any weather.
    return WeatherManager::instance->IsRaining() ? kRainAlpha : 0;
}

void DayManager::SetCameraColor(engine::Color color) {
    camera->clearColor = mapCamera->clearColor = color;
}

// Applies to the running phase too: if the new length is already behind currentTime, the phase
// ends at the next check in RunClock.
void DayManager::SetDayTimeValue(const DayLengths& lengths) {
    dayTime = lengths.day;
    bangwanTime = lengths.dusk;
    nightTime = lengths.night;
}

void DayManager::ReloadSaveData(DayPhase phase, float time) {
    currentType = phase;
    currentTime = time;
    // Set directly, since OnFrame would otherwise fade there from the old value. The hue is left
    // to ease.
    night->color.a = Darkness();
    ShowPhase();
}

/// On the HUD.
void DayManager::ShowPhase() {
    if (currentType == DayPhase::Day) {
        // Not SetDayTime, which BeginDay uses for a morning that really breaks.
        HealthManager::instance->SetWhiteDayTime();
    } else {
        HealthManager::instance->SetNightTime();
    }
    IfNight() ? SetLittleMapHidden() : SetLittleMapShow();
}

float DayManager::GetLeftNightTime() const {
    // The clock can stand past the end of the night, after a fast play or while a second player
    // waits for the host, so the result is held at 0.
    return IfNight() ? std::max(nightTime - currentTime, 0.f) : 0;
}

// The phase itself changes in the next RunClock. Adding 100 seconds at 200 of a 240 second night
// makes 300, and the morning still starts at 0.
void DayManager::FastPlayDayTime(float seconds) {
    currentTime += seconds;
}

// Null means either that the tag is unknown or that its light has gone.
engine::Ref<NightPoint> DayManager::FindLight(std::string_view tag) const {
    const auto found = points.find(tag);
    return found == points.end() ? nullptr : found->second;
}

void DayManager::AddLight(engine::Ref<engine::Object> target, std::string_view tag, float width) {
    // Dead entries must go first: emplace keeps an entry that exists, so a dead one under this tag
    // would shut the new light out of the map. For the same reason callers check that no live
    // light holds the tag.
    std::erase_if(points, [](const auto& entry) { return !entry.second; });
    const auto point = engine::Instantiate<NightPoint>("Prefab/Night/Point");
    point->target = target;
    point->SetWidth(width);
    point->SetRightPosition();
    points.emplace(tag, point);
}

void DayManager::BuildFirePoint(engine::Ref<engine::Object> fire, std::string_view tag) {
    // A second call with a live tag changes nothing, even for another fire.
    if (!FindLight(tag)) AddLight(fire, tag, kWideLight);
}

void DayManager::ChangeFireScale(std::string_view tag, float fireScale) {
    // Exact comparison works because 2.5 and 1.75 have exact float values. A scale that matches
    // neither, such as 2, gets the narrow light.
    const float width = fireScale == kBigFireScale      ? kWideLight
                        : fireScale == kMiddleFireScale ? kMiddleLight
                                                        : kNarrowLight;
    if (const auto point = FindLight(tag)) point->SetWidth(width);
}

void DayManager::RemoveFirePoint(std::string_view tag) {
    // Searches the map itself instead of using FindLight, so that an entry whose light has already
    // gone is erased too.
    const auto found = points.find(tag);
    if (found == points.end()) return;
    if (found->second) found->second->Owner().Destroy();
    points.erase(found);
}

void DayManager::BuildPeopleFirePoint(engine::Ref<engine::Object> person, std::string_view tag, bool big) {
    // For a light that exists, person and big are ignored; a new size needs ChangePeopleFireScale.
    if (FindLight(tag)) return LightFirePoint(tag);
    AddLight(person, tag, big ? kMiddleLight : kNarrowLight);
}

void DayManager::LightFirePoint(std::string_view tag) {
    if (const auto point = FindLight(tag)) {
        point->Owner().SetActive(true);
        // The carrier may have moved while the torch was put away.
        point->SetRightPosition();
    }
}

void DayManager::ChangePeopleFireScale(std::string_view tag, bool big) {
    if (const auto point = FindLight(tag)) point->SetWidth(big ? kMiddleLight : kNarrowLight);
}

void DayManager::RemovePeopleFirePoint(std::string_view tag) {
    // The entry stays in the map, which lets LightFirePoint find the torch again;
    // DestroyPeopleFirePoint is what removes it.
    if (const auto point = FindLight(tag)) point->Owner().SetActive(false);
}

void DayManager::DestroyPeopleFirePoint(std::string_view tag) {
    RemoveFirePoint(tag);
}

void DayManager::SetLittleMapShow() {
    mapCamera->Owner().SetActive(true);
    MapManager::instance->SetLittleMapShow();
}

// Camera and map are switched as a pair, and RunMapCamera takes no picture while the camera is not
// running.
void DayManager::SetLittleMapHidden() {
    mapCamera->Owner().SetActive(false);
    MapManager::instance->SetLittleMapHidden();
}

void DayManager::RunMapCamera(engine::Vec3 centre) {
    if (!mapCamera->IsRunning()) return;
    mapCamera->Owner().SetPosition({centre.x, mapCamera->Position().y, centre.z});
    const engine::View view = mapCamera->CurrentView();
    // Half the view in world units plus the overhang, cut to whole numbers: an area 200 wide at
    // scale 10 reaches 200 / 20 + 4 = 14.
    const glm::ivec2 reach(view.area.Size() / (2 * view.scale) + kWidestOverhang);
    mapCamera->RenderOnce(PlaceManager::instance->ListStampsAround(centre, reach));
}

void DayManager::TrainSetDay() {
    if (!IsTraining()) return;
    EnterPhase(DayPhase::Day);
    HealthManager::instance->SetDayTime();
}

void DayManager::TrainSetBangwan() {
    if (!IsTraining()) return;
    EnterPhase(DayPhase::Dusk);
    HealthManager::instance->SetNightTime();
}

void DayManager::TrainSetNight() {
    // Unlike BeginNight, this leaves the small map and the fast play button as they are.
    if (IsTraining()) EnterPhase(DayPhase::Night);
}

void DayManager::DayTypeToServer() {
    if (OnlineConstants::IsHost()) OnlineOtherManager::instance->WantLoadDayNumWeatherToServer();
}

void DayManager::SetDayTypeOnlineToClient(DayPhase phase, float time) {
    currentType = phase;
    currentTime = time;
    ShowPhase();
    ShowLeftTime();
    // EnterPhase sets exactly 0, so 0 means that the phase has just turned, and the darkness may
    // fade in as on the host. In the middle of a phase it has to be right at once.
    const bool hasJustBegun = time == 0;
    if (!hasJustBegun) night->color.a = Darkness();
}
