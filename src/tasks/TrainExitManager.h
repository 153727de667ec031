#pragma once

#include "engine/scene/Object.h"

/// The pause board of the training level: resume, leave, or, once the training is done, go on to level 1.
class TrainExitManager : public engine::Singleton<TrainExitManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnFrame() override;

    void OpenExit();
    void ResumeExit();
    void BackToMenu();
    void ToPlace1Change();

private:
    /// Says so if a minor may not play now.
    bool RefusesMinor() const;

    engine::Ref<engine::Object> allObj, finishTrainObj, unfinishTrainObj, challBtn, unChallBtn;
    bool childModeStopPlay = false;
    float childModeTimeBet = 5;  ///< Real seconds to the next youth-mode check.
};
