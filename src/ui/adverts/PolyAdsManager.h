#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "hud/PolyAdsManager.h"
#include "ui/adverts/BaseAds.h"

namespace adverts {

/// The advert chooser: tries the networks in turn until one has a video. PrefabUtil::CreatePolyAds makes it once, and
/// it outlives scenes.
class PolyAdsManager : public engine::Implements<::PolyAdsManager, engine::Singleton<PolyAdsManager>> {
public:
    using Singleton::instance;

    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// The outcome is a call to the purpose's owner, or a message. Ignored for two real seconds after a request.
    void PlayVideoReword(AdPurpose purpose) override;
    /// An advert covers the screen, so the back key is not for what lies under it.
    static bool IsShowing();

    const AdvertNetwork& Network(VelunderAdsType type) const { return networks.at(type); }

    /// For tests: what the networks of the next chooser will do.
    static inline std::map<VelunderAdsType, AdvertNetwork::Conditions> conditions;

private:
    template <class Adapter>
    void Register(VelunderAdsType type);
    engine::Sequence RecheckLater();

    engine::Ref<AdvertCard> card;
    std::map<VelunderAdsType, AdvertNetwork> networks;
    std::map<VelunderAdsType, std::unique_ptr<BaseAds>> myAdsMap;
    std::vector<VelunderAdsType> defaultAdsPlay;
    float cdTime = 0;
};

}  // namespace adverts
