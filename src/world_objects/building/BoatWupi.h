#pragma once

#include "world_objects/building/Wear.h"
#include "world_objects/placing/PlacedWupi.h"

class PeoplePlayer;

/// A raft. It follows whoever is aboard, and with its sail (fang) set the day's wind pushes both along. Bites age it.
class BoatWupi : public PlacedWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;
    void SureToPut() override;

    /// Boards it.
    void StartMoveBoat();
    void SyncDoingPick() override;
    /// The boat's half of getting off; LeaveTheBoat does the player's too.
    void EndMoveBoat();
    void LeaveTheBoat();
    void BoatFollowPeople(engine::Vec3 pos);
    /// The wind along x and z, or 0 with the sail furled.
    float GetSpeedX() const { return boatFly ? wind.x : 0; }
    float GetSpeedY() const { return boatFly ? wind.y : 0; }
    void OpenFang();
    void CloseFang();
    void BeHurtByAnimal(int hurtNum);

    /// Recycles (huishou) it.
    void HuishouBrokenBoat();
    void SyncDoingFenjie() override;
    /// "OpenFang", "CloseFang", "StartMoveBoat|x,z", "EndMoveBoat|x,z" or a damage.
    void ChangeYingdiThings(std::string_view command) override;

    bool boating = false;  ///< The player or the partner is aboard.
    bool boatFly = false;  ///< The sail is set.

protected:
    std::string_view TagPrefix() const override { return "Boat_"; }
    void Save(PlaceSave& record) const override;
    void Restore(const PlaceSave& record) override;
    void OnStanding() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override;

private:
    bool IsBroken() const;
    void BrokenTheTrap();
    void InitWindSpeed();
    void SetSail(bool set);
    void Moor();
    void TakeDamage(int hurtNum, void (BoatWupi::*throwOff)());
    /// The partner's avatar may be none.
    void TakeAboard(engine::Ref<PeoplePlayer> sailor, engine::Vec3 pos);
    void NpcPlayerLeaveBoat();

    Wear wear;
    int lifeMax = 0;
    engine::Vec2 wind{0};
    engine::Ref<engine::Object> trapBefore, trapBroken, fangIdle, fangFly, noColliderBox;
    engine::Ref<engine::Object> brokenBtn, boatIdleBtn, boatFlyBtn;
};
