#pragma once

#include "engine/scene/Object.h"

class PeoplePlayer;

/// Glides the camera rig after the player.
class CameraMove : public engine::Singleton<CameraMove> {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnStep() override;

    /// A throw was released: the lead ends soon, unless the player aims again.
    void ResetCameraLate();
    /// The ground shakes for 25 seconds.
    void SetOdinTaskStart();
    /// Follows another character from now on.
    void SetNpcPlayerCamera(engine::Ref<engine::Object> character);
    /// Frames the view this far off the player until `source` ends the lead or is gone.
    void LeadFrom(engine::Ref<engine::Object> source, engine::Vec3 offset);
    void EndLead(const engine::Object& source);

    bool isShooting = false;  ///< While the player aims, the view leads the way he faces.

private:
    static constexpr float kRestHeight = 1;

    void Bob();

    engine::Ref<PeoplePlayer> player;
    engine::Ref<engine::Object> leadSource;
    engine::Vec3 lead{0};
    float speed = 2.5f;  ///< The share of the remaining way, per second.
    bool shakeDown = false;
    bool shakeUp = true;
    float shakeY = kRestHeight;
};
