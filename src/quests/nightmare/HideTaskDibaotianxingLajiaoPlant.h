#pragma once

#include "player/QuestButtons.h"

/// The pepper plant (lajiao) that the broken stone lays bare. Watered, it grows a pepper in 30 s; set on fire with a
/// lit torch in dry weather, it blows up 5 s later and a walking pepper sets out for the tree.
class HideTaskDibaotianxingLajiaoPlant : public PepperPlantButtons {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;

    void GiveTheWater() override;

private:
    /// Shown only at a stage, and so not the buttons that it offers to whoever walks onto it.
    void ShowStageButtons(bool shown);
    void EndGiveLajiaoWater();
    void EndFire();

    engine::Ref<engine::Object> stageButtons;
    engine::Ref<engine::Object> lajiaoTop;  ///< The ripe pepper.
    engine::Ref<engine::Object> fireObj;
    float status2Time = 0;  ///< Until the pepper is ripe; 0 when idle.
    bool isFire = false;
};

/// The pepper that walks from the burnt plant to its target, and blows up there 2 s after it arrives. It is never
/// saved.
class HideTaskDibaotianxingLajiaoPlayer : public engine::Component {
public:
    static constexpr engine::Vec3 kTarget{162.92f, 0, -5.15f};

    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnFrame() override;

    engine::Vec3 targetVect = kTarget;

private:
    void StartMoveNow();
    void StartBrokenNow();

    bool startMove = false;
    bool endMove = false;
};
