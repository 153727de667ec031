#pragma once

#include "animals/BaseAI.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "world_objects/BaseWupi.h"

/// The archer's great tree: a target nearly invisible on its trunk until an arrow strikes it while the house is
/// being crossed; then it brightens, keeps the arrow and the archer's name is heard.
class SaintSheshouTree : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnBound() override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnFrame() override;

    void Init();
    void ShootTheBoard();

private:
    void SpeakAiaoluosi();

    engine::Ref<engine::Object> arrowObj;
    engine::Ref<engine::SpriteRenderer> boardRenderer;
    engine::Ref<engine::AudioSource> treeAudio;
    bool shootHit = false;
    float shootHitTime = 1;
};

/// The target on the great tree, as prey for arrows.
class SaintSheshouTreeTrigger : public BaseAI {
public:
    void Bind(engine::Fields& field) override;
    void BeDie(DieType dieType) override;
    bool ToolDisappear() override { return true; }

private:
    engine::Ref<SaintSheshouTree> saintSheshouTree;
};
