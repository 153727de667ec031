#pragma once

#include "player/QuestButtons.h"

namespace engine {
class CapsuleCollider;
}

/// Capricorn's rock. It hurts whoever touches it and shrugs off blasts; only the bamboo monster's sword strike
/// cracks it. The fourth strike while the house is being crossed splits it and bares a stone sword, which can be
/// taken once.
class SaintMojieTask : public SwordRockButtons {
public:
    void Bind(engine::Fields& field) override;
    void OnBound() override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void SetDestory(bool, bool) override {}
    void SetStoneBroken() override;
    void GetTheSowrd() override;

    void Init();

private:
    engine::Ref<engine::Object> lieheng1, lieheng2, lieheng3;
    engine::Ref<engine::CapsuleCollider> capCollider;
    int liehengCount = 0;  ///< Strikes taken since the rock was made; lost with the level.
};
