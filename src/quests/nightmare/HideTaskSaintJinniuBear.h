#pragma once

#include "animals/predators/PredatorKinds.h"
#include "world_objects/BaseWupi.h"

class HideTaskSaintJinniuBearEnity;

/// Taurus: two bears guard the house, and both must be beaten in one fight. Each time the house sets its bears up
/// again, both stand unhurt at their points and the count starts over.
class HideTaskSaintJinniuBear : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    /// A bear that chases the player keeps its house when he runs far.
    void BeHidden() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void CheckBearShow();
    /// A bear has been beaten.
    void CheckBearIsRun();

private:
    bool IsEngaged() const;

    engine::Ref<HideTaskSaintJinniuBearEnity> bear1, bear2;
    engine::Ref<engine::Object> home1, home2;
    int awayCount = 0;
};

/// One of the bears of Taurus. It fights only the player, alone, and does not die: beaten, it runs home and vanishes
/// once he is out of sight; having given up unbeaten, it takes its post again.
class HideTaskSaintJinniuBearEnity : public BearAI {
public:
    void Bind(engine::Fields& field) override;
    void OnStep() override;

    void BeActive(engine::Vec3 homePos) override;
    void BeHidden() override { BaseAI::BeHidden(); }
    void SetWolfDamage(int num, engine::Vec3 hitPoint) override;

    bool IsEngaged() const { return followPeople; }

private:
    bool IsSharedOnline() const override { return false; }

    engine::Ref<HideTaskSaintJinniuBear> bearHomeEnity;
};
