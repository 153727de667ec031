#pragma once

#include "quests/QuestRoles.h"

class WaterScaler;

/// The dry pool of SecretWater. When a sign stone lies on each of its four points the water comes, fading in over a
/// few seconds, and it is a place to drink, marked on the map. Only the stage is saved: shown again, it takes its look
/// from that. The second player's pool stays dry until the host says that his has filled.
class HideTaskWaterWupi : public QuestSpring {
public:
    static constexpr float kRiseSeconds = 4;
    static constexpr float kFullTransparency = 0.4f;

    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnFrame() override;

    void FinishTheTask() override;
    void SetWaterComeOnlineForPlayer2() override;

private:
    engine::Sequence CheckSignStoneStatus();
    /// Leaves the full water at its own look, without the rise.
    engine::Sequence LazyHideWaterScaler();
    void ShowFull(bool full);
    void AddMapMarker();

    engine::Ref<engine::Object> fullWaterObj, emptyWaterObj;
    engine::Ref<WaterScaler> waterMesh;
    bool comeWater = false;              ///< The water is rising.
    float comeWaterTime = kRiseSeconds;  ///< Seconds left of the rise.
};
