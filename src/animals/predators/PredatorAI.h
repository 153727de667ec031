#pragma once

#include "animals/predators/ChaserAI.h"

class Other2DSound;

/// What sets one kind of predator apart.
struct PredatorKind {
    ChaserKind chase;
    int trapStrength = 8;  ///< Before the level's bonus.
    int runRanking = 1;    ///< Points for driving it off.
    bool leavesDung = true;
    void (Other2DSound::*announce)() = nullptr;  ///< The call that is heard when it wakes.
};

/// A chaser that fire holds back, that hits drive off, and that danger traps hold, wear down and kill. Any of them can
/// be a raider.
class PredatorAI : public ChaserAI {
public:
    void BeActive(engine::Vec3 homePos) override;
    bool CanBeTrapped() const override { return !inDangerTrap && !isDie; }
    void AnimalEnterTheDangerTrap(engine::Vec3 targetPos) override;
    /// It either goes for the player or is driven off.
    void BrokenTheTrap() override;
    void KillTheDangerAnimal() override;

protected:
    explicit PredatorAI(const PredatorKind& kind) : ChaserAI(kind.chase), predator(kind) {}

    /// The strength in a trap that it wakes with.
    virtual int DrawTrapStrength() const;
    bool IsHeldBackByFire() const override;
    engine::Vec3 DangerAnimalChoseTheWay() const override;
    void TakeHit(int num, engine::Vec3 hitPoint) override;
    /// It has taken all the hits that it can stand.
    virtual void BeBeaten();
    /// Gives up, and counts as the player's victory.
    void BeDrivenOff();
    void ProduceAnimalShit();
    void ShowDeath() override;

private:
    void TakeHitInTrap(int num);

    const PredatorKind& predator;
};
