#pragma once

#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "world_objects/BaseWupi.h"

class BaseAI;

/// Gemini: the statue sends whoever steps on its circle back to the house's return point. A wolf-tagged hunter that
/// steps on it first vanishes instead, and the statue rests 5 s, long enough for the player to cross to the pass door.
class HideTaskSaintShuangziShengyi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnBound() override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnStep() override;

    void StartMoveLiegou();
    void StartMovePeople();

private:
    /// Sends away the hunter that it was started for, though another may have stepped on since.
    engine::Sequence MoveTheLiegou(engine::Ref<BaseAI> animal);
    engine::Sequence MoveThePeople();
    /// Sound, the effect at the feet of whoever goes, and the rest.
    void BeginTeleport(engine::Vec3 feet);
    void Flicker(float step);

    engine::Ref<engine::Object> shunyiObj;  ///< The teleport effect.
    engine::Ref<engine::SpriteRenderer> clothes;
    engine::Ref<engine::Object> circleObj;
    engine::Ref<engine::AudioSource> shunyiAudio;
    // Either may be gone by the time its teleport ends; the step then still finishes.
    engine::Ref<BaseAI> liegouObj;
    bool peopleObj = false;
    float cdTime = 0;
    bool colorDown = true;
    float colorDownTime = 0;
    float clothesBlue = 1;
};
