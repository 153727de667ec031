/*
 * Drives the primary network through a cycle: load a video, show it with time stopped, settle the
 * outcome, load the next. The reward event only sets a flag; the decision falls when the advert
 * closes, so a showing pays once at most.
 */
#include "ui/adverts/VelunderPrimaryAds.h"

#include "account/RankingUtil.h"
#include "core/GameData.h"
#include "core/Settings.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Time.h"

void VelunderPrimaryAds::InitAds() {
    const auto& ids = Settings::primaryAds;
    const bool android = engine::Platform::IsAndroid();
    // The Google edition is tested first, because the plain Android test would also match it.
    placement = RankingUtil::IsAndroidWithGoogle() ? ids.googlePlacement
                : android                          ? ids.androidPlacement
                                                   : ids.otherPlacement;
    if (!RankingUtil::IsCNAndroid()) {
        network.AskRegion([this](bool inEurope) {
            if (inEurope && !network.IsConsentDetermined()) network.ShowConsentDialog();
        });
    }
    network.Start({.appId = android ? ids.androidApp : ids.otherApp, .appKey = ids.key},
                  {.loaded = {},
                   .playFailed = [this] { EndShowing(false); },
                   .rewarded = [this] { adWatchDone = true; },
                   .closed = [this] { EndShowing(adWatchDone || RankingUtil::IsCNAndroid()); }});
    network.Load(placement);
}

bool VelunderPrimaryAds::ClickAds(AdPurpose purpose) {
    adType = purpose;
    if (!network.IsReady(placement)) return false;
    GameData::playingAds = true;
    // Still set from the last showing if that one was watched to its end.
    adWatchDone = false;
    // Has to precede Show: a playback failure can settle inside that call and set the scale back
    // to 1, which a later stop would undo.
    engine::Time::SetScale(0);
    network.Show();
    // True even if playback failed, as EndShowing has then already told the player.
    return true;
}

void VelunderPrimaryAds::EndShowing(bool earned) {
    Settle(earned);
    GameData::playingAds = false;
    network.Load(placement);
}
