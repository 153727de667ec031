#pragma once

#include "engine/scene/Component.h"

/// The dialog that offers a favour for an advert or for gold carrots.
class LookAdTipManager : public engine::Singleton<LookAdTipManager> {
public:
    /// Offers the level's map (ditu).
    void OpenBuyDituMapTip();
};
