#pragma once

#include "engine/scene/Object.h"
#include "progress/TrainStep.h"

/// The training level's script as the world sees it: which TrainStep it stands at, and the hooks through which the
/// game reports the deeds that end a step. The script itself is `tasks::TrainManager`, only in the scene "TrainPlay";
/// elsewhere `instance` is none.
class TrainManager {
public:
    static inline engine::Implementer<TrainManager> instance;

    /// The training is being played and stands at this TrainStep.
    static bool IsAt(int step) { return instance && instance->trainStart == step; }
    /// The deed that a TrainStep asks for was done: ends that step if it is the current one. Safe on any level.
    static void Report(int step) {
        if (IsAt(step)) instance->FinishTheTask();
    }

    /// Ends the current step and begins the next.
    virtual void FinishTheTask() = 0;
    /// Takes the marker off the object with this id, if it has one.
    virtual void RemoveTranPoint(engine::ObjectId hashCode) = 0;
    /// The log lies where it was to be carried.
    virtual bool CheckTheFloorTreeIsRightPos() const = 0;
    /// The player has lain down: the night passes.
    virtual void SleepToWakeUp() = 0;

    // Hints on where to stand, after a throw that missed.
    virtual void ShowFrogObj() = 0;
    virtual void ShowBirdObj() = 0;
    virtual void HideShowShoot() = 0;

    int trainStart = TrainStep::GetLeaves;    ///< The current step.
    engine::Ref<engine::Object> yingdiPoint;  ///< The camp, once it is built.

protected:
    ~TrainManager() = default;
};
