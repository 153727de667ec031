#pragma once

#include "animals/predators/PredatorAI.h"

/// The bear and the hippo: slow in water, and they leave a player alone who is held in a scripted scene, though as
/// raiders they wait for him.
class HeavyPredatorAI : public PredatorAI {
protected:
    HeavyPredatorAI(const PredatorKind& kind, float speedSlow) : PredatorAI(kind), speedSlow(speedSlow) {}

    void OutOfDanger() override;

private:
    float RunSpeed() const override { return inWater ? speedSlow : kind.runSpeed; }
    bool YieldsToScenes() const override { return !isAnimalAttack; }
    bool CanBitePlayer() const override;

    float speedSlow;
};

class BearAI : public HeavyPredatorAI {
public:
    BearAI();
};

/// The hippo.
class HemaAI : public HeavyPredatorAI {
public:
    HemaAI();
};

/// The wolf: white and tougher in the snow, where one of them carries a gem and five of them are a trial.
class WolfAI : public PredatorAI {
public:
    WolfAI();
    void OnCreate() override;
    void BeActive(engine::Vec3 homePos) override;

private:
    int DrawTrapStrength() const override;
    void BeBeaten() override;

    bool produceDiamond = false;
};

/// The hyena, which a quest can bring to a stand.
class LiegouAI : public PredatorAI {
public:
    LiegouAI();
    void OnStep() override;
    void BeActive(engine::Vec3 homePos) override;
    void StopMove() override;

private:
    bool CanBitePlayer() const override { return canMove; }

    bool canMove = true;
};

/// The crocodile.
class DaeyuAI : public PredatorAI {
public:
    DaeyuAI();
};

/// The komodo dragon, which the wife senses and which also goes for her decoy.
class JuxiAI : public PredatorAI {
public:
    JuxiAI();
    void OnCollisionEnter(engine::Collider& other) override;
    void BeActive(engine::Vec3 homePos) override;
};

/// The shadowfiend. Online, each side has its own.
class EmoAI : public PredatorAI {
public:
    EmoAI();

private:
    bool IsSharedOnline() const override { return false; }
};

/// The big shark: it hunts only in the open sea, and neither fire nor traps mean anything to it.
class ShakeAI : public PredatorAI {
public:
    ShakeAI();
    void OnCreate() override { SetSubmerged(true); }
    bool CanBeTrapped() const override { return false; }

private:
    bool WantsToGiveUp() const override;
    bool IsHeldBackByFire() const override { return false; }
    engine::Vec3 DangerAnimalChoseTheWay() const override { return PlayerPosition(); }
    bool MakesSplash() const override { return true; }
};
