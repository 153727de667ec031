#pragma once

#include <map>
#include <vector>

#include "core/BuildThing.h"
#include "engine/scene/Object.h"
#include "tasks/training/TrainStep.h"

class FrogAI;
class TrainArrow;

/// The script of the training level. Each step says its lines, then shows its task with markers and pointers, and
/// ends when the game reports the deed. It exists only in the scene "TrainPlay".
class TrainManager : public engine::Singleton<TrainManager> {
public:
    /// The training is being played and stands at this TrainStep.
    static bool IsAt(int step) { return instance && instance->trainStart == step; }
    /// The deed that a TrainStep asks for was done: ends that step if it is the current one. Safe on any level.
    static void Report(int step) {
        if (IsAt(step)) instance->FinishTheTask();
    }

    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnStart() override;

    /// Ends the current step and begins the next.
    void FinishTheTask();
    /// Takes the marker off the object with this id, if it has one.
    void RemoveTranPoint(engine::ObjectId hashCode);
    /// The log lies where it was to be carried.
    bool CheckTheFloorTreeIsRightPos() const;
    /// The player has lain down: the night passes.
    void SleepToWakeUp();

    // Hints on where to stand, after a throw that missed.
    void ShowFrogObj();
    void ShowBirdObj();
    void HideShowShoot();

    int trainStart = TrainStep::GetLeaves;    ///< The current step.
    engine::Ref<engine::Object> yingdiPoint;  ///< The camp, once it is built.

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
    Targets bigLeafs, tengtiaos, stones, gancaos, fireWoods;
    Targets trainPointOuts;                                                ///< The markers.
    std::map<engine::ObjectId, engine::Ref<engine::Object>> hashTransMap;  ///< The marker of each marked target.
    engine::Ref<TrainArrow> arrowPoint;
    engine::Ref<engine::Object> shootFrogShowObj, shootBirdShowObj;

    engine::SequenceId talk{}, tips{};  ///< They end with their step.
    bool trainTalk = false;             ///< The step's lines are running.
    bool nightBegun = false;
};
