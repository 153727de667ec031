#pragma once

#include "engine/scene/Component.h"

class FireWupi;

/// The host's board of a two-player game. Without the partner link there is no game to open or to end.
class OnlineBoardManager : public engine::Singleton<OnlineBoardManager> {
public:
    // From the pause board, and from a signal fire beside which the partner is to arrive.
    void OpenOnlineBoard();
    void OpenOnlineBoard(engine::Vec3 arrival, engine::Ref<FireWupi> signalFire);

    // On leaving the level.
    void ShutDownOnline();
};
