#pragma once

#include "core/Phrase.h"

/// What the turtles of the mountain lake share: the stages of their quest line, and the player's words.
namespace TurtleFindMother {

enum Stage {
    BearOnGuard,
    BearGone,
    TurtlesOut,
    ThreeCarried,
    FourCarried,
    AtHome,
};

int Current();
/// The line is played in this game: solo or on the host, never on the online second player.
bool PlaysHere();
void RaiseTo(Stage stage);
/// In the player's own bubble.
void Say(const Phrase& words, float seconds = 2);
/// In the bubble that other characters borrow, which shows it even while it is lent.
void Tell(const Phrase& words, float seconds);

}  // namespace TurtleFindMother
