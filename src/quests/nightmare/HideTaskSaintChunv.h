#pragma once

#include <vector>

#include "player/QuestButtons.h"
#include "quests/nightmare/FallingCrown.h"
#include "world_objects/BaseWupi.h"
#include "world_objects/hazards/BaseStayHurtWupi.h"

/// Virgo's great tree. Only a big blast while the house is being crossed fells it: its crown slides down onto the
/// trunk's place, and the lotuses are next. Touching it never hurts.
class HideTaskSaintChunvTree : public BaseStayHurtWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider&) override {}
    void OnFrame() override;
    void SetDestory(bool isBig, bool collTrigger) override;

    void CheckTreeStatus();

private:
    engine::Ref<engine::Object> treeTop, treeTopShadow;
    engine::Ref<engine::Object> treeDown;  ///< The fallen trunk, where the crown's fall ends.
    engine::Ref<engine::Collider> coll;    ///< The standing tree.
    StandingCrown standing;
    bool brokenShu = false;     ///< Falling.
    bool brokenShuEnd = false;  ///< Fallen.
};

/// One lotus of Virgo's pond: a bud, an open flower or a withered one. Fresh or muddy water poured on it opens it,
/// sea water withers it; after a pouring it rests 30 s.
class HideTaskSaintChunvHehua : public LotusButtons {
public:
    enum Kind { Bud, Open, Withered };

    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnFrame() override;

    void CheckHehua(int kind);
    void GiveTheWater() override;

    int type = Bud;

private:
    void EndGiveWater();

    engine::Ref<engine::Object> unOpenObj, openObj, dieObj;
    engine::Ref<engine::Object> buttons;
    int targetType = Bud;  ///< What the water being poured makes of it.
    float cdTime = 0;
};

/// Virgo's lotus pond. Each time it is shown its lotuses are set up again from the stage alone: all buds but the last
/// four, which are open until the house has them withered. Walking in once none of them is open passes the pond.
class HideTaskSaintChunvHuangxiangTrigger : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;

    std::vector<engine::Ref<HideTaskSaintChunvHehua>> hehuas;  ///< In the order of its children.
    bool canCheck = false;                                     ///< The lotuses have been set up.

private:
    void InitHehua();

    engine::SequenceId initHehua{};
};

/// Virgo's illusion in the gap of the wall before the exit. Until the pond is passed it throws whoever walks into it
/// 22.8 to the east; then it lets him through once, and after that it is only air.
class HideTaskSaintChunvHuanxiang : public BaseWupi {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
