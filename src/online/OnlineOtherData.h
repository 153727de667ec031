#pragma once

#include <string_view>

#include "core/GameEnums.h"
#include "core/Wuping.h"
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

    // Requests, through OnlineOtherManager.
    void TimeServerRpc();
    void WantLoadDayNumWeatherServerRpc();
    void HideTaskPlayer2ToServerRpc(HideTask task, int end);
    void Player2ToMainCommandServerRpc(std::string_view command);
    void MainToPlayer2CommandServerRpc(std::string_view command, int onlineType);
    void SavePlayer2DataServerRpc(int uid, int roleType, std::string_view clo, std::string_view tool,
                                  std::string_view wuping, std::string_view health, engine::Vec3 position);
    void HelpPlayer2RelifeServerRpc(float shiwu, float water, float health, bool relife);
    void OnlineTalkServerRpc(int order, int head, int onlineType);
    void LookWhereWupingServerRpc(Wuping wp, engine::Vec3 position);

    /// Set on the second player while the host's pause board is open.
    bool stopGame = false;
    /// Set on the second player while the host's heartbeat has lapsed.
    bool stopApp = false;

private:
    struct Handlers;
    friend struct Handlers;

    /// A command that the host relayed, as this game acts on it.
    void ApplyCommand(std::string_view command, int onlineType);

    engine::Vec3 firstPosition{0};
};
