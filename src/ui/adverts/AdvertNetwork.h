#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"

class AdvertCard;

/// Stands in for the client library of a rewarded-video network. It has a video as soon as it is asked for one, shows
/// an AdvertCard for it, and sends nothing anywhere.
class AdvertNetwork {
public:
    struct Account {
        std::string appId, appKey;
    };
    /// Any may be left empty.
    struct Events {
        std::function<void()> loaded, playFailed, rewarded, closed;
    };
    /// What a real network might do, for tests to ask for.
    struct Conditions {
        bool startFails = false, hasNoVideos = false, playFails = false, inEurope = false;
    };

    explicit AdvertNetwork(engine::Ref<AdvertCard> card) : card(card) {}

    /// Throws when the network cannot start.
    void Start(const Account& account, Events events);
    void Load(std::string placement);
    bool IsReady(const std::string& placement) const { return loaded && placement == loadedPlacement; }
    /// Uses up the loaded video. `playFailed` may come before this returns.
    void Show();

    void AskRegion(const std::function<void(bool inEurope)>& answer) const { answer(conditions.inEurope); }
    bool IsConsentDetermined() const { return consentDetermined; }
    /// The stand-in keeps no data to consent to, so the question settles itself.
    void ShowConsentDialog() { consentDetermined = true; }

    Conditions conditions;

private:
    engine::Ref<AdvertCard> card;
    Events events;
    std::string loadedPlacement;
    bool loaded = false;
    bool consentDetermined = false;
};
