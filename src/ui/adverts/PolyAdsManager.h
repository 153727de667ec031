#pragma once

#include "engine/scene/Component.h"

/// Chooses the network that plays a rewarded advert. It outlives scenes.
class PolyAdsManager : public engine::Singleton<PolyAdsManager> {
public:
    /// `type` says who is told of the reward: 0 the watch-or-pay dialog, 1 the chest, 2 the rescue tickets.
    void PlayVideoReword(int type);
};
