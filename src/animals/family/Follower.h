#pragma once

#include "animals/family/Companion.h"

/// A companion that keeps near the player: the wife and her decoy.
class Follower : public Companion {
public:
    void Bind(engine::Fields& field) override;

    bool followBrannoc = true;
    bool canMove = true;
    engine::Ref<engine::Object> mousePoint;  ///< Where her speech bubble points.

protected:
    static constexpr float kStartUpSeconds = 0.5f;

    struct Manner {
        bool strolls;         ///< Now and then takes a few steps although the player is near.
        float catchUpBeyond;  ///< Further behind than this, she is set down half way.
        /// Keeps to his left or right and stops where she is going, so that neither she nor her bars cover him.
        bool besideHim = false;
    };

    Follower();

    virtual Manner GetManner() const = 0;

    void StartFollowing();
    /// Counts down to the next decision where to go, and makes it.
    void Follow();

private:
    void Decide();
};
