#pragma once

#include <vector>

#include "engine/scene/Component.h"

class FireWupi;

/// Every fire that was lit or restored in this level.
class FireManager : public engine::Singleton<FireManager> {
public:
    void AddNewFire(engine::Ref<FireWupi> fire);
    /// The rest of the night is skipped.
    void FastPlay(float leftTime);
    // The training, in which fires do not burn down, shrinks them by hand.
    void TrainToMiddleFire();
    void TrainToLittleFire();

    /// Those that were taken down read as none.
    std::vector<engine::Ref<FireWupi>> fires;

private:
    void SetTrainingFires(float lifeTime, float scale);
};
