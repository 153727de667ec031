#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/AccountRecords.h"
#include "engine/net/Link.h"
#include "engine/scene/Component.h"

/// The title scene's board for joining a friend's level: look the help code up, check that this game may join,
/// and connect through the local network or the relay. Once connected, the host takes this game into its level.
class OnlineConnectManager : public engine::Singleton<OnlineConnectManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    /// Looks a help code up; the found game is then shown.
    void SubmitCode(std::string_view code);
    /// Checks the found game and connects.
    void GotoOnline();
    void ShowTipText(std::string_view tip, float seconds = 2.5f);

    std::optional<OnlineInfoDetail> onlineInfo;
    bool posting = false;
    std::string tip;
    float tipTime = 0;
    float relayCheckTime = 0;
    int relayOnlineId = 0;

private:
    engine::Sequence LookUp(std::string code);
    engine::Sequence ConnectIp(std::size_t start, std::vector<std::string> ips, int port);
    engine::Sequence JoinRelay(std::string joinCode, int id);
    void Failed(std::string_view tipText);
    void ReportFailure(int id);
    engine::net::Hello HelloOf() const;
    std::string helpCode;
};
