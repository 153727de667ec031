#pragma once

#include "engine/scene/Component.h"

/// The developers' panel for online play: a host or a join at a tap, a short position sync, a full tool bar, moves
/// to fixed points and a few steps of the soil plots. It shows only when the developer setting asks for it; without
/// it the level has no panel, and the partner's "ChangeAllPos" moves nobody.
class OnlineConnectServer : public engine::Singleton<OnlineConnectServer> {
public:
    /// Whether the settings ask for the panel.
    static bool IsWanted();

    void Bind(engine::Fields& field) override;
    void OnCreate() override;

    void StartHost();
    void StartClient();
    void SetSyncTimeToOne();
    void FullTools();
    void FollowNpc();
    /// Moves the player to the level's test point, on the levels that have one.
    void ChangePos();
    /// And the partner to his.
    void ChangePosAll();
    void PlantGrow();
};
