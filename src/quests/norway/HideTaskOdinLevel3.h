#pragma once

#include "quests/norway/HideTaskOdinTrial.h"

namespace engine {
class AudioSource;
}

/// A flying axe (futou) of the third trial. It flies straight at where it was last aimed, and hurts the player as
/// a wolf would, except in its first second.
class HideTaskOdinLevel3FutouEnity : public engine::Component {
public:
    static constexpr std::string_view kPrefab = "Prefab/HideTask/Odin/HideTaskAodingLevel3FutouEnity";

    void Bind(engine::Fields& field) override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void SetSpeedTarget(engine::Vec3 position);
    void SetFrozenTime() { frozenTime = 1; }
    bool IsHarmless() const { return frozenTime > 0; }

private:
    float frozenTime = 1;
    float speed = 4;
    float moveX = 0, moveY = 0;
};

/// A dead tree (kushu) that a flying axe fells.
class HideTaskOdinLevel3Kushu : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Reset();
    void FinishTheKushu();
    bool beDown = false;

private:
    engine::Ref<engine::Object> kushuTopObj;
    engine::Ref<engine::AudioSource> kanfaAudio;
};

/// The third trial of the Odin line: for 45 s two axes chase the player, who must lure them through every dead tree.
class HideTaskOdinLevel3 : public HideTaskOdinTrial<BaseWupi> {
public:
    static constexpr float kGameSeconds = 45;

    void Bind(engine::Fields& field) override;
    void OnFrame() override;
    /// Ignored while a run goes on.
    void StartTheGame();
    void CheckIfPassTheLevel();
    bool IsRunning() const { return startGame; }
    const std::vector<engine::Ref<HideTaskOdinLevel3FutouEnity>>& Axes() const { return futous; }

protected:
    void InitDoingState() override;
    void InitDoneState() override;

private:
    void FailPassGame();
    void Launch(int axe, engine::Vec3 from, engine::Vec3 toward);

    std::vector<engine::Ref<HideTaskOdinLevel3Kushu>> kushus;
    engine::Ref<engine::Object> futouObj;  ///< The axe on the altar.
    bool startGame = false;
    float gameTime = kGameSeconds;
    float timeBetween = 2;
    std::vector<engine::Ref<HideTaskOdinLevel3FutouEnity>> futous;
};

/// Where the third trial starts when the player walks in at its stage.
class HideTaskOdinLevel3Trigger : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<HideTaskOdinLevel3> level3;
};
