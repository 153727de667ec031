/*
 * Keeps food, water, stamina and health moving from frame to frame. A meal leaves pending amounts
 * that flow in first; only when none is left do hunger, thirst, sleep and river drinking go on.
 * Stamina is tied to the rest, because its cap is computed from the current food and water, so
 * code that lowers those has to bring stamina back under the cap. Changes the player should notice
 * also go to TinengChangeManager as pop-ups, while the bars are redrawn from the plain values at
 * the end of the frame.
 */
#include "player/vitals/HealthManager.h"

#include "animals/family/SefraManager.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "hud/LookImageManager.h"
#include "level/LevelNumbers.h"
#include "level/LevelRules.h"
#include "level/WeatherManager.h"
#include "online/OnlineOtherManager.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "player/controls/ActionManager.h"
#include "player/tools/ToolManager.h"
#include "player/vitals/TiliNumShow.h"
#include "player/vitals/TinengChangeManager.h"
#include "progress/TaskManager.h"
#include "progress/TrainManager.h"

using enum TinengChange;

namespace {

/// A build or a skipped night leaves at least this much food and water.
constexpr float kReserve = 20;
// The slowest flow is in points per second; stamina flows in ten times as fast as the other stats.
constexpr float kSlowestFlow = 10, kTiliFlowFactor = 10;
constexpr float kGulpSeconds = 0.8f;
constexpr int kGulp = 40;
constexpr float kBreathSeconds = 0.8f;
constexpr int kBreath = 20;

void PopUp(TinengChange stat, float change) {
    TinengChangeManager::instance->SetTinengChange(stat, change);
}

/// Moves one step from `pending` into `value`. False when nothing is pending.
bool Flow(float& pending, float& value, float max, float step) {
    // The last step may carry `pending` a little below zero, which counts as nothing pending.
    if (pending <= 0) return false;
    pending -= step;
    value += step;
    // At the maximum the rest of the gain is dropped; otherwise it would hold back the stats that
    // come after it.
    if (value >= max) {
        value = max;
        pending = 0;
    }
    return true;
}

/// True once in every `interval` seconds.
bool Tick(float& countdown, float interval, float dt) {
    countdown -= dt;
    if (countdown > 0) return false;
    // The countdown starts afresh, so one long frame gives a single tick and the time past zero is
    // not carried over.
    countdown = interval;
    return true;
}

// The aim is cancelled as well as the hand emptied, so that nobody goes on aiming with no tool.
void DropToolFromExhaustion() {
    ToolManager::instance->Switch(HandThing::None);
    if (PeoplePlayer::instance->Aiming().IsAiming()) PeoplePlayer::instance->CancelAim();
}

}  // namespace

void HealthManager::Bind(engine::Fields& field) {
    BindCalendar(field);
    field("shiwuTineng", shiwuTineng);
    field("waterTineng", waterTineng);
    field("tiliTineng", tiliTineng);
    field("healthTineng", healthTineng);
    field.State("myShiwuNum", myShiwuNum);
    field.State("myWaterNum", myWaterNum);
    field.State("myTiliNum", myTiliNum);
    field.State("myHealthNum", myHealthNum);
    field.State("tiliXishu", tiliXishu);
}

// The rewards of perfect levels raise the maxima before these are loaded as the starting values,
// so food, water and health begin full. Stamina begins at 1600, which is the cap without rewards:
// (1000 + 600) * 1.
void HealthManager::OnCreate() {
    if (!OnlineConstants::IsSecondPlayer()) {
        if (Level::IsPerfect(Level::kJungle)) shiwuNumMax += 100;
        if (Level::IsPerfect(Level::kSavanna)) waterNumMax += 50;
        if (Level::IsPerfect(Level::kBeach)) healthNumMax += 10;
        if (Level::IsPerfect(Level::kDream)) tiliXishu = 1.15f;
    }
    knowsWeather = PrefsUtil::GetShopThingStatus(ShopThing::KnowWeather) > 0;
    ReloadSaveData(shiwuNumMax, waterNumMax, tiliNumMax, healthNumMax);
    ShowDay(dayNum);
}

void HealthManager::OnFrame() {
    const float dt = engine::Time::Delta();
    CountDownForecast(dt);
    if (!FlowGains(dt)) {
        // Clearing the rate lets the next gain without an eating time start at the slowest flow,
        // and not at the speed of the last meal.
        eatTimeBetween = 0;
        Drain(dt);
        const PeoplePlayer& player = *PeoplePlayer::instance;
        if (player.ifSleeping()) Sleep(dt);
        if (player.ifDrinking() && !player.Pending().IsAny()) DrinkAtRiver(dt);
    }
}

/// The bars are drawn from the values once a frame, so no change can be missed.
void HealthManager::OnLateFrame() {
    shiwuTineng->ShowTinengNum(myShiwuNum, shiwuNumMax);
    waterTineng->ShowTinengNum(myWaterNum, waterNumMax);
    tiliTineng->ShowTinengNum(myTiliNum, TiliCap());
    healthTineng->ShowTinengNum(myHealthNum, healthNumMax);
}

