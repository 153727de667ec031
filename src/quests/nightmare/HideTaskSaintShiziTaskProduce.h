#pragma once

#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "world_objects/BaseWupi.h"

namespace engine {
class BoxCollider;
}

/// Leo: while the player crosses the house to its pass door, lightning falls beside him, on his right every half second
/// and, from four seconds on, on his left every second and a half.
class HideTaskSaintShiziTaskProduce : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnFrame() override;

private:
    /// A strike that lands beside the player, `from` to `to` along x from him, turned any way about the upright.
    static void Strike(float from, float to);

    bool produceLight = false;
    float produceTime = 0;
    float produceTime2 = 0;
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
