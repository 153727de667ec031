#pragma once

#include "animals/BaseAI.h"

/// What sets one kind of small prey apart.
struct PreyKind {
    float speed;
    float fleeFactor = 2;
    Wuping item;              ///< What a kill counts as, and its map marker.
    float warningRadius = 0;  ///< Of its trigger while it lives; 0 leaves the template's, dead or alive.
    std::span<const std::string_view> frightenedBy;
    bool calls = false;  ///< When it stops and when it takes fright.
    bool wades = false;  ///< It is drawn under the surface in water.
};

/// Small prey: it wanders near its home, flees into it when frightened, dies of one hit and is taken as one item.
/// Online the host decides, and the second player's copy follows.
class PreyAI : public BaseAI {
public:
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void BeActive(engine::Vec3 homePos) override;
    void SetGone() override;
    void BeDanger() override;
    void BeDie(DieType dieType) override;
    void BeCatch() override;
    void SyncDoingCaiji() override;
    void EnterWater() override;
    void OutWater() override;

protected:
    explicit PreyAI(const PreyKind& kind);

    virtual Wuping Item() const { return kind.item; }
    virtual Wuping ItemInBag() const { return Item(); }
    virtual float WarningRadius() const { return kind.warningRadius; }
    virtual engine::Vec3 Refuge() const { return homePosition; }
    virtual void IdleWalk();
    virtual void ToMove();
    /// Follows the host; false when this side decides.
    virtual bool OnlineAnimalUpdate();
    void ShowAnimStatusOnline() override;
    void ToIdle();
    void ToRun();
    bool IsAfoot() const;

private:
    void DangerWalk();
    void Call();
    float CarcassRadius() const;

    const PreyKind& kind;
    engine::Vec3 homePosition{0};
};
