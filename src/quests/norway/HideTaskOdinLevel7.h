#pragma once

#include <array>
#include <string>

#include "player/QuestButtons.h"
#include "quests/norway/HideTaskOdinTrial.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

/// The seventh trial of the Odin line, at the harp (shuqin): a run through seven marks under lightning. After it,
/// the harp may be played every other day.
class HideTaskOdinLevel7 : public HideTaskOdinTrial<BaseWupi> {
public:
    void Bind(engine::Fields& field) override;
    /// The seventh mark was reached.
    void FinishTask();

protected:
    void InitDoneState() override;

private:
    engine::Ref<engine::SpriteRenderer> suqinRender;
};

/// The harp. At the seventh trial's stage it starts the lightning run; once the line is done, it plays a piece that
/// heals a little, if it has slept two days since it last played.
class HideTaskOdinLevel7SuqinEnity : public HarpButtons {
public:
    static constexpr float kTalkSeconds = 10;
    static constexpr float kHealing = 2;

    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void PlayTheShuqin() override;
    /// Its piece is over: it sleeps.
    void EndPlayMusic();
    /// Whether two days have passed since it last played.
    static bool IsAwake();

private:
    static void FinishPeopleTalk();

    engine::Ref<engine::Object> buttons, musicSign;
    bool taskStart = false;
    engine::Ref<HideTaskOdinLevel7> level7;
    engine::Ref<engine::SpriteRenderer> suqinRender;
    bool playingMusic = false;
};

/// The run of the seventh trial: one mark shown at a time, and lightning striking on either side of the player.
class HideTaskOdinLevel7LightingTask : public engine::Component {
public:
    static constexpr std::string_view kPrefab = "Prefab/HideTask/Odin/HideTaskAodingLevel7LightingTask";
    static constexpr std::array<engine::Vec3, 7> kMarks{{{-135.39f, 0, 6.96f},
                                                         {-141.63f, 0, 4.68f},
                                                         {-142.98f, 0, 9.13f},
                                                         {-147.75f, 0, 5.93f},
                                                         {-151.7f, 0, 2.56f},
                                                         {-154.28f, 0, -3},
                                                         {-161.95f, 0, -5.43f}}};

    void Bind(engine::Fields& field) override;
    void OnStart() override { ProduceSign(); }
    void OnFrame() override;

    /// Moves the mark on, or ends the run after the last.
    void ProduceSign();
    void AddSign();
    bool IsOver() const { return gameEnd; }
    int SignCount() const { return signCount; }

    engine::Ref<HideTaskOdinLevel7> level7;

private:
    void Strike(float fromX, float toX);

    float produceTime = 0;
    float produceTime2 = 2;
    std::string lightPrefabName = "Prefab/HideTask/Saint/ShiziLight";
    std::vector<engine::Vec3> targetList{kMarks.begin(), kMarks.end()};
    int signCount = 0;
    engine::Ref<engine::Object> signObj;
    bool gameEnd = false;
};

/// The mark of the run, where the player must go next.
class HideTaskOdinLevel7LightingTaskSign : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<HideTaskOdinLevel7LightingTask> lightingTask;
};
