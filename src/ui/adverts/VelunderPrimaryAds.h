#pragma once

#include <string>

#include "ui/adverts/BaseAds.h"

/// The network of every edition. On Chinese Android it rewards even an advert that was closed early.
class VelunderPrimaryAds : public BaseAds {
public:
    explicit VelunderPrimaryAds(AdvertNetwork& network) : BaseAds(VelunderAdsType::PrimaryAds, network) {}

    void InitAds() override;
    bool ClickAds(AdPurpose purpose) override;

private:
    void EndShowing(bool earned);

    std::string placement;
    bool adWatchDone = false;
};
