#pragma once

#include "animals/HideTaskMonkeyAction.h"
#include "engine/scene/Sequence.h"
#include "player/QuestButtons.h"

namespace engine {
class Animator;
}

/// An animal of SeeYouAgain that walks with the player in the delta's woods, or straight to a place it is sent to.
/// There is one of each kind at a time; `instance` is none once it is gone.
class QuestFollower : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnStep() override;

    /// It walks straight there, and does nothing else until it is let go.
    void SetMustTarget(engine::Vec3 mustPos);
    void ResetMustTarget() { mustGoTarget = false; }

protected:
    /// Its animator's "Speed" while it runs.
    virtual float RunSpeed() const = 0;

private:
    void ChoseTarget();
    void ToRun();
    void ToIdle();

    engine::Ref<engine::Animator> anim;
    float timeBetween = 0;
    engine::Vec3 targetPos{};
    bool isIdle = true;
    bool mustGoTarget = false;
};

/// The pangolin met again, once the monkey has freed it.
class HideTaskBociwanaChuansanjiaFollow : public QuestFollower {
public:
    static inline engine::Ref<HideTaskBociwanaChuansanjiaFollow> instance;

    void OnCreate() override;
    void OnDestroy() override;

protected:
    float RunSpeed() const override { return 1; }
};

/// The honey badger, lured out of its home by honey.
class HideTaskBociwanaMiguanFollow : public QuestFollower {
public:
    static inline engine::Ref<HideTaskBociwanaMiguanFollow> instance;

    void OnCreate() override;
    void OnDestroy() override;

protected:
    float RunSpeed() const override { return 2; }
};

/// The tree in which the pangolin of level 2 is stuck, tangled in vines. Only a player who freed it there meets it.
class HideTaskBociwanaChuansanjiaVelunderWupi : public QuestStuckPangolin {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnDestroy() override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void SaveTheChuansanjia() override;

private:
    engine::Sequence SpeakNextWord();

    engine::Ref<engine::Object> tengtiaoObj;     ///< The vines.
    engine::Ref<engine::Object> chuansanjiaObj;  ///< The pangolin in the tree.
    bool taskStart = false;                      ///< The pangolin line of level 2 is finished.
};

/// The honey badger's home under the grass, which the pangolin uncovers.
class HideTaskBociwanaMiguanHomeWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnFrame() override;

private:
    engine::Sequence ChuansanjiaMustTarget();
    engine::Sequence GrassGone();

    engine::Ref<engine::Object> hideGrassObj;
    engine::Ref<engine::Object> csjTran;  ///< The pangolin, once it is sent to the home.
    bool isTriggerCsjCome = false;
};

/// The rock face where the pangolin and the honey badger dig an entrance; the strange stone then opens its wall.
class HideTaskBociwanaCsjMiguanStoneWupi : public BadgerStoneButtons {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnFrame() override;

    void ClickBtnOpenTheWall() override;

private:
    engine::Sequence ChuansanjiaMiguanMustTarget();
    /// Whether an animal sent here has come; one that is gone has not.
    bool HasArrived(const engine::Ref<engine::Object>& animal) const;
    void ShowLook();

    engine::Ref<engine::Object> csjTran, miguanTran;
    bool peopleTriggerStone = false;  ///< The animals were called.
    engine::Ref<engine::Object> csjMiguanEnterObj;
    engine::Ref<engine::Object> stoneBox;
    engine::Ref<engine::Object> stoneInObj;
    bool csjInBox = false, miguanInBox = false;
    float checkTime = 1.5f;
    engine::Ref<engine::Object> hideTaskOpenWallObj;
};
