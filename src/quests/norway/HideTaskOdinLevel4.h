#pragma once

#include "player/QuestButtons.h"
#include "quests/norway/HideTaskOdinTrial.h"

namespace engine {
class SpriteRenderer;
}

/// The fourth trial of the Odin line, which only carries its sign: red from the first crystal's stage to the last's.
class HideTaskOdinLevel4 : public HideTaskOdinTrial<BaseWupi> {};

/// One of the seven sign crystals (shuijing) of the fourth trial, each of one stage. Cleared of its snow, and held
/// 3 s by a burning torch at its stage, it lights up and raises the stage.
class HideTaskOdinLevel4SignEnity : public SignCrystalButtons {
public:
    static constexpr float kCleanSeconds = 2;
    static constexpr float kLightSeconds = 3;

    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void CleanShuijingSnow() override;

private:
    void EndCleanShuijingSnow();
    /// At its stage, with a burning torch in hand.
    void TryToLight();
    void SetLit(bool lit);

    int doingNum = 0;
    engine::Ref<engine::Object> snowObj;
    engine::Ref<engine::SpriteRenderer> signRender, backShuijing;
    bool snowClean = false;
    bool startChangeColor = false;
    float changeTime = kLightSeconds;
};

/// A crystal without a sign, whose snow can be cleared to no end. It is snowed over again at every showing.
class HideTaskOdinLevel4NormalShuijing : public DecoyCrystalButtons {
public:
    static constexpr float kCleanSeconds = 1;

    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void CleanNormalShuijingSnow() override;

private:
    void EndCleanShuijingSnow();

    engine::Ref<engine::Object> snowObj;
    bool snowClean = false;
};
