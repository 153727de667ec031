#pragma once

#include "world_objects/building/BaseFenceWupi.h"

/// A barrier of bamboo spikes. It hurts the predators that run into it, and each of them costs it days of its life.
class BarriorWupi : public BaseFenceWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Once it has been built, placing it again is a move.
    void StartPick() override;
    void SyncDoingPick() override;
    void ReadyToPut() override;
    void SureToPut() override;
    void NotToPut() override;

    /// Reinforces it with teeth.
    void UpdateBarr();
    /// Takes a broken one apart.
    void HuishouBarr();
    void SyncDoingFenjie() override;
    /// "PickUp", "UpdateBarr", "PutDown|x,z" or the new day of its making.
    void ChangeYingdiThings(std::string_view command) override;

protected:
    std::string_view TagPrefix() const override { return "Barrior_"; }
    void Save(PlaceSave& record) const override;
    void Restore(const PlaceSave& record) override;
    void OnStanding() override { isExist = true; }
    void OnPlayerEnter() override;
    void OnPlayerExit() override;

private:
    void Reinforce();
    void SetCarriedByPartner(bool carried);

    engine::Ref<engine::Object> otherButtons, updateObj;
    engine::Sprite carriedSprite;
    bool isExist = false;    ///< It has been built.
    bool hasUpdate = false;  ///< Reinforced.
};
