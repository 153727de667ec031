/*
 * Runs rewarded adverts as a cycle of load, show and settle. The network's callbacks keep two
 * flags, that an advert is ready and that its reward was earned, and the end of a showing, failed
 * or closed, settles the reward and loads the next advert.
 */
#include "ui/adverts/VelunderSecondaryAds.h"

#include "core/Settings.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Time.h"

namespace {

constexpr const char* kPlacement = "rewardedVideo";

}  // namespace

void VelunderSecondaryAds::InitAds() {
    const auto& ids = Settings::secondaryAds;
    network.Start({.appId = engine::Platform::IsAndroid() ? ids.androidGame : ids.otherGame, .appKey = {}},
                  {.loaded = [this] { adLoadFinished = true; },
                   .playFailed = [this] { EndShowing(); },
                   .rewarded = [this] { completed = true; },
                   .closed = [this] { EndShowing(); }});
    network.Load(kPlacement);
}

bool VelunderSecondaryAds::ClickAds(AdPurpose purpose) {
    adType = purpose;
    if (!adLoadFinished) return false;
    // Spent before the showing, so that a further click is refused until another load reports in,
    // and an old reward cannot count again.
    adLoadFinished = completed = false;
    engine::Time::SetScale(0);
    network.Show();
    return true;
}

void VelunderSecondaryAds::EndShowing() {
    Settle(completed);
    network.Load(kPlacement);
}
