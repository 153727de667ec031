#pragma once

#include "core/Phrase.h"

/// What the old man and his dog share: the stages of their quest line, and a drink of water.
namespace HelpOldMan {

enum Stage {
    Unmet,
    AsksForWater,
    DogIsLost,
    DogIsThirsty,
    DogIsHungry,
    DogIsHurt,
    DogFollows,
    HasDied,
    Farewell,
    ToBeBuried,
    Buried,
};

int Current();
void RaiseTo(Stage stage);

/// The player holds out a container of fresh water, which he does not get back. False if he has none.
bool GiveWater();
/// In the player's own bubble.
void Say(const Phrase& words, float seconds = 2);

}  // namespace HelpOldMan
