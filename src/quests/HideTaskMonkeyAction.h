#pragma once

#include "engine/scene/Component.h"

/// The monkey that follows the player about on level 11.
class HideTaskMonkeyAction : public engine::Component {
public:
    /// It leaves the player's side, begs a mango (mangguo), and in return frees the pangolin from its tree.
    void RunToEatMangguo();
    /// Frightened by a throw, it lets go of the player.
    void RunAwayByHurt();

    bool canShow = true;  ///< It is free to react.

private:
    engine::Sequence EatAndHelp();
};
