#pragma once

#include "engine/scene/Component.h"
#include "hud/AdPurpose.h"

/// The advert chooser, as the world asks it for a video. The chooser itself is `adverts::PolyAdsManager`
/// (`ui/adverts/`); none before PrefabUtil::CreatePolyAds has made it.
class PolyAdsManager {
public:
    static inline engine::Implementer<PolyAdsManager> instance;

    /// The outcome is a call to the purpose's owner, or a message. Ignored for two real seconds after a request.
    virtual void PlayVideoReword(AdPurpose purpose) = 0;

protected:
    ~PolyAdsManager() = default;
};