// The order of the array has to match the numeric values of TinengChange; `at` throws for a value
// beyond it.
float HealthManager::GetTineng(TinengChange id) const {
    return std::array{myShiwuNum, myWaterNum, myTiliNum, myHealthNum}.at(static_cast<size_t>(id));
}

// With food at 50, a cost of 40 leaves 10, or 20 with `canUp`. Food and water have only a lower
// bound here, while health and stamina are bounded on both sides.
void HealthManager::CostTineng(TinengChange id, float num, bool canUp) {
    const float least = canUp ? kReserve : 0;
    switch (id) {
        case ShiwuChange: myShiwuNum = std::max(myShiwuNum - num, least); break;
        case WaterChange: myWaterNum = std::max(myWaterNum - num, least); break;
        case HealthChange: myHealthNum = std::clamp(myHealthNum - num, 0.f, healthNumMax); break;
        case TiliChange:
            myTiliNum -= num;
            ReCountTili();
            // Only a real cost can take the tool away; a gain that still leaves the player under
            // 10 stamina does not.
            if (num > 0 && IsExhausted()) DropToolFromExhaustion();
            break;
        default: return;
    }
    PopUp(id, -num);
}

void HealthManager::ReCountTili() {
    // The floor is applied last, so it wins when the cap itself is lower: with no food and water
    // the cap is 0 and stamina stays at 1. std::clamp would be undefined with such bounds.
    myTiliNum = std::max(std::min(myTiliNum, TiliCap()), 1.f);
}

// Food that overfills is still welcome while stamina has room. At 950 of 1000 food, a meal of 100
// has a surplus of 50: with 1200 stamina the sum is 1200 + 50 + 100 = 1350 and it is accepted,
// with 1300 it is 1450 and refused. Something that gives neither food nor water is always
// accepted.
bool HealthManager::CanEat(float enery, float water) const {
    const float surplus = myShiwuNum + enery - shiwuNumMax;
    const bool wantsFood = myTiliNum < 500 || surplus <= 0 || myTiliNum + 0.5f * enery + 2 * surplus < 1400;
    const bool wantsWater = myWaterNum + water <= waterNumMax + 50;
    return (enery > 0 && wantsFood) || (water > 0 && wantsWater) || (enery == 0 && water == 0);
}

// At a maximum of 600 this allows drinking up to 550, so the first gulp of 40 fits whole.
bool HealthManager::CanDrink() const {
    return myWaterNum + 50 <= waterNumMax;
}

// Uses the same amount as one breath in Sleep, so sleep is not begun just to end at the first
// breath.
bool HealthManager::CanSleep() const {
    return myTiliNum + kBreath <= TiliCap();
}

void HealthManager::AddShiwuEnery(float enery, float water, float health, float eatTime) {
    if (eatTime <= 0) {
        eatTimeBetween = std::max(eatTimeBetween, kSlowestFlow);
    } else {
        // The larger gain sets the pace for all of them. With 60 food, 30 water and 3 seconds the
        // rate is 20 a second: the food takes 3 seconds, and the water another 1.5 after it.
        const float largest = std::max(enery, water);
        eatTimeBetween = largest > 0 ? largest / eatTime : kSlowestFlow;
    }

    // The whole gain is announced now, although the points arrive over the coming frames.
    if (enery > 0) PopUp(ShiwuChange, enery);
    if (water > 0) PopUp(WaterChange, water);
    PopUp(HealthChange, health);

    // Food still on its way counts as eaten. A meal of 100 that fits gives 100 food and 50
    // stamina; at 950 of 1000 with nothing pending it gives 50 food and 250 stamina.
    if (myShiwuNum + enery + eatShiwuEnery <= shiwuNumMax) {
        eatShiwuEnery += enery;
        eatTiliEnery += 0.5f * enery;
    } else {
        // What no longer fits the stomach goes into stamina.
        eatShiwuEnery = shiwuNumMax - myShiwuNum;
        eatTiliEnery = 2.5f * enery;
    }
    // A gain in health waits for its turn in the flow, but a loss is taken from the stat at once.
    eatWaterEnery += water;
    (health > 0 ? eatHealthEnery : myHealthNum) += health;
}

void HealthManager::ReloadSaveData(float shiwu, float water, float tili, float health) {
    constexpr float kLeastLoadedHealth = 5;
    myShiwuNum = shiwu;
    myWaterNum = water;
    myTiliNum = tili;
    // Outside the second player's game, loaded health is at least 5, so that a load does not begin
    // with health that IfDie counts as death.
    myHealthNum = OnlineConstants::IsSecondPlayer() ? health : std::max(health, kLeastLoadedHealth);
}

// `||` stops at the first stat that still has something pending, so one stat moves per frame.
// Stamina has to be last: food and water raise its cap first, and Flow drops whatever lies above
// the cap.
bool HealthManager::FlowGains(float dt) {
    const float step = eatTimeBetween * dt;
    return Flow(eatShiwuEnery, myShiwuNum, shiwuNumMax, step) || Flow(eatWaterEnery, myWaterNum, waterNumMax, step) ||
           Flow(eatHealthEnery, myHealthNum, healthNumMax, step) ||
           Flow(eatTiliEnery, myTiliNum, TiliCap(), kTiliFlowFactor * step);
}

