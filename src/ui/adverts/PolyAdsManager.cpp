/*
 * Sets up the advert networks and passes each request to the first one that can show a video.
 * Creation registers an adapter per network, and the order of registration is the default order of
 * trying. A request shows the loading message, then walks the order; the reward comes later from
 * the adapter, not from here.
 */
#include "ui/adverts/PolyAdsManager.h"

#include "account/RankingUtil.h"
#include "core/GameData.h"
#include "engine/Basics.h"
#include "engine/input/Input.h"
#include "ui/adverts/AdvertCard.h"
#include "ui/adverts/VelunderPrimaryAds.h"
#include "ui/adverts/VelunderSecondaryAds.h"

namespace {

constexpr float kRequestCoolDown = 2;
constexpr float kRecheckDelay = 10;

}  // namespace

namespace adverts {

void PolyAdsManager::Bind(engine::Fields& field) {
    field("card", card);
}

template <class Adapter>
void PolyAdsManager::Register(VelunderAdsType type) {
    // The adapter keeps a reference to this network, which stays valid because map entries do not
    // move when others are added.
    AdvertNetwork& network = networks.try_emplace(type, card).first->second;
    // Must come before InitAds, since starting the network and loading its first video already
    // depend on the conditions.
    network.conditions = conditions[type];
    auto adapter = std::make_unique<Adapter>(network);
    try {
        adapter->InitAds();
    } catch (const std::exception& fault) {
        // A network that fails to start gets no adapter and no place in the default order; the
        // others still work.
        fmt::print(stderr, "{} is left out: {}\n", engine::NameOf(type), fault.what());
        return;
    }
    defaultAdsPlay.push_back(adapter->GetAdsType());
    myAdsMap[type] = std::move(adapter);
}

void PolyAdsManager::OnCreate() {
    Register<VelunderPrimaryAds>(VelunderAdsType::PrimaryAds);
    if (!RankingUtil::IsCNAndroid()) Register<VelunderSecondaryAds>(VelunderAdsType::SecondaryAds);
}

void PolyAdsManager::OnFrame() {
    if (cdTime > 0) cdTime -= engine::Time::RealDelta();
    // The flag is tested last, so it is cleared only when focus returns in the Chinese Android
    // edition.
    if (engine::Input::WasFocusGained() && RankingUtil::IsCNAndroid() && std::exchange(GameData::playingAds, false)) {
        Start(RecheckLater());
    }
}

void PolyAdsManager::OnDestroy() {
    GameData::extraAdsInit = false;
}

void PolyAdsManager::PlayVideoReword(AdPurpose purpose) {
    if (cdTime > 0 || IsShowing()) return;
    GameData::playingAds = false;
    ShowAdIsLoading(purpose);
    // An order in GameData replaces the default one entirely.
    const auto& order = GameData::myAdsPlay.empty() ? defaultAdsPlay : GameData::myAdsPlay;
    if (order.empty()) return;
    // Stops at the first adapter that shows a video. The order may name a network that has no
    // adapter here, which is skipped.
    const bool started = std::ranges::any_of(
        order, [&](VelunderAdsType type) { return myAdsMap.contains(type) && myAdsMap[type]->ClickAds(purpose); });
    if (!started) ShowAdIsGone(purpose);
    // Starts after failed attempts too.
    cdTime = kRequestCoolDown;
}

bool PolyAdsManager::IsShowing() {
    return instance && instance->card->Owner().IsActive();
}

engine::Sequence PolyAdsManager::RecheckLater() {
    co_await engine::RealSeconds(kRecheckDelay);
    if (myAdsMap.contains(VelunderAdsType::PrimaryAds)) myAdsMap[VelunderAdsType::PrimaryAds]->RecheckAdsLoad();
}

}  // namespace adverts
