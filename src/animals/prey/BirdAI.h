#pragma once

#include "animals/BaseAI.h"
#include "engine/audio/Audio.h"

/// A bird that perches on one point of a path and now and then flies to a neighbouring one. Only an arrow kills it.
class BirdAI : public BaseAI {
public:
    BirdAI();

    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void BeActiveFlyPoint(std::span<const engine::Vec3> points) override;
    /// It only takes off sooner.
    void BeDanger() override;
    void BeDie(DieType dieType) override;
    void BeCatch() override;
    void SyncDoingCaiji() override;
    std::optional<OnlineAnimalStatus> GetOnlineAnimalStatus() override;

    /// The training level's bird was hit, and leaves for good.
    void SetTrainFlyRun();

private:
    void WakeForPartner() override { BeActiveFlyPoint(onlineBirdPos); }
    void ShowAnimStatusOnline() override;
    void FollowPath();
    void ChangePos();
    void FlyTowards(engine::Vec3 perch);
    void SetFlying(bool value);

    Wuping birdType{};
    std::vector<engine::Vec3> flyPoints;
    int currentPosId = 0;  ///< The point that it sits on or flies to.
    float idleTime = 10;   ///< Seconds until the next flight.
    bool flying = false;
    bool trainFlyRun = false;

    engine::AudioClip birdNormalClip, birdHurtClip;
};
