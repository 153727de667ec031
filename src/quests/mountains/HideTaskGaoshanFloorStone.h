#pragma once

#include <string>

#include "world_objects/gathering/BaseFloorWupi.h"

/// A carried stone of GaoshanStones, laid on its circle's mark. It is a floor thing like a log, whose place the save
/// keeps; the player may carry it only while the line waits for it.
class GaoshanFloorStone : public BaseFloorWupi {
public:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void SureToPut() override;

protected:
    virtual std::string_view KeyPrefix() const = 0;
    virtual void Register() = 0;
    /// The stage allows picking it up.
    virtual bool IsWanted() const = 0;
    /// Asks the circle to look at the stones, at the stage that waits for them.
    virtual void CheckPut() = 0;

    std::string key;
};

/// The pentagon's one stone.
class HideTaskGaoshanFloorStone1 : public GaoshanFloorStone {
private:
    std::string_view KeyPrefix() const override { return "gaoshanStone1_"; }
    void Register() override;
    bool IsWanted() const override;
    void CheckPut() override;
};

/// One of the triangle's two stones.
class HideTaskGaoshanFloorStone2 : public GaoshanFloorStone {
public:
    void StartPick() override;

private:
    std::string_view KeyPrefix() const override { return "gaoshanStone2_"; }
    void Register() override;
    bool IsWanted() const override;
    void CheckPut() override;
};
