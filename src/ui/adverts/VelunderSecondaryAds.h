#pragma once

#include "ui/adverts/BaseAds.h"

/// The network that fills in for the first one, outside Chinese Android.
class VelunderSecondaryAds : public BaseAds {
public:
    explicit VelunderSecondaryAds(AdvertNetwork& network) : BaseAds(VelunderAdsType::SecondaryAds, network) {}

    void InitAds() override;
    bool ClickAds(AdPurpose purpose) override;

private:
    void EndShowing();

    bool adLoadFinished = false;
    bool completed = false;
};
