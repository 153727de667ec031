#pragma once

#include "world_objects/traps/PreyTrapWupi.h"

/// A small trap: an item of the bag that is set down, and can be taken back until it breaks by chance.
class BaseTrapWupi : public PreyTrapWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void SureToPut() override;
    void ThinkCatchSomeThing() override;
    void SyncDoingCaiji() override;

    /// Takes it back into the bag, with its catch.
    void GiveUpTrap();
    void SyncDoingPick() override;

    Wuping trapType{};

protected:
    std::string_view TagPrefix() const override { return "Trap_"; }
    void Save(PlaceSave& record) const override;
    void OnPlayerEnter() override;
    bool WearsOut() const override;
    bool CatchForQuest() override;
    bool CanCatchHere(Wuping animal) const override;
    void OnCollected(Wuping animal, int num) override;
    void ReportCatch() override;

private:
    int AgeLimit() const;
    void WarnOfBadPlace() const;

    engine::Ref<engine::Object> giveUpBtn, seedBtn;
};
