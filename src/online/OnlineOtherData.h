#pragma once

#include <string_view>

#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "online/Messages.h"
#include "online/OnlineNetwork.h"

/// The networked object of the whole game, which the host makes: where the second player first arrives, the
/// heartbeat, the pause, the day and the weather, and the other messages that concern both games.
class OnlineOtherData : public engine::Singleton<OnlineOtherData, Networked> {
public:
    static void AddCalls();

    void WriteValues(engine::net::WireWriter& values) const override;
    bool ReadValues(engine::net::WireReader& values) override;
    void OnNetworkSpawn() override;
    void OnNetworkDespawn() override;

    engine::Vec3 FirstPosition() const { return firstPosition; }
    /// Host only; the partner's copy follows.
    void SetFirstPosition(engine::Vec3 position);

    /// Sends one of the game's messages (online/OtherMessages.h) to the host, which acts and answers.
    template <class M>
    void Announce(const M& message) {
        messages::Request(*this, message);
    }

    /// A command that the host relayed, as this game acts on it.
    void ApplyCommand(std::string_view command, int onlineType);

    /// Set on the second player while the host's pause board is open.
    bool stopGame = false;
    /// Set on the second player while the host's heartbeat has lapsed.
    bool stopApp = false;

private:
    engine::Vec3 firstPosition{0};
};
