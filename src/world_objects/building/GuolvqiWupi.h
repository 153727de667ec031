#pragma once

#include "world_objects/placing/PlacedWupi.h"

/// A water filter (guolvqi). It breaks after a number of uses.
class GuolvqiWupi : public PlacedWupi {
public:
    void Bind(engine::Fields& field) override;

    bool CanGuolvWater() const { return guolvNum <= kGuolvMaxNum; }
    /// Lighting its fire begins a use, and putting it out ends one.
    void SetFire(bool show);
    /// Recycles (huishou) a broken one.
    void HuishouGuolvqi();
    void SyncDoingFenjie() override;
    /// The number of uses.
    void ChangeYingdiThings(std::string_view command) override;

protected:
    std::string_view TagPrefix() const override { return "Guolvqi_"; }
    void Save(PlaceSave& record) const override;
    void Restore(const PlaceSave& record) override { ChangeYingdiThings(record.saveData); }
    void OnStanding() override { ScareOffPrey(); }
    void OnPlayerEnter() override;
    void OnPlayerExit() override;

private:
    static constexpr int kGuolvMaxNum = 32;

    void CheckGuolvqiStatus();

    engine::Ref<engine::Object> fireObj, normalObj, brokenObj;
    int guolvNum = 0;
};
