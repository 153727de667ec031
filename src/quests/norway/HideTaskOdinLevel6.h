#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Sequence.h"
#include "quests/QuestRoles.h"
#include "quests/norway/HideTaskOdinTrial.h"

namespace engine {
class SpriteRenderer;
}

/// The sixth trial of the Odin line: walking in at its stage lets loose the ghost.
class HideTaskOdinLevel6 : public HideTaskOdinTrial<BaseWupi> {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// The ghost of the sixth trial. It keeps 1.7 units behind the player wherever he goes; at dusk and night, away from
/// a fire, it shows, moans and drains his stamina. Led onto the strike point while it shows, it is struck by a sword
/// from the sky, and the trial is passed. A level loaded in the middle of the haunting brings it back.
class HideTaskOdinLevel6GhostEnity : public engine::Component, public QuestReturner {
public:
    static constexpr std::string_view kPrefab = "Prefab/HideTask/Odin/HideTaskAodingLevel6Ghost";
    static constexpr float kBehind = 1.7f;
    static constexpr float kStrikeReach = 0.4f;

    void Bind(engine::Fields& field) override;
    void OnFrame() override;
    void Return() override { InitPosition(); }

    /// Chooses the first target and stands on it.
    void InitPosition();
    /// Once a second: whether it shows, the drain, the strike point and where to go next.
    void ChangePosition();
    void PlayTheSound(engine::AudioClip clip, float lockSeconds);
    bool IsOut() const { return ghostShow; }
    bool WillDie() const { return willDie; }

private:
    /// The sword: it falls 1.5 s after the ghost stops, the stage rises a second later, and a second after that
    /// the ghost is gone.
    engine::Sequence JianCome();

    engine::Ref<engine::SpriteRenderer> ghostRender;
    float speed = 2;  ///< The share of the way to its target, a second.
    float changeTime = 1;
    engine::Vec3 changePosition{0};
    bool ghostShow = false;
    float showTime = 4.2f;
    int cutTiliCount = 0;
    engine::Vec3 diePosition{160.339f, 0, 31.448f};
    bool willDie = false;
    engine::Ref<engine::Object> jianObj;  ///< The sword.
    engine::Ref<engine::AudioSource> ghostAudio;
    engine::AudioClip ghostDieClip, ghostComeClip, ghostMove1Clip, ghostMove2Clip;
    float soundFrozenTime = 0;
};
