#pragma once

#include "player/QuestButtons.h"

class HideTaskGhostFishAI;

/// The rock pool of StrangeFish on the north-western islet. Its strange fish swims in it until it is caught; the fed
/// fish is let go here, swims off as a plain fish and leaves the big gogok at the pool. What shows follows from the
/// stage alone.
class HideTaskGhostFishEnity : public StrangeFishPoolButtons {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnFrame() override;

    void LetNormalFishGo() override;

private:
    engine::Sequence FishGiveGouyu();

    engine::Ref<HideTaskGhostFishAI> ghostFishAI;
    engine::Ref<engine::Object> normalFish;  ///< The released fish.
    engine::Ref<engine::Object> bigGouyu;
    bool fishSwim = false;
    float fishSwimTime = 5;
};
