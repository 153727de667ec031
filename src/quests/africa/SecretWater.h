#pragma once

/// The stages of SecretWater, which the dry pool and its sign stones share.
namespace SecretWater {

enum Stage {
    Unfound,
    Found,   ///< The player has stood in the dry pool.
    Filled,  ///< A stone lies on each of its four points, and the water has come.
};

int Current();

}  // namespace SecretWater
