#pragma once

#include <tsl/ordered_map.h>

#include "core/Wuping.h"
#include "world_objects/building/Wear.h"
#include "world_objects/placing/PlacedWupi.h"

/// What the small and the staying traps share: one try at a catch each day while nobody is near, bait (youer) that
/// doubles the chance, collecting, and recycling once broken. Online, only the host's traps try.
class PreyTrapWupi : public PlacedWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    /// Collects the catch, or sets an empty trap again.
    void GetCatchThing();
    void SyncDoingCaiji() override;
    /// Baits it with the first seed in the bag.
    void GiveYouer();
    /// Recycles (huishou) it.
    void HuishouBrokenTrap();
    void SyncDoingFenjie() override;
    /// "GiveYouer", "YourNone", "None", "BrokenTheTrap", "NothingInTrap", "ClearCatchThing" or "Kind:units".
    void ChangeYingdiThings(std::string_view command) override;

    /// The decision of one day.
    virtual void ThinkCatchSomeThing();

    tsl::ordered_map<Wuping, int> catchThings;

protected:
    /// Saved by number.
    enum class Look { Set, Sprung, Broken };

    void Save(PlaceSave& record) const override;
    void Restore(const PlaceSave& record) override;
    void OnLeaving() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override;

    /// Whether an empty trap breaks today.
    virtual bool WearsOut() const = 0;
    /// Lets a quest put its animal in; true if that takes the place of today's try.
    virtual bool CatchForQuest() { return false; }
    virtual bool CanCatchHere(Wuping /*animal*/) const { return true; }
    virtual void OnCollected(Wuping /*animal*/, int /*num*/) {}
    virtual void RemarkOnCatch() const;
    virtual void ReportCatch() = 0;

    /// Counts it among the level's traps, from today.
    void SetUp();
    bool CheckTrapInWrongZone() const;
    bool IsNearCamp() const;
    int CatchTotal() const;
    void AddCatch(Wuping animal, int num);
    void AddAndTellCatch(Wuping animal, int num);
    /// Hands the catch out.
    void ClearCatchThing();

    Wear wear;
    float trapPutCdTime = 90;  ///< Seconds before it may decide anything.

private:
    bool IsDisturbed() const;
    bool TryToCatch();
    std::optional<Wuping> CommCatchThing() const;
    engine::Sequence ShowTrapAnimals();
    void SetLook(Look value);
    void SetBaited(bool baited);
    void ShowThingsInTrap();
    void Empty();

    engine::Ref<engine::Object> trapBefore, trapAfter, trapBroken, brokenBtn;
    engine::Ref<engine::SpriteRenderer> seedTrapBack, seedTrapFront;  ///< The bait button.
    std::vector<engine::Ref<engine::SpriteRenderer>> catchInWupings;  ///< Each shows one caught unit.
    int catchMax = 1;  ///< With this many units in it, it catches no more.

    Look look = Look::Set;
    bool hasYouer = false;
    bool firstShowTrapAnimal = false;  ///< It has decided before.
    bool willShowAnimal = false;
};
