#pragma once

#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "quests/nightmare/SaintDangerArea.h"

namespace engine {
class BoxCollider;
}

/// Leo: while the player crosses the house to its pass door, lightning falls beside him, on his right every half second
/// and, from four seconds on, on his left every second and a half.
class HideTaskSaintShiziTaskProduce : public SaintDangerArea {
public:
    HideTaskSaintShiziTaskProduce();

private:
    void StrikeRight(engine::Vec3 at) override;
    void StrikeLeft(engine::Vec3 at) override;
};

/// One strike of lightning: a faint mark on the ground for 1.5 s, then a white flash that hurts for a second.
class HideTaskSaintShiziLineEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnBound() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool HasLanded() const { return waitTime <= 0; }

private:
    engine::Ref<engine::SpriteRenderer> render;
    engine::Ref<engine::BoxCollider> box;
    engine::Ref<engine::AudioSource> lightingAudio;
    float waitTime = 1.5f;
    float totalTime = 2.5f;
};
