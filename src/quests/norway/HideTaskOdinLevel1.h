#pragma once

#include "animals/BaseAI.h"
#include "player/QuestButtons.h"
#include "quests/norway/HideTaskOdinTrial.h"

namespace engine {
class AudioSource;
}

/// The first trial of the Odin line, the snow and the leaf: clear the right snow pile, shoot the leaf off the ash so
/// that it falls on the cleared ground, and then the two-headed dragon statue (shuangtoulong), no longer shielded, can
/// be shot and broken.
class HideTaskOdinLevel1 : public HideTaskOdinTrial<BaseWupi> {
public:
    static constexpr float kLeafFallSeconds = 0.65f;

    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    void TheRightSnowClean() { theSnowCover = false; }
    /// The leaf was hit: it falls, once a showing.
    void SetLeafDown();
    /// The statue was hit: it breaks if the leaf lies on the cleared ground.
    void CheckShootIfBroken();
    bool CanShoot() const { return canShoot; }

protected:
    void InitDoingState() override;
    void InitDoneState() override;

private:
    void EndLeafDown();

    engine::Ref<engine::Object> leaf, stlNormal, stlBroken, leafShadow;
    std::vector<engine::Ref<engine::Object>> hideSnows;
    engine::Ref<engine::AudioSource> bombAudio;
    bool theSnowCover = true;
    bool leafOnTree = true;
    bool canShoot = false;
    bool leafStartMove = false;
};

/// A snow pile of the first trial. Only the right one, which knows its trial, uncovers the ground for the leaf; some
/// are too high for bare hands and need the pole (high tool).
class HideTaskOdinLevel1CleanSnowEnity : public CleanSnowButtons {
public:
    static constexpr float kCleanSeconds = 2;

    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void CleanSnow() override;
    /// Covered again, as the trial's doing state wants it.
    void Reset();

private:
    void EndCleanSnow();

    engine::Ref<engine::Object> targetSnow, buttons;
    bool needHighTool = false;
    engine::Ref<HideTaskOdinLevel1> level1;
};

/// What the first trial's arrows are shot at: an arrow that hits it vanishes, and a hit while the trial is on counts.
class HideTaskOdinLevel1Target : public BaseAI {
public:
    void Bind(engine::Fields& field) override;
    void BeDie(DieType dieType) override;
    bool ToolDisappear() override { return true; }

protected:
    virtual void Hit(HideTaskOdinLevel1& trial) = 0;

private:
    engine::Ref<HideTaskOdinLevel1> level1;
};

/// The leaf on the ash, as a target for arrows.
class HideTaskOdinLevel1LeafEnity : public HideTaskOdinLevel1Target {
protected:
    void Hit(HideTaskOdinLevel1& trial) override { trial.SetLeafDown(); }
};

/// The dragon statue, as a target for arrows.
class HideTaskOdinLevel1ShootEnity : public HideTaskOdinLevel1Target {
protected:
    void Hit(HideTaskOdinLevel1& trial) override { trial.CheckShootIfBroken(); }
};

/// The shield before the dragon statue: until the leaf lies on the cleared ground, whatever is thrown through it
/// breaks where it lands.
class HideTaskOdinLevel1ShuangtoulongEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<HideTaskOdinLevel1> level1;
};
