#pragma once

#include "quests/QuestRoles.h"

namespace engine {
class SpriteRenderer;
}

/// The old man's grave (fenmu) in the land of the dead, where his ghost waits for the player of HelpOldMan. Water
/// left beside it calls him; wearing the ornament, the player carries him to his dog on level 1; back here he thanks
/// the player and tells of his lost flute. Only the stage is saved: shown again, the ghost takes his look from it.
class HideTaskOldmanFengmuWupi : public QuestGrave {
public:
    static constexpr float kWaterReach = 1.5f;
    static constexpr float kFlightSpeed = 5;
    static constexpr float kFaintAlpha = 0.06f;

    void Bind(engine::Fields& field) override;
    void OnBound() override;
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;

    void CheckFengmuGetWater(engine::Vec3 point) override;
    /// Faint before the water, whole after it, gone once he travels with the player.
    void CheckWupingsShow(int taskEnd);

    bool taskStart = false;  ///< HelpOldMan is finished, or this line has begun.

private:
    engine::Sequence OldmanGhostCome();
    engine::Sequence ComeToPeopleBody();
    engine::Sequence OldmanThankyou();
    void ShowGhost(float alpha);
    /// The talk is over: the bubble goes back to the player, and he and his wife are free again.
    void EndTalk();

    engine::Ref<engine::Object> ghostTran;
    engine::Ref<engine::SpriteRenderer> ghostRender;
    engine::Ref<engine::Object> fenmuTran;  ///< Where the water must be left.
    engine::Ref<engine::Object> mousePoint;
    bool startFushen = false;  ///< The ghost flies into the player.
    engine::Ref<engine::Object> fushenTarget;
    engine::Vec3 ghostHome;  ///< Where he stands at the grave.
};
