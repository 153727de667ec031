#pragma once

#include "world_objects/BaseWupi.h"

namespace engine {
class SpriteRenderer;
}
class WaterEnter;

/// A pool of poisoned (du) water, which an antidote cleans for a while.
class DuWaterWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    /// Spends an antidote from the bag or the camp, or shows that one is lacking.
    void PutJieduyaoToWater();
    void ChangeWaterToYoudu();

    bool isDuWater = true;

private:
    void ShowPoison();
    void ChangeWaterType() const;

    engine::Ref<WaterEnter> waterEnter;
    engine::Ref<engine::SpriteRenderer> bottomSprite;
    float drinkTime = 0;  ///< Seconds until the poison is back.
    bool playerIn = false;
};
