#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Sequence.h"
#include "world_objects/BaseWupi.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

class HideTaskMonkeyHelpChuansanjiaWupi;

/// A monkey of the delta's woods on level 11. One sits in the tree by the stuck pangolin and can be fed a mango to
/// free it, or fruit to follow the player; the other sits in its own tree and answers stones thrown at it. Once it has
/// left it stays away until the level is loaded again.
class HideTaskMonkeyAction : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnStep() override;

    // Poses: the integer "Action" of its animator is 0 idle, 1 run, 2 throw.
    void ToIdle();
    void ToRun();
    void ToThrow();
    void ThrowToIdle();

    void SetRunTarget(engine::Vec3 target);
    /// While it follows: a spot near the player, when he is in the woods.
    void ChoseTarget();

    /// Frightened by a throw, it leaves, unless it follows the player.
    void RunAwayByHurt();
    /// It leaves the player's side, begs the mango (mangguo) that he has just picked, and frees the pangolin with it.
    void RunToEatMangguo();
    /// A fruit buys half a minute of its company.
    void LetMonkeyFollow();
    /// Led into the illusion, it runs to the illusion stone, breaks it and leaves.
    void MonkeyBrokenTheHuanjing();

    /// It runs a step aside, then off the map, and is gone.
    void Leave();
    /// Heads off the map; it is gone 2.5 s later.
    engine::Sequence MoneyRunFarAway();

    bool canShow = true;  ///< It is free to react; false for good once it has left.
    bool isFollowPeople = false;
    float totalFollowTime = 30;                                 ///< Following time left.
    engine::Ref<HideTaskMonkeyHelpChuansanjiaWupi> monkeyTree;  ///< Its home tree; none for the stone thrower.

private:
    engine::Sequence MoneyRunIsGone();
    engine::Sequence MoneyRunBeforePeople();
    engine::Sequence MonkeyBrokenHuanjingAfter();
    void Chatter(int fromOfTen);
    void Face(float x);

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Object> bodyTran;
    engine::Ref<engine::Object> shadowObj;
    engine::Ref<engine::AudioSource> monkeyAudio;
    engine::Vec3 runTarget{};
    bool isRun = false;
    float timeBetween = 2;    ///< Until it looks round at the player again.
    float followBetTime = 2;  ///< Until it picks its next spot by the player.
};

/// The pangolin stuck in its tree on level 11, which the mango-fed monkey frees.
class QuestStuckPangolin : public BaseWupi {
public:
    static inline engine::Ref<QuestStuckPangolin> instance;

    /// The monkey has freed it: it comes down and follows the player.
    virtual void SaveTheChuansanjia() = 0;
};

/// The tree by the stuck pangolin, with the monkey that helps. It shows its monkey only by day, while the pangolin
/// line wants the mango or is over, and the stone line has not gone past its illusion.
class HideTaskMonkeyHelpChuansanjiaWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void BeHidden() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// The monkey is away with the player: the streamer leaves the tree alone.
    void FrozenTree();

private:
    engine::Ref<engine::Object> monkeyObj;
    engine::Ref<HideTaskMonkeyAction> monkeyTree;  ///< The monkey's behaviour.
};

/// The tree of the stone-throwing monkey. It shows its monkey by day until the strange stone has been thrown, except
/// while the level is first built.
class HideTaskMonkeyTreeThrowStoneWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;

    /// Its monkey stays away for the rest of the visit.
    void SetMonkeyIsRun() { isMonkeyRun = true; }

private:
    engine::Ref<engine::Object> monkeyObj;
    bool isMonkeyRun = false;
};
