#pragma once

#include "animals/HideTaskOdinLevel5.h"
#include "quests/norway/HideTaskOdinTrial.h"

namespace quests {

/// The fifth trial of the Odin line: walking in at its stage calls five snow wolves on the player as a raid, and
/// driving all of them off passes it. A fight that the raid manager refuses to start (a raid runs already) leaves it
/// waiting, so that the next walk in tries again.
class HideTaskOdinLevel5 : public HideTaskOdinTrial<::HideTaskOdinLevel5> {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void PassTheGame() override;
    void ResetGame() override;
    bool IsFightUnderWay() const { return wolfCome; }

private:
    bool wolfCome = false;  ///< A fight of this trial is under way.
};

}  // namespace quests
