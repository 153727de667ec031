#pragma once

#include "engine/audio/Audio.h"
#include "quests/nightmare/SaintDangerArea.h"

namespace engine {
class CapsuleCollider;
}

/// Sagittarius: while the player crosses the archer's ground, lightning falls ahead of him on his right every 0.4 s
/// and, from the first second on, behind him on his left every second together with a bamboo shoot beside him.
class SaintSheshouTaskProduce : public SaintDangerArea {
public:
    SaintSheshouTaskProduce();

private:
    void StrikeRight(engine::Vec3 at) override;
    void StrikeLeft(engine::Vec3 at) override;
};

/// One bamboo shoot: it breaks out of the sand after a second, grows for up to 1.5 s, hurting whoever it strikes while
/// it grows, stands for 7 to 9 s and shrinks away.
class SaintSheshouZhushunEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnBound() override;
    void OnFrame() override;
    void OnCollisionEnter(engine::Collider& other) override;

    bool IsGrowing() const { return waitTime <= 0 && growTime > 0; }

private:
    engine::Ref<engine::CapsuleCollider> hitBody;
    engine::Ref<engine::AudioSource> zhushunAudio;
    float waitTime = 1;
    float growTime = 0;
    float downTime = 0;
    float stayTime = 0;
};
