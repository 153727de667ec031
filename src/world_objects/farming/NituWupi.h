#pragma once

#include "core/records/PlacePlantParam.h"
#include "world_objects/BaseWupi.h"
#include "world_objects/farming/Soil.h"

namespace engine {
class WorldText;
}
class BasePlant;

/// A soil plot (nitu) in the world: its buttons, counters and plant, and the player's work on it. Each Do operation
/// checks and pays, and changes the plot when its time is up; one that does not suit the plot's state does nothing.
class NituWupi : public BaseWupi, public Soil {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void BeShowPlant(const PlacePlantParam& record) override;
    void SetPlantParam(const PlacePlantParam& record);
    /// Without kind, template and position, which never change.
    PlacePlantParam GetPlacePlantParam() const;
    void ChangeOnlinePlantStatus(const PlacePlantParam& record);
    /// Makes buttons, counters and plant agree with the state.
    void InitState();

    void CheckDayNightChange();
    void CheckWeatherChange(float level);

    /// Digs.
    void DoWajue();
    /// Sows a seed that has already left the bag.
    void DoZhongzhi(Wuping seed);
    void DoGiveWater();
    void DoKillWorm();
    /// Fertilises.
    void DoShifei();
    /// Harvests.
    void DoCaiji();
    void SyncDoingCaiji() override;
    /// Fells a dead tree.
    void DoKanfa();
    void SyncDoingFenjie() override;

    bool needUpdate = false;  ///< Changed since it was last saved.

private:
    /// Shows the change, sends it to the partner and marks it for the next save.
    void InitStateOnline();
    void ShowChore(Chore chore);
    void ShowCounters(Chore chore);
    void ShowPlant();
    void RemovePlant();

    /// Ends the pose of a chore that the player has begun, and makes its change.
    void FinishAfter(float seconds, std::function<void()> change);
    void EndWajue();
    void EndKillWorm();
    void EndCaiji();
    void EndKanfa();

    engine::Ref<engine::Object> nituObj;  ///< The turned soil.
    engine::Ref<engine::Object> seedObj;  ///< What shows between sowing and sprouting.
    engine::Ref<engine::Object> plantTarget;
    engine::Ref<BasePlant> plant;  ///< None until the seed has sprouted.
    engine::Ref<engine::Object> wajueBtn, wormBtn, waterBtn, caijiBtn, shifeiBtn, kanfaBtn;
    engine::Ref<engine::Object> uiTrans, dayShowObj, healthShowObj, waterShowObj;
    engine::Ref<engine::WorldText> dayNumText, healthNumText, waterNumText;
};
