#include "online/OnlineConnectManager.h"

#include <memory>

#include "account/AccountUtil.h"
#include "account/GameServer.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/tables/Releases.h"
#include "engine/Basics.h"
#include "engine/Strings.h"
#include "online/OnlineNetwork.h"
#include "online/OnlineUtil.h"
#include "persistence/PrefsUtil.h"

namespace {

constexpr float kLanConnectSeconds = 4;
constexpr float kLanPauseSeconds = 2;
constexpr float kRelayJoinSeconds = 12;
constexpr float kRelayConnectSeconds = 10;
constexpr int kLocalNetwork = 1;

}  // namespace

void OnlineConnectManager::Bind(engine::Fields& field) {
    field.State("posting", posting);
    field.State("tip", tipTime > 0 ? tip : std::string());
    field.State("found", onlineInfo.has_value());
}

void OnlineConnectManager::ShowTipText(std::string_view text, float seconds) {
    tip = text;
    tipTime = seconds;
}

engine::net::Hello OnlineConnectManager::HelloOf() const {
    return {.helpCode = helpCode,
            .release = Constants::VersionCurrent,
            .accountId = GameData::accountInfo ? GameData::accountInfo->id : 0};
}

void OnlineConnectManager::SubmitCode(std::string_view code) {
    if (posting) return;
    const std::string trimmed(engine::Trim(code));
    if (!GameData::accountInfo) return ShowTipText(LangUtil::GetValue(LangKey::NeedAccountLogin));
    if (trimmed.empty()) return;
    posting = true;
    ShowTipText(AccountUtil::GetErrorMsg("OnlineFind"));
    Start(LookUp(trimmed));
}

engine::Sequence OnlineConnectManager::LookUp(std::string code) {
    const auto request = GameServer::Post("velunderOnline/getOnlineInfo",
                                          AccountUtil::SignedForm(*GameData::accountInfo, {{"code", code}}));
    co_await engine::Until([&] { return request.Done(); });
    posting = false;
    const auto result = GameServer::Read<OnlineInfoDetail>(request);
    if (!request.Ok() || request.Text().empty()) co_return ShowTipText(LangUtil::GetValue(LangKey::ServiceNoReply));
    if (result.data) {
        onlineInfo = result.data;
        helpCode = code;
        GameData::gameLevel = onlineInfo->level;
        OnlineConstants::OnlineDate = onlineInfo->dayNum;
        co_return;
    }
    if (result.msg == "ParamError") ShowTipText(AccountUtil::GetErrorMsg("CantFindCaller"));
    if (result.msg == "AccountNotExist" || result.msg == "AccountFrozen") ShowTipText(result.error, 3);
}

void OnlineConnectManager::GotoOnline() {
    if (posting || !onlineInfo) return;
    if (onlineInfo->version != Constants::VersionCurrent) {
        return ShowTipText(LangUtil::GetValue(LangKey::GameVersionNotMatch) + onlineInfo->versionName);
    }
    if (PrefsUtil::GetLevelStatus(onlineInfo->level) < 0) {
        return ShowTipText(LangUtil::GetValue(LangKey::NeedOpenTheLevel));
    }
    if (onlineInfo->connectType == kLocalNetwork) {
        std::vector<std::string> ips;
        for (const std::string_view ip : engine::Split(onlineInfo->ip, "#"))
            if (!ip.empty()) ips.emplace_back(ip);
        if (ips.empty()) return ShowTipText(LangUtil::GetValue(LangKey::OnlineFailOfNotLocal));
        OnlineConstants::OnlineType = OnlineConstants::kSecondPlayer;
        OnlineConstants::UseRelay = false;
        posting = true;
        Start(ConnectIp(0, std::move(ips), onlineInfo->port));
        return;
    }
    OnlineConstants::OnlineType = OnlineConstants::kSecondPlayer;
    OnlineConstants::UseRelay = true;
    posting = true;
    relayOnlineId = onlineInfo->id;
    relayCheckTime = kRelayJoinSeconds;
    Start(JoinRelay(onlineInfo->ip, onlineInfo->id));
}

engine::Sequence OnlineConnectManager::ConnectIp(std::size_t start, std::vector<std::string> ips, int port) {
    OnlineNetwork& network = OnlineNetwork::Get();
    for (std::size_t index = start; index < ips.size(); ++index) {
        if (network.StartClient(ips[index], static_cast<std::uint16_t>(port), HelloOf())) {
            co_await engine::Until([&] { return network.link.IsConnected() || !network.IsRunning(); });
            // The host takes this game into its level once it has admitted it.
            for (float waited = 0; waited < kLanConnectSeconds && !network.link.IsConnected(); waited += 0.1f) {
                co_await engine::RealSeconds(0.1f);
            }
            if (network.link.IsConnected()) co_return;
        }
        network.Shutdown();
        co_await engine::RealSeconds(kLanPauseSeconds);
    }
    OnlineConstants::OnlineType = OnlineConstants::kOffline;
    OnlineConstants::UseRelay = false;
    Failed(LangUtil::GetValue(LangKey::OnlineFailOfNotLocal));
}

engine::Sequence OnlineConnectManager::JoinRelay(std::string joinCode, int id) {
    if (joinCode.empty()) co_return;
    const auto task = std::make_shared<RelayUtil::Task>();
    Start(RelayUtil::JoinRelayServerFromJoinCode(joinCode, task));
    co_await engine::Until([&] { return task->done; });
    if (!task->data) co_return;
    OnlineNetwork& network = OnlineNetwork::Get();
    if (network.IsRunning() || !network.StartClientThroughRelay(*RelayUtil::EndOf(*task->data), HelloOf())) {
        co_return Failed(LangUtil::GetValue(LangKey::OnlineFailOfNetBad));
    }
    relayCheckTime = 0;
    co_await engine::Seconds(kRelayConnectSeconds);
    if (network.link.IsConnected()) co_return;
    network.Shutdown();
    OnlineConstants::OnlineType = OnlineConstants::kOffline;
    OnlineConstants::UseRelay = false;
    Failed(LangUtil::GetValue(LangKey::OnlineFailOfNetBad));
    ReportFailure(id);
}

void OnlineConnectManager::Failed(std::string_view tipText) {
    posting = false;
    ShowTipText(tipText);
}

void OnlineConnectManager::ReportFailure(int id) {
    if (!GameData::accountInfo) return;
    Start([](engine::HttpRequest request) -> engine::Sequence {
        co_await engine::Until([&] { return request.Done(); });
    }(GameServer::Post("velunderOnline/failConnectOnline",
                                          AccountUtil::SignedForm(*GameData::accountInfo, {{"id", std::to_string(id)}}),
                                          3)));
}

void OnlineConnectManager::OnFrame() {
    const float delta = engine::Time::Delta();
    if (tipTime > 0) tipTime -= delta;
    if (relayCheckTime > 0) {
        relayCheckTime -= delta;
        if (relayCheckTime <= 0) {
            posting = false;
            ReportFailure(relayOnlineId);
        }
    }
    OnlineNetwork::Get().Service();
}
