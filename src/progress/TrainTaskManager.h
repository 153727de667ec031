#pragma once

#include "engine/scene/Component.h"

/// The title of the training's step and the two pictures that explain throwing, as the throw ends a picture. They are
/// `tasks::TrainTaskManager`, only in the scene "TrainPlay"; elsewhere `instance` is none.
class TrainTaskManager {
public:
    static inline engine::Implementer<TrainTaskManager> instance;

    /// Lets the picture fade out.
    virtual void HideTipImage() = 0;

protected:
    ~TrainTaskManager() = default;
};
