#pragma once

#include <tsl/ordered_map.h>

#include "animals/family/FamilyMember.h"
#include "core/Wuping.h"
#include "world_objects/placing/PlacedWupi.h"

class HomeMeatEnity;

/// A house, and with it a camp (yingdi): a place to sleep and a storage whose goods count as building material.
class BaseYingdiWupi : public PlacedWupi {
public:
    void Bind(engine::Fields& field) override;
    void FinishToBuild() override;

    void ClickToStore();
    void SyncDoingCaiji() override;
    void ClickToSleep();
    void SyncDoingFenjie() override;
    void RemoveSleepNameTag();
    /// Asks whether to pull an empty camp down.
    void DestroyYingdi();
    void SureDestroyYingdi();

    void ShowButtonsBySitRun();
    void HideButtons();
    void HideDestroyButtons();

    int GetNumByWuping(Wuping kind) const;
    /// "12 / 200".
    std::string GetStoreNumStr(int storeMax) const;
    /// Puts units in, or takes them out for a negative `num` (never more than there are). The goods and meat in front
    /// of the house follow; the partner is not told.
    void ChangeStore(Wuping kind, int num);
    void CheckShowHomeMeats();
    void SyncOnlineStoreThings() const;
    /// The whole storage, as it is saved.
    void ChangeYingdiThings(std::string_view command) override;

    // The family helps itself. Each says whether there was something to take.
    bool SefraAutoGiveFireWood();
    bool SefraAutoEatShiwu(FamilyMember member);
    bool SefraAutoEatWater(FamilyMember member);
    /// A raid takes up to `loseNum` units of the kinds that `wupingScoreMap` contains, and appends " Name(units)" to
    /// `losses` for each. Gives the units that this camp could not supply.
    int LoseWupingByAnimalAttack(int loseNum, const auto& wupingScoreMap, std::string& losses) {
        return LoseToRaid(
            loseNum, [&](Wuping kind) { return wupingScoreMap.contains(kind); }, losses);
    }

    /// Change both through ChangeStore. A kind stays listed, with 0, after its last unit has gone.
    tsl::ordered_map<Wuping, int> storeThings;
    int storeNum = 0;

protected:
    std::string_view TagPrefix() const override { return "yingdi_"; }
    void Save(PlaceSave& record) const override;
    void Restore(const PlaceSave& record) override;
    void OnStanding() override;
    void OnLeaving() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override { HideButtons(); }

private:
    engine::Vec3 SetPointSleep() const;
    std::string SleepTag() const { return nameTag + "_Sleep"; }
    void SetStore(tsl::ordered_map<Wuping, int> things);
    void ShowStore();
    std::optional<Wuping> FeedFamily(FamilyMember member, bool (*suits)(Wuping));
    int LoseToRaid(int loseNum, const std::function<bool(Wuping)>& isWanted, std::string& losses);

    engine::Ref<engine::Object> storeObj, yingdiDestroyBtn, sleepPointLeft, sleepPointRight;
    engine::Ref<engine::Object> noBuildBox;  ///< Keeps other footprints off the floor, on which the player may walk.
    std::vector<engine::Ref<HomeMeatEnity>> homeMeats;
};
