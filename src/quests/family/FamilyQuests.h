#pragma once

#include "core/Phrase.h"
#include "engine/scene/Object.h"

/// What the family's island's two quest lines share: their stages, and the words of those who take part.
namespace FamilyQuests {

/// StrangeFish: the strange fish, caught, fed, set free, and the big gogok that it leaves.
enum FishStage {
    FishUntouched,
    FishInTrap,
    FishTaken,
    FishCaught,
    FishSated = 10,
    FishReleased,
    BigGouyuTaken,
};

/// Gouyu: the small gogoks, the shrine, the sea witch, the false wife and the trident.
enum BeadStage {
    BeadUntouched,
    BeadInTrap,
    BeadTaken,
    SecondBeadFound,
    BeadsLaid,
    WitchPassed,
    FalseWifeGone,
    SealBroken,
    TridentTaken,
};

int FishStageNow();
int BeadStageNow();
void RaiseFish(FishStage stage);
void RaiseBeads(BeadStage stage);

/// In the player's own bubble.
void Say(const Phrase& words, float seconds = 2);
/// In the right-hand bubble, over `mouth`.
void SayOver(engine::Ref<engine::Object> mouth, const Phrase& words, float seconds);

}  // namespace FamilyQuests
