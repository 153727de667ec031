#pragma once

#include "core/Phrase.h"
#include "engine/Math.h"
#include "engine/render/Renderer.h"

/// The stage of the Odin line and the looks that its pieces share.
namespace OdinQuest {

inline constexpr int kStatueFound = 1;
inline constexpr int kGemsSet = 2;
inline constexpr int kFinished = 16;

inline constexpr engine::Color kRed{0.76f, 0, 0, 1};
inline constexpr engine::Color kGreen{0, 0.76f, 0, 1};
inline constexpr engine::Color kAwake{1, 1, 1, 1};
inline constexpr engine::Color kAsleep{0.5f, 0.5f, 0.5f, 1};

int Stage();
/// Only ever raises it; the second player's game keeps the host's.
void Raise(int stage);
/// Over the player's head.
void Say(const Phrase& line, float seconds);

}  // namespace OdinQuest
