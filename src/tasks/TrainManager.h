#pragma once

#include <map>
#include <vector>

#include "core/BuildThing.h"
#include "engine/scene/Object.h"
#include "progress/TrainManager.h"

class FrogAI;
class TrainArrow;

namespace tasks {

/// The script of `::TrainManager`. Each step says its lines, then shows its task with markers and pointers, and ends
/// when the game reports the deed.
class TrainManager : public engine::Implements<::TrainManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnStart() override;

    void FinishTheTask() override;
    void RemoveTranPoint(engine::ObjectId hashCode) override;
    bool CheckTheFloorTreeIsRightPos() const override;
    void SleepToWakeUp() override;
    void ShowFrogObj() override;
    void ShowBirdObj() override;
    void HideShowShoot() override;

private:
    using Targets = std::vector<engine::Ref<engine::Object>>;

    void CountNextTask(int id);
    engine::Sequence Talk();
    void ShowTheTask();
    void SetTheScene();
    void EndRainAtDusk();
    void SetTranPoints(const Targets& targets);
    void WaitShowTheParticle(engine::Ref<engine::Object> marker, bool shown);
    /// Points at the menu button, the tab and the card in turn, `pace` seconds apart at first.
    engine::Sequence LeadToRecipe(BuildThing thing, int list, float pace);
    engine::Sequence PointAtRecipe(BuildThing thing, int list);
    engine::Sequence PassTheNight();
    engine::Sequence ShowTheMap();

    engine::Ref<FrogAI> frogAI;
    engine::Ref<engine::Object> river, floorTreePoint, floorTree, frogPoint, birdPoint, littleHardWood, shuzhi;
    engine::Ref<engine::Object> bird;
    Targets bigLeafs, tengtiaos, stones, gancaos, fireWoods;
    Targets trainPointOuts;                                                ///< The markers.
    std::map<engine::ObjectId, engine::Ref<engine::Object>> hashTransMap;  ///< The marker of each marked target.
    engine::Ref<TrainArrow> arrowPoint;
    engine::Ref<engine::Object> shootFrogShowObj, shootBirdShowObj;

    engine::SequenceId talk{}, tips{};  ///< They end with their step.
    bool trainTalk = false;             ///< The step's lines are running.
    bool nightBegun = false;
};

}  // namespace tasks
