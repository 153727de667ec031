#pragma once

#include "core/GameEnums.h"
#include "engine/ui/Graphics.h"

class TiliNumShow;

/// The vital stats (tineng): food (shiwu), water, stamina (tili) and health. Food and water drain with time, and
/// together they cap stamina. It also keeps the day counter, judges the diet and shows the weather forecast.
class HealthManager : public engine::Singleton<HealthManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// A negative cost is a gain. With `canUp`, food or water ends at 20 or more.
    void CostTineng(TinengChange id, float num, bool canUp = false);
    /// Starts the gains of a meal, which flow in one after another: food, water, health, stamina.
    void AddShiwuEnery(float enery, float water, float health, float eatTime);
    /// Brings stamina back between 1 and its cap.
    void ReCountTili();
    void ReloadSaveData(float shiwu, float water, float tili, float health);
    /// Whether food and water last through a skip of so many seconds; tells the player when not.
    bool IfCanFastPlay(float leftTime) const;
    void FastPlayHealth(float leftTime);
    /// The second player's share of a night that the host skipped: what the host lost of food and water, at once.
    void FastPlayOnlineToClient(float shiwu, float water);

    bool CanEat(float enery, float water) const;
    bool CanDrink() const;
    bool CanSleep() const;
    /// Too tired to hold a tool.
    bool IsExhausted() const { return myTiliNum < 10; }
    bool IfDie() const { return myShiwuNum <= 0 || myWaterNum <= 0 || myHealthNum <= 0; }
    float GetShiwuBili() const { return myShiwuNum / shiwuNumMax; }
    float GetWaterBili() const { return myWaterNum / waterNumMax; }
    float GetTineng(TinengChange id) const;
    float TiliCap() const { return (myShiwuNum + myWaterNum) * tiliXishu; }

    /// A new day begins.
    void SetDayTime();
    /// Only the sun icon.
    void SetWhiteDayTime();
    void SetNightTime();
    void SetLeftTime(float leftTime);
    void SetEmptyTime();
    void ReloadDayData(int day);
    void SetOnlineDayServerToClient(int day);
    /// The morning's verdict on the last four days' diet.
    void CountMyFoodHealth();
    /// Marks the food groups that are lacking.
    void CheckPeopleStatus();
    void CheckIfShowWeather();

    float shiwuNumMax = 1000, waterNumMax = 600, tiliNumMax = 1600, healthNumMax = 100;
    float myShiwuNum = 0, myWaterNum = 0, myTiliNum = 0, myHealthNum = 0;
    float tiliXishu = 1;  ///< Stamina that each point of food and water allows.
    int dayNum = 1;

private:
    bool FlowGains(float dt);
    void Drain(float dt);
    void Sleep(float dt);
    void DrinkAtRiver(float dt);
    void SufferOrRest(float seconds);

    void BindCalendar(engine::Fields& field);
    void ShowDay(int day);
    void ResetShiwuWaterMaxValue();
    void CountDownForecast(float dt);

    float shiwuDownTimeMax = 4, shiwuDownTime = 4;
    float waterDownTimeMax = 3, waterDownTime = 3;
    float tiliUpTime = 0.2f, waterUpTime = 0.8f;
    float eatShiwuEnery = 0, eatWaterEnery = 0, eatTiliEnery = 0, eatHealthEnery = 0;  ///< Still to flow in.
    float eatTimeBetween = 1;  ///< Points that flow in each second.
    bool knowsWeather = false;
    float weatherTime = 0, weatherTimeBetween = 1;

    engine::Ref<TiliNumShow> shiwuTineng, waterTineng, tiliTineng, healthTineng;
    engine::Ref<engine::Text> dayNumText, leftTimeText, weatherTimeText;
    engine::Ref<engine::Object> dayObject, nightObject;
    engine::Ref<engine::Object> badStatusObj, foodMeatLoseObj, foodFruitLoseObj, foodCo3LoseObj;
    engine::Ref<engine::Object> weatherObj, weatherSunObj, weatherSmallRainObj, weatherMiddleRainObj, weatherBigRainObj;
};
