#pragma once

#include "engine/scene/Sequence.h"
#include "player/QuestButtons.h"
#include "world_objects/hazards/BaseStayHurtWupi.h"

class HideTaskMonkeyAction;
class HideTaskMonkeyTreeThrowStoneWupi;

/// An ordinary stone that the monkey throws back at the player.
class HideTaskMonkeyThrowTheNormalStone : public engine::Component {
public:
    void OnStep() override;
    void SetStoneShow(engine::Vec3 start, engine::Vec3 target);

private:
    engine::Vec3 toTarget{};
};

/// The strange stone that the monkey throws at the third stone. It lies where it lands until it is picked up.
class HideTaskMonkeyThrowTheStrangeStone : public StrangeStoneButtons {
public:
    void Bind(engine::Fields& field) override;
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void SetStoneShow(engine::Vec3 start, engine::Vec3 target);
    void PickUpTheStrangeStone() override;

private:
    engine::Ref<engine::Object> shadow;
    engine::Ref<engine::Object> buttons;
    engine::Vec3 toTarget{};
    bool canPickUp = false;  ///< It has landed.
};

/// Round the stone-throwing monkey on its tree: the third stone that reaches it is answered with the strange stone; a
/// fork, an arrow or a firecracker drives it off for the visit.
class HideTaskMonekyTrigger : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Sequence ThrowNormalStone();
    engine::Sequence ThrowStrangeStone();
    engine::Sequence MonkeyRunAway(float waitTime);

    engine::Ref<HideTaskMonkeyTreeThrowStoneWupi> throwStoneTree;
    engine::Ref<HideTaskMonkeyAction> monkeyAction;
    engine::Ref<HideTaskMonkeyThrowTheNormalStone> normalStone;
    engine::Ref<HideTaskMonkeyThrowTheStrangeStone> strangeStone;
    bool isEnd = false;  ///< The exchange is over for this visit.
    int stoneNum = 0;
};

/// The Medusa stone behind the badger's wall: whoever stands to its left and faces it is held by its gaze, slowed and
/// hurt, until two firecracker blasts break it.
class HideTaskMeidushaStoneWupi : public BaseStayHurtWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnFrame() override;

    void SetDestory(bool isBig, bool collTrigger) override;
    /// Tests the gaze, and hurts the player that it holds.
    void CheckStoneState();

private:
    void Release();

    engine::Ref<engine::Object> liehengObj;  ///< The crack after the first blast.
    engine::Ref<engine::Object> shihuaObj;   ///< The petrifying glow on the held player.
    engine::Ref<engine::Object> hideTaskWall;
    bool canToStone = true;
    bool peopleIn = false;
    bool peopleSeeMeidusha = false;  ///< The player is held.
    bool liehengShow = false;
    float checkTime = 1;
};

/// The illusion stone on its ledge, which the following monkey breaks; its crack shows from then on.
class HideTaskBociwanaHuanjingWupi : public BaseStayHurtWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider&) override {}
    void SetDestory(bool, bool) override {}

private:
    engine::Ref<engine::Object> liehengObj;
};

/// Behind the illusion stone: until it is broken the player walks onto ground that looks the same, but lies back
/// along the loop.
class HideTaskBociwanaHuanjingBack : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Before the illusion stone: the player who comes with the monkey has it break the stone.
class HideTaskBociwanaHuangjingMonkeyBroken : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Sequence TheStoneBroken();

    engine::Ref<engine::Object> liehengObj;
};

/// The gap behind the badger's wall, which sends the player back until both lines have opened it.
class HideTaskBociwanaBadboyMoveTrigger : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::Object> startPoint;
};
