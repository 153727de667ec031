#pragma once

#include "animals/BaseAI.h"
#include "animals/predators/ChaseRules.h"
#include "core/GameEnums.h"

namespace engine {
class Body;
}

/// The numbers of one kind that chases the player.
struct ChaserKind {
    Animals bite;  ///< The losses that its bite deals.
    Wuping item;   ///< Its map marker, and what tasks count it as.
    float walkSpeed, runSpeed;
    float homeRadius;  ///< It gives up further than this from home.
    int damageMax = 5;
    float minThinkSeconds = 1, maxThinkSeconds = 3;
    Temper temper{};
    bool wades = false;        ///< It is drawn under the surface in water.
    bool alarmsPlayer = true;  ///< Its chase keeps the player from sleeping, and makes the wife flee.
};

/// An animal that rests at home until it notices the player, and then chases him: every few seconds it decides to
/// stand, walk or run, and keeps that heading until the next decision. It bites only while running. It gives up when
/// the chase lasts too long or leads too far, and hides once the player is out of sight.
///
/// Online, the side on which the chase began drives it, and the other follows and forwards its hits.
class ChaserAI : public BaseAI {
public:
    void Bind(engine::Fields& field) override;
    void OnBound() override;
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collider& other) override;
    void OnCollisionExit(engine::Collider& other) override;
    /// However it comes to be hidden, its chase is over.
    void OnDisable() override;

    void BeActive(engine::Vec3 homePos) override;
    /// Hides its home too, which has waited for it.
    void BeHidden() override;
    void BeDanger() override;
    void SetWolfDamage(int num, engine::Vec3 hitPoint) override;
    void EnterWater() override;
    void OutWater() override;
    float GetDangerAnimalHead() const override;
    std::optional<OnlineAnimalStatus> GetOnlineAnimalStatus() override;

protected:
    explicit ChaserAI(const ChaserKind& kind);

    static engine::Vec3 PlayerPosition();
    float DistanceToPlayer() const;
    /// Stands it at a new home point, unhurt and unaware.
    void Reset(engine::Vec3 homePos);

    // The chase.
    /// A step while it is not chasing.
    virtual void Rest() {}
    virtual bool WantsToGiveUp() const;
    /// Whether it gives up while the player is held in a scripted scene.
    virtual bool YieldsToScenes() const { return true; }
    virtual void Decide();
    virtual bool IsHeldBackByFire() const { return false; }
    /// The point that it heads for.
    virtual engine::Vec3 DangerAnimalChoseTheWay() const { return PlayerPosition(); }
    /// Gives up.
    virtual void OutOfDanger();
    virtual void HeadAway() { RunFor(homePosition); }
    /// A decision after it has given up.
    virtual void Leave();
    virtual void SetGait(Gait gait);
    virtual float RunSpeed() const { return kind.runSpeed; }
    void ResetSpeed();
    void Charge();

    // Biting.
    virtual bool CanBitePlayer() const { return true; }
    bool IsCharging() const { return !isDie && !isGiveUp && walkType == Gait::Run; }
    virtual void Growl();
    virtual bool MakesSplash() const { return inWater; }

    // Being hit.
    /// A hit that this side is to apply.
    virtual void TakeHit(int /*num*/, engine::Vec3 /*hitPoint*/) {}
    void PushAwayFrom(engine::Vec3 hitPoint);
    /// It shies away for a moment.
    void HitTheAnimal();
    /// Dies where it is, as a carcass that the player can take.
    void DieInTheOpen();

    // The partner.
    virtual bool FollowsPartner() const { return NotInOnlineControl(); }
    void ShowAnimStatusOnline() override;
    virtual void ShowDeath() { DieInTheOpen(); }

    /// A decision while it chases.
    void ThinkWhatToDo();

    const ChaserKind& kind;
    engine::Ref<engine::Body> rigidBody;
    engine::Vec3 homePosition{0};
    Gait walkType = Gait::Idle;
    float betTime = 0;    ///< Seconds until the next decision.
    float dangeTime = 0;  ///< Seconds that this chase has lasted.
    int damage = 0;
    int damageMax;
    bool isGiveUp = false;

private:
    /// Follows the partner; false when this side decides.
    bool OnlineAnimalUpdate();
    /// The speed at which the partner's copy goes to its target in that state.
    float CopySpeed(AnimalStatus status) const;
    /// While this side drives the chase: tells the partner again once it stands away from where its copy has got to.
    void TellIfStrayed();
    void Chase();
    void Bite();
    void Splash();
    void EndChase();
    void Withdraw();
    engine::Sequence StopAfterHitAnimal();

    float warningRadius = 0;               ///< Of its trigger while it lives, as its template has it.
    engine::Ref<engine::Collider> quarry;  ///< The player's body, while its own touches it.

    /// What the partner's copy was last told, and how long it has gone since.
    struct Told {
        engine::Vec3 from, to;
        float speed;
        float seconds = 0;
    };
    std::optional<Told> told;
    /// Held back from where it headed, by the player's body or a push: the next status stands it where it is.
    bool strayed = false;
};
