#pragma once

#include "core/Speed.h"
#include "player/QuestButtons.h"

namespace engine {
class Animator;
}
class HideTaskChuansanjiaVelunderWupi;
class HideTaskChuansanjiaFindThingWupi;

/// A pangolin (chuansanjia) of HelpChuansanjia. The one under the rock is freed when the player breaks the rock in the
/// rain; it dashes a few steps, turns back to him, and runs off towards the hidden place, where the other waits to dig
/// it open and then runs off too. Its dashes are not saved: the objects take their looks from the stage alone.
class HideTaskChuansanjiaEnity : public ChuansanjiaButtons {
public:
    void Bind(engine::Fields& field) override;
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void HelpChuansanjia() override;
    void ChuanSanjiaHelpFindStone() override;

private:
    enum RunType { NotYet, FirstDash, LastDash };

    engine::Sequence EndHelpChuansanjia();
    engine::Sequence DailuToStone();
    engine::Sequence ChuansanjiaHelpFinding();
    void Run(float seconds, RunType type, float x, float z);
    void ToMove();
    void FirstStop();
    void SecondStop();
    void SetWalking(bool walking);

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Object> saveBtn;  ///< Its group of buttons.
    engine::Ref<HideTaskChuansanjiaVelunderWupi> velunderWupi;
    engine::Ref<HideTaskChuansanjiaFindThingWupi> findThingWupi;
    bool isRunning = false;
    float moveX = 0, moveY = 0;               ///< The last step, along x and z.
    float preMoveX = 0, preMoveY = 0;         ///< The direction of the dash, along x and z.
    float speed = Speed::PeopleSpeed + 0.2f;  ///< A little faster than he walks.
    float runTime = 0;                        ///< Seconds left of the dash.
    int runType = NotYet;
};
