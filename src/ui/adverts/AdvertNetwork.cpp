/*
 * Plays the part of an advert network by raising the events handed to Start; an event left empty
 * is passed over.
 */
#include "ui/adverts/AdvertNetwork.h"

#include <stdexcept>

#include "ui/adverts/AdvertCard.h"

namespace {

void Raise(const std::function<void()>& event) {
    if (event) event();
}

}  // namespace

void AdvertNetwork::Start(const Account& /*account*/, Events newEvents) {
    if (conditions.startFails) throw std::runtime_error("The advert network did not start");
    events = std::move(newEvents);
}

void AdvertNetwork::Load(std::string placement) {
    loadedPlacement = std::move(placement);
    loaded = !conditions.hasNoVideos;
    if (loaded) Raise(events.loaded);
}

void AdvertNetwork::Show() {
    // Cleared first: a playFailed handler may call Load before this returns, and the video it
    // loads must stay ready.
    loaded = false;
    if (conditions.playFails) return Raise(events.playFailed);
    card->Show([this](bool watched) {
        if (watched) Raise(events.rewarded);
        Raise(events.closed);
    });
}