void HealthManager::Drain(float dt) {
    // Both countdowns must run every frame, so they are ticked before either result is used.
    const bool hungers = Tick(shiwuDownTime, shiwuDownTimeMax, dt);
    const bool thirsts = Tick(waterDownTime, waterDownTimeMax, dt);
    if (hungers) myShiwuNum = std::max(myShiwuNum - 1, 0.f);
    if (thirsts) {
        const WeatherManager& weather = *WeatherManager::instance;
        // In rain the thirst tick adds the rain level instead of taking a point, except where the
        // level is frozen.
        const bool catchesRain = weather.IsRaining() && !Level::Rules().frozen;
        myWaterNum = catchesRain ? std::min(myWaterNum + weather.level, waterNumMax) : std::max(myWaterNum - 1, 0.f);
    }
    // The cap may have sunk with food or water, so stamina above it is cut off.
    if (hungers || thirsts) myTiliNum = std::min(myTiliNum, TiliCap());
}

void HealthManager::Sleep(float dt) {
    if (!Tick(tiliUpTime, kBreathSeconds, dt)) return;
    myTiliNum += kBreath;
    // A breath that stays under the cap is reported and shown. The one that reaches it ends the
    // sleep instead, except in a lesson, where the player is left sleeping.
    if (myTiliNum < TiliCap()) {
        TaskManager::instance->CheckTrustTili(kBreath);
        return PopUp(TiliChange, kBreath);
    }
    myTiliNum = TiliCap();
    if (Level::Rules().lesson) return;
    PeoplePlayer::instance->ToSit();
    ActionManager::instance->ShowFastPlayBtn();
}

void HealthManager::DrinkAtRiver(float dt) {
    if (!Tick(waterUpTime, kGulpSeconds, dt)) return;
    myWaterNum += kGulp;
    if (Level::Rules().riverTires) CostTineng(HealthChange, 1);
    TaskManager::instance->CheckDrinkWaterInRiver(kGulp);
    TaskManager::instance->CheckTrustWater(kGulp);
    PopUp(WaterChange, kGulp);
    if (myWaterNum < waterNumMax) return;

    // The last gulp may overshoot, so water is cut to its maximum before the drinking ends.
    myWaterNum = waterNumMax;
    PeoplePlayer::instance->ToIdle();
    TrainManager::Report(TrainStep::Drink);
    SefraManager::instance->DrinkWaterEnd();
}

// A skip of 120 seconds at 4 and 3 seconds per point takes 30 food and 40 water, so it needs at
// least 50 and 60. When both fall short, only the food message appears.
bool HealthManager::IfCanFastPlay(float leftTime) const {
    const bool wouldStarve = myShiwuNum - leftTime / shiwuDownTimeMax < kReserve;
    const bool wouldParch = myWaterNum - leftTime / waterDownTimeMax < kReserve;
    if (!wouldStarve && !wouldParch) return true;
    LookImageManager::instance->ShowLookImage(wouldStarve ? ImageMsg::LoseShiwu : ImageMsg::LoseWater);
    return false;
}

// Uses the same rates as IfCanFastPlay but does not clamp, so that check has to pass first for the
// same time.
void HealthManager::FastPlayHealth(float leftTime) {
    const float foodChange = -leftTime / shiwuDownTimeMax, waterChange = -leftTime / waterDownTimeMax;
    myShiwuNum += foodChange;
    myWaterNum += waterChange;
    PopUp(ShiwuChange, foodChange);
    PopUp(WaterChange, waterChange);
    SufferOrRest(leftTime);
    // The host sends signed changes, negative for a loss, which FastPlayOnlineToClient can add as
    // they are.
    if (OnlineConstants::IsHost())
        OnlineOtherManager::instance->HelpPlayer2RelifeToServer(foodChange, waterChange, 0, 0);
}

void HealthManager::FastPlayOnlineToClient(float shiwu, float water) {
    myShiwuNum += shiwu;
    myWaterNum += water;
    PopUp(ShiwuChange, shiwu);
    PopUp(WaterChange, water);
}

/// Skipped time costs health in the open and gives stamina at a fire. In the snow a camp alone is no shelter.
void HealthManager::SufferOrRest(float seconds) {
    const PeoplePlayer& player = *PeoplePlayer::instance;
    const bool sheltered = player.Around().Fire() || (player.Around().Camp() && !Level::Rules().frozen);
    if (!sheltered) {
        const float loss = player.ExposureLoss(seconds);
        if (loss <= 0) return;
        myHealthNum -= loss;
        PopUp(HealthChange, -loss);
    } else if (player.Around().Fire() && seconds > 10) {
        // Resting needs a fire and more than 10 seconds: 60 seconds give 30 stamina, up to the
        // cap. A camp without a fire only prevents the loss.
        myTiliNum = std::min(myTiliNum + seconds / 2, TiliCap());
        PopUp(TiliChange, seconds / 2);
    }
}
