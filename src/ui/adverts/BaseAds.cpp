/*
 * The reward or message goes out first, then the time scale returns to 1.
 */
#include "ui/adverts/BaseAds.h"

#include "engine/scene/Time.h"

void BaseAds::Settle(bool earned) const {
    earned ? GiveAdReward(adType) : ShowAdIsGone(adType);
    engine::Time::SetScale(1);
}
