/*
 * Gives fences one age and one broken state, which subclasses can reach, while the swap of
 * pictures and collider stays private in Break.
 */
#pragma once

#include "world_objects/building/Wear.h"
#include "world_objects/placing/PlacedWupi.h"

/// Something that blocks the way until it has stood for `barrMaxDay` days.
class BaseFenceWupi : public PlacedWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;
    void SureToPut() override;
    void FinishToBuild() override;

    // Judges the age as last counted; it doesn't move `wear` on to today.
    void CheckIfBroken();

protected:
    void Save(PlaceSave& record) const override;
    void Restore(const PlaceSave& record) override;

    Wear wear;
    int barrMaxDay = 0;
    bool broken = false;

private:
    void Break();

    engine::Ref<engine::Object> normalObj, brokenObj;
    engine::Ref<engine::Collider> bodyCollier;
};
