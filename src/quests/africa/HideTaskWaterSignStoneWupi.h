#pragma once

#include "engine/scene/Object.h"
#include "quests/QuestRoles.h"

/// A sign stone of SecretWater, carried like any stone. Its sign lights while it lies on a point of the dry pool, and
/// once the water has come it stays where it lies. Its place is saved as a floor thing's; the lit sign is not, and
/// each stone asks the pool again a second after it is shown.
class HideTaskWaterSignStoneWupi : public QuestSignStone {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void StartPick() override;
    void SureToPut() override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void SetSignEnable() override;

private:
    /// Enters it into the pool's register of stones on the ground, unless it is there.
    void Register();
    engine::Sequence WaitCheckStatus();

    engine::Ref<engine::Object> signObj;
    engine::ObjectId key{};  ///< Its key in the register.
};
