#pragma once

#include <span>

#include "core/Phrase.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine

/// What the woman in stone, the musician Orpheus (Aolufei) and his harp's lost strings share: the stages of their
/// quest line and the talks in which one of them borrows the player's bubble.
namespace FindAolufei {

enum Stage {
    NotStarted,
    LookingForHim,
    BodyFound,
    PrayerNeeded,
    GhostCalled,
    HarpStrung,
    CarryingHarp,
    Finished,
};

int Current();
void RaiseTo(Stage stage);
void RaiseWithTip(Stage stage);

enum class Speaker { Other, Player };

struct Line {
    Speaker speaker;
    Phrase words;
    float shown, next;
};

/// In the player's own bubble.
void Say(const Phrase& words, float seconds = 2);
/// Each line in turn, the other's over `mouth`, the player's over himself; the bubble is his again at the end.
engine::Sequence Talk(engine::Ref<engine::Object> mouth, std::span<const Line> lines);

/// Holds the player in a talk, idle; or lets him go.
void HoldPlayer(bool held);
/// The wife, if she follows him, waits while he talks.
void PauseWife(bool paused);

/// Not while an animal hunts him, and only his own body.
bool IsFreePlayer(const engine::Collider& other);

}  // namespace FindAolufei
