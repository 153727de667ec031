#pragma once

#include "quests/QuestRoles.h"

/// The tree of OldManAgain in which the old man's flute (chiba) hangs, shown only once the musician has told where.
/// A bird shot dead on its perch knocks the flute down, and the player picks it up from the ground. Only the stage is
/// saved: shown again, the flute hangs in the tree until another bird brings it down.
class HideTaskChibaOnTreeWupi : public QuestFluteTree {
public:
    static constexpr float kPerchReach = 0.5f;
    static constexpr float kFallSpeed = 5;

    void Bind(engine::Fields& field) override;
    void OnBound() override;
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;

    void CheckChibaDownFloor(engine::Vec3 deadBird) override;
    /// "PickUpChibaBtn": the flute goes into the bag, unless it is full.
    void GetChibaOnPackage() override;

    bool chibaDown = false;  ///< The flute lies on the ground.
    bool startDown = false;  ///< The flute is falling.

private:
    void CheckWupingState();
    void Landed();
    engine::Sequence SpeakChibaDownFloor();

    engine::Ref<engine::Object> birdPoint;      ///< Where a bird must die to knock the flute down.
    engine::Ref<engine::Object> chibaoTreeObj;  ///< The flute in the tree.
    engine::Ref<engine::Object> chibaFloorObj;  ///< The flute on the ground, where the fall ends.
    engine::Vec3 hangsAt;                       ///< The tree flute's own place.
};
