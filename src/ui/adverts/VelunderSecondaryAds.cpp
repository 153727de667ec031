#include "ui/adverts/VelunderSecondaryAds.h"

#include "core/LangUtil.h"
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
                   .closed = [this] { OnShowComplete(); }});
    network.Load(kPlacement);
}

bool VelunderSecondaryAds::ClickAds(AdPurpose purpose) {
    adType = purpose;
    if (!adLoadFinished) return false;
    adLoadFinished = completed = false;
    engine::Time::SetScale(0);
    network.Show();
    return true;
}

void VelunderSecondaryAds::OnShowComplete() {
    if (completed) {
        GiveAdReward(adType);
    } else {
        ShowAdMessage(adType, LangUtil::GetValue(LangKey::AdsIsGone), 2);
    }
    EndShowing();
}

void VelunderSecondaryAds::EndShowing() {
    network.Load(kPlacement);
    engine::Time::SetScale(1);
}
