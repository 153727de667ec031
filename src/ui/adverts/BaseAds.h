#pragma once

#include "core/GameEnums.h"
#include "ui/adverts/AdPurpose.h"
#include "ui/adverts/AdvertNetwork.h"

/// Adapts one rewarded-video network to the game: time stands still while its advert shows, and a showing gives at
/// most one reward.
class BaseAds {
public:
    BaseAds(VelunderAdsType adsType, AdvertNetwork& network) : network(network), adsType(adsType) {}
    virtual ~BaseAds() = default;

    /// Starts the network and loads the first video. Throws when the network cannot start.
    virtual void InitAds() = 0;
    /// Shows a video; false when none is ready.
    virtual bool ClickAds(AdPurpose purpose) = 0;
    /// Some time after the game is back in front. Neither network needs the reminder.
    virtual void RecheckAdsLoad() {}
    VelunderAdsType GetAdsType() const { return adsType; }

protected:
    /// Ends a showing: gives the reward if it was `earned` or else says that the advert is gone, and lets time run.
    void Settle(bool earned) const;

    AdvertNetwork& network;
    AdPurpose adType = AdPurpose::LevelHelp;  ///< What the advert that is showing is for.

private:
    VelunderAdsType adsType;
};
