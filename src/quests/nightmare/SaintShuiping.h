#pragma once

#include <vector>

#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "player/QuestButtons.h"
#include "world_objects/BaseWupi.h"

class HideTaskSaintGongEnd;

/// Aquarius's ice field. While the player stands in it, whatever the stage, an ice crystal falls somewhere over it at
/// once and then every 3 s; the countdown waits while he is out.
class SaintShuipingTask : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnFrame() override;

private:
    engine::Ref<engine::AudioSource> iceRingAudio;
    bool produceSnow = false;
    float betweenTime = 0;
};

/// One falling ice crystal, with its shadow growing darker under it. It melts away where it lands; a crystal that
/// strikes the player freezes him in a block of ice for 3 s, which may leave him a crystal of its kind.
class SaintShuipingBingjingEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnBound() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void SetBingjing(Wuping kind, engine::Vec3 at);
    void FrozenPeople();

private:
    void Fall(float step);
    void Hold(float step);

    engine::Ref<engine::Object> bingjingObj, bingShadowTran, frozenObj;
    engine::Ref<engine::SpriteRenderer> bingjingRender, bingjingShadowRender, frozenRender;
    engine::Ref<engine::AudioSource> frozenAudio;
    Wuping bingjingWp = Wuping::Bingjing1;
    bool beFrozen = false;
    float frozenTime = 0;
    float cutHealTime = 0;
};

/// The altar before Aquarius's exit: three ice crystals laid on their carved patterns light them and show the sword's
/// place; the fire sword laid there then opens the exit gate.
class SaintShuipingShitai : public AquariusAltarButtons {
public:
    void Bind(engine::Fields& field) override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void PutTheShuipingShitai() override;

    void Init();

private:
    void EndPutBingjing();
    void EndPutSword();

    std::vector<engine::Ref<engine::SpriteRenderer>> bingjings;
    engine::Ref<engine::SpriteRenderer> stoneSword;
    engine::Ref<engine::Object> buttons;
    engine::Ref<HideTaskSaintGongEnd> gongEnd;
};
