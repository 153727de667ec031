#pragma once

#include "engine/scene/Component.h"

/// Pays golden carrots (luobo) in a level and shows it. Drawn by `adverts::AddGoldLuoboManager` (`ui/adverts/`); none
/// in a scene without one.
class AddGoldLuoboManager {
public:
    static inline engine::Implementer<AddGoldLuoboManager> instance;

    /// The balance rises at once. Does nothing unless `num` is positive.
    virtual void SetAddGoldShow(int num) = 0;

protected:
    ~AddGoldLuoboManager() = default;
};
