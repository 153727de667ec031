#pragma once

#include "engine/scene/Component.h"

/// The monkey that follows the player about on level 11.
class HideTaskMonkeyAction : public engine::Component {
public:
    /// It leaves the player's side, begs a mango (mangguo), and in return frees the pangolin from its tree.
    void RunToEatMangguo();
    /// Frightened by a throw, it lets go of the player.
    void RunAwayByHurt();
    /// A fruit buys half a minute of its company.
    void LetMonkeyFollow();

    bool canShow = true;  ///< It is free to react.
    bool isFollowPeople = false;
    float totalFollowTime = 0;

private:
    engine::Sequence EatAndHelp();
};
