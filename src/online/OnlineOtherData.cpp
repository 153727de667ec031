#include "online/OnlineOtherData.h"

#include <string>

#include "catalogue/BuildUtil.h"
#include "core/OnlineConstants.h"
#include "core/records/OnlinePlayer2Info.h"
#include "core/tables/OnlineRoles.h"
#include "hud/LookTextManager.h"
#include "level/DayManager.h"
#include "level/ExitManager.h"
#include "level/MapManager.h"
#include "level/PlaceManager.h"
#include "level/WeatherManager.h"
#include "level/place/SavedNumbers.h"
#include "online/OnlineConnectServer.h"
#include "online/OnlineManager.h"
#include "online/OnlineOtherManager.h"
#include "player/PeoplePlayer.h"
#include "player/skills/SkillManager.h"
#include "player/vitals/HealthManager.h"
#include "progress/HideTaskManager.h"

using engine::net::WireReader;
using engine::net::WireWriter;

namespace {

namespace id {
constexpr std::uint32_t TimeServerRpc = 600596741, GetTimeClientRpc = 2749726459;
constexpr std::uint32_t WantLoadDayNumWeatherServerRpc = 4253337692, SendDayNumWeatherToClientRpc = 2022230059;
constexpr std::uint32_t HideTaskPlayer2ToServerRpc = 2756059610;
constexpr std::uint32_t Player2ToMainCommandServerRpc = 1922449325, MainToClientRpc = 3113829795;
constexpr std::uint32_t MainToPlayer2CommandServerRpc = 2467966548, Player2UpdateDataClientRpc = 261731826;
constexpr std::uint32_t SavePlayer2DataServerRpc = 165639473;
constexpr std::uint32_t HelpPlayer2RelifeServerRpc = 196741070, GetHelpPlayer2ClientRpc = 307499693;
constexpr std::uint32_t OnlineTalkServerRpc = 3335092146, OnlineTalkClientRpc = 2570103055;
constexpr std::uint32_t LookWhereWupingServerRpc = 638232653;
constexpr std::uint32_t ShowWupingForPlayer2ClientRpc = 3808393360, ShowNoWupingForPlayer2ClientRpc = 2592685045;
}  // namespace id

constexpr std::string_view kAskHideTaskEnd = "GetHideTaskEnd";
/// The longest command or answer that a game sends: the names of the table, and "SecretWater:" with a stage.
constexpr std::size_t kMaxCommand = 64;
/// The host's protagonist; the second player's roles count from 0.
constexpr int kHostHead = -1;

OnlineOtherData& Data(Networked& target) {
    return static_cast<OnlineOtherData&>(target);
}

bool FromPartner(const CallContext& context) {
    return context.sender != engine::net::kHostPeer;
}

bool IsCommand(const std::optional<std::string>& text) {
    return text && text->size() <= kMaxCommand;
}

bool IsHead(int head) {
    return head == kHostHead || Constants::IsOnlineRole(head);
}

bool IsPhase(int phase) {
    return phase >= 0 && phase < engine::EnumCount<DayPhase>();
}

bool IsWeather(float level) {
    return level >= WeatherManager::kClear && level <= WeatherManager::kHeavy;
}

/// The food, water, stamina and health of a vital-stats text, each a finite number.
bool IsVitalStats(std::string_view text) {
    const SavedNumbers stats(text);
    if (stats.size() != 4) return false;
    for (std::size_t each = 0; each < stats.size(); ++each) {
        if (std::isnan(stats.ValueOr(each, NAN))) return false;
    }
    return true;
}

}  // namespace

struct OnlineOtherData::Handlers {
    static bool Time(Networked& target, WireReader& in, const CallContext& context) {
        if (!in.Done() || FromPartner(context)) return false;
        OnlineNetwork::Get().Broadcast(target, id::GetTimeClientRpc, {});
        return true;
    }
    static bool GetTime(Networked&, WireReader& in, const CallContext&) {
        if (!in.Done()) return false;
        if (OnlineConstants::IsSecondPlayer() && OnlineOtherManager::instance) {
            OnlineOtherManager::instance->HeartbeatHeard();
        }
        return true;
    }

    static bool WantDayNumWeather(Networked& target, WireReader& in, const CallContext&) {
        if (!in.Done()) return false;
        if (!HealthManager::instance || !DayManager::instance || !WeatherManager::instance) return true;
        const DayManager& day = *DayManager::instance;
        const WeatherManager& weather = *WeatherManager::instance;
        WireWriter out;
        out.PackedInt(HealthManager::instance->dayNum);
        out.PackedInt(static_cast<int>(day.currentType));
        out.Float(day.currentTime);
        out.Float(weather.level);
        out.Float(weather.nextLevel);
        out.Float(weather.time);
        OnlineNetwork::Get().Broadcast(target, id::SendDayNumWeatherToClientRpc, out);
        return true;
    }
    static bool SendDayNumWeather(Networked&, WireReader& in, const CallContext&) {
        const int dayNum = in.PackedInt();
        const int dType = in.PackedInt();
        const float dTime = in.Float();
        const float wLevel = in.Float();
        const float wNextLevel = in.Float();
        const float wTime = in.Float();
        if (!in.Done()) return false;
        if (dayNum < 0 || !IsPhase(dType) || !IsWeather(wLevel) || !IsWeather(wNextLevel)) return false;
        if (!OnlineConstants::IsSecondPlayer()) return true;
        if (WeatherManager::instance) WeatherManager::instance->SetWeatherOnlineToClient(wLevel, wNextLevel, wTime);
        if (HealthManager::instance) HealthManager::instance->SetOnlineDayServerToClient(dayNum);
        if (DayManager::instance) DayManager::instance->SetDayTypeOnlineToClient(static_cast<DayPhase>(dType), dTime);
        return true;
    }

    static bool HideTaskPlayer2(Networked&, WireReader& in, const CallContext&) {
        const HideTask task = in.Enum<HideTask>();
        const int end = in.PackedInt();
        if (!in.Done()) return false;
        // The second player raises one stage of the host's lines: the turtle that his trap caught on level 1.
        if (task != HideTask::CatchTurtle || end != 2) return false;
        if (OnlineConstants::IsHost() && HideTaskManager::instance) HideTaskManager::instance->SetTaskToEnd(task, end);
        return true;
    }

    static bool Player2ToMainCommand(Networked& target, WireReader& in, const CallContext&) {
        const std::optional<std::string> command = in.Text();
        if (!in.Done() || !IsCommand(command)) return false;
        if (*command != kAskHideTaskEnd) return true;
        const int stage = HideTaskManager::instance ? HideTaskManager::instance->GetTaskEnd(HideTask::SecretWater) : 0;
        WireWriter out;
        out.Text(kAskHideTaskEnd);
        out.Text("SecretWater:" + std::to_string(stage));
        OnlineNetwork::Get().Broadcast(target, id::MainToClientRpc, out);
        return true;
    }
    static bool MainToClient(Networked&, WireReader& in, const CallContext&) {
        const std::optional<std::string> command = in.Text();
        const std::optional<std::string> result = in.Text();
        if (!in.Done() || !IsCommand(command) || !IsCommand(result)) return false;
        if (OnlineConstants::IsSecondPlayer() && *command == kAskHideTaskEnd && HideTaskManager::instance) {
            HideTaskManager::instance->DoHideTaskOnline(*result);
        }
        return true;
    }

    static bool MainToPlayer2Command(Networked& target, WireReader& in, const CallContext& context) {
        const std::optional<std::string> command = in.Text();
        const int onlineType = in.PackedInt();
        if (!in.Done() || !IsCommand(command)) return false;
        // The partner speaks only as the second player, and of the commands only of his collapse: the others
        // would pause or move the host.
        if (FromPartner(context) && (onlineType != OnlineConstants::kSecondPlayer || *command != "Player2Die")) {
            return false;
        }
        WireWriter out;
        out.Text(*command);
        out.PackedInt(onlineType);
        OnlineNetwork::Get().Broadcast(target, id::Player2UpdateDataClientRpc, out);
        return true;
    }
    static bool Player2UpdateData(Networked& target, WireReader& in, const CallContext&) {
        const std::optional<std::string> command = in.Text();
        const int onlineType = in.PackedInt();
        if (!in.Done() || !IsCommand(command)) return false;
        Data(target).ApplyCommand(*command, onlineType);
        return true;
    }

    static bool SavePlayer2Data(Networked&, WireReader& in, const CallContext& context) {
        const int uid = in.PackedInt();
        const int roleType = in.PackedInt();
        const std::optional<std::string> clo = in.Text();
        const std::optional<std::string> tool = in.Text();
        const std::optional<std::string> wuping = in.Text();
        const std::optional<std::string> health = in.Text();
        const engine::Vec3 position = in.Vector();
        if (!in.Done()) return false;
        // Only the partner's own character, of a role there is, with texts of a game's size; its stats must read,
        // since the revive reckons with them.
        if (!FromPartner(context) || uid != OnlineNetwork::Get().link.PartnerHello().accountId) return false;
        if (!Constants::IsOnlineRole(roleType)) return false;
        for (const auto* text : {&clo, &tool, &wuping, &health}) {
            if (*text && (*text)->size() > OnlinePlayer2Info::kMaxText) return false;
        }
        if (!IsVitalStats(health.value_or(""))) return false;
        if (!OnlineConstants::IsHost() || !PlaceManager::instance) return true;
        PlaceManager::instance->KeepPartnerCharacter(uid, {.roleType = roleType,
                                                           .toolData = tool.value_or(""),
                                                           .healthData = *health,
                                                           .handWupingData = wuping.value_or(""),
                                                           .clothesData = clo.value_or(""),
                                                           .pos = position});
        return true;
    }

    static bool HelpPlayer2Relife(Networked& target, WireReader& in, const CallContext& context) {
        const float shiwu = in.Float();
        const float water = in.Float();
        const float health = in.Float();
        const bool relife = in.Bool();
        if (!in.Done() || FromPartner(context)) return false;
        WireWriter out;
        out.Float(shiwu);
        out.Float(water);
        out.Float(health);
        out.Bool(relife);
        OnlineNetwork::Get().Broadcast(target, id::GetHelpPlayer2ClientRpc, out);
        return true;
    }
    static bool GetHelpPlayer2(Networked&, WireReader& in, const CallContext&) {
        const float shiwu = in.Float();
        const float water = in.Float();
        const float health = in.Float();
        const bool relife = in.Bool();
        if (!in.Done()) return false;
        if (!OnlineConstants::IsSecondPlayer() || !HealthManager::instance) return true;
        if (!relife) {
            HealthManager::instance->FastPlayOnlineToClient(shiwu, water);
            return true;
        }
        HealthManager::instance->AddShiwuEnery(shiwu, water, health, 1);
        if (PeoplePlayer::instance) PeoplePlayer::instance->Revive();
        return true;
    }

    static bool OnlineTalkServer(Networked& target, WireReader& in, const CallContext& context) {
        const int order = in.PackedInt();
        const int head = in.PackedInt();
        const int onlineType = in.PackedInt();
        if (!in.Done() || order < 0 || order >= SkillManager::PhraseCount() || !IsHead(head)) return false;
        if (FromPartner(context) && onlineType != OnlineConstants::kSecondPlayer) return false;
        WireWriter out;
        out.PackedInt(order);
        out.PackedInt(head);
        out.PackedInt(onlineType);
        OnlineNetwork::Get().Broadcast(target, id::OnlineTalkClientRpc, out);
        return true;
    }
    static bool OnlineTalkClient(Networked&, WireReader& in, const CallContext&) {
        const int order = in.PackedInt();
        const int head = in.PackedInt();
        const int onlineType = in.PackedInt();
        if (!in.Done() || order < 0 || order >= SkillManager::PhraseCount() || !IsHead(head)) return false;
        if (onlineType != OnlineConstants::OnlineType && SkillManager::instance) {
            SkillManager::instance->StartTalk(order, head, false);
        }
        return true;
    }

    static bool LookWhereWuping(Networked& target, WireReader& in, const CallContext& context) {
        const Wuping wp = in.Enum<Wuping>();
        const engine::Vec3 position = in.Vector();
        if (!in.Done() || !FromPartner(context)) return false;
        if (!PlaceManager::instance) return true;
        const auto found = MapManager::FindAround(wp, position);
        // A kind that this level does not let be searched for gets no answer.
        if (!found) return true;
        OnlineNetwork& network = OnlineNetwork::Get();
        if (found->empty()) network.Broadcast(target, id::ShowNoWupingForPlayer2ClientRpc, {});
        for (const auto& [tag, pos] : *found) {
            WireWriter out;
            out.Text(tag);
            out.Vector(pos);
            out.Enum(wp);
            network.Broadcast(target, id::ShowWupingForPlayer2ClientRpc, out);
        }
        return true;
    }
    static bool ShowWuping(Networked&, WireReader& in, const CallContext&) {
        const std::optional<std::string> key = in.Text();
        const engine::Vec3 position = in.Vector();
        const Wuping wp = in.Enum<Wuping>();
        if (!in.Done() || !IsCommand(key)) return false;
        if (OnlineConstants::IsSecondPlayer() && MapManager::instance) {
            MapManager::instance->BuildNewItemShowIcon(*key, position, MapManager::kFound,
                                                       BuildUtil::GetWupingSprite(wp));
        }
        return true;
    }
    static bool ShowNoWuping(Networked&, WireReader& in, const CallContext&) {
        if (!in.Done()) return false;
        if (OnlineConstants::IsSecondPlayer() && LookTextManager::instance) {
            LookTextManager::instance->ShowLookText(LangKey::ThisThingIsNone);
        }
        return true;
    }
};

void OnlineOtherData::AddCalls() {
    using H = Handlers;
    static constexpr OnlineNetwork::Call calls[] = {
        {"TimeServerRpc", id::TimeServerRpc, true, H::Time},
        {"GetTimeClientRpc", id::GetTimeClientRpc, false, H::GetTime, true},
        {"WantLoadDayNumWeatherServerRpc", id::WantLoadDayNumWeatherServerRpc, true, H::WantDayNumWeather},
        {"SendDayNumWeatherToClientRpc", id::SendDayNumWeatherToClientRpc, false, H::SendDayNumWeather, true},
        {"HideTaskPlayer2ToServerRpc", id::HideTaskPlayer2ToServerRpc, true, H::HideTaskPlayer2},
        {"Player2ToMainCommandServerRpc", id::Player2ToMainCommandServerRpc, true, H::Player2ToMainCommand},
        {"MainToClientRpc", id::MainToClientRpc, false, H::MainToClient},
        {"MainToPlayer2CommandServerRpc", id::MainToPlayer2CommandServerRpc, true, H::MainToPlayer2Command},
        {"Player2UpdateDataClientRpc", id::Player2UpdateDataClientRpc, false, H::Player2UpdateData, true},
        {"SavePlayer2DataServerRpc", id::SavePlayer2DataServerRpc, true, H::SavePlayer2Data, true},
        {"HelpPlayer2RelifeServerRpc", id::HelpPlayer2RelifeServerRpc, true, H::HelpPlayer2Relife},
        {"GetHelpPlayer2ClientRpc", id::GetHelpPlayer2ClientRpc, false, H::GetHelpPlayer2},
        {"OnlineTalkServerRpc", id::OnlineTalkServerRpc, true, H::OnlineTalkServer},
        {"OnlineTalkClientRpc", id::OnlineTalkClientRpc, false, H::OnlineTalkClient},
        {"LookWhereWupingServerRpc", id::LookWhereWupingServerRpc, true, H::LookWhereWuping},
        {"ShowWupingForPlayer2ClientRpc", id::ShowWupingForPlayer2ClientRpc, false, H::ShowWuping},
        {"ShowNoWupingForPlayer2ClientRpc", id::ShowNoWupingForPlayer2ClientRpc, false, H::ShowNoWuping},
    };
    OnlineNetwork::AddCalls(calls);
}

void OnlineOtherData::WriteValues(WireWriter& values) const {
    values.Vector(firstPosition);
}

bool OnlineOtherData::ReadValues(WireReader& values) {
    const engine::Vec3 position = values.Vector();
    if (values.Failed()) return false;
    firstPosition = position;
    return true;
}

void OnlineOtherData::OnNetworkSpawn() {
    if (OnlineOtherManager::instance) {
        OnlineOtherManager::instance->onlineOtherData = engine::Ref<OnlineOtherData>(GetHandle());
    }
}

void OnlineOtherData::OnNetworkDespawn() {
    if (OnlineOtherManager::instance && OnlineOtherManager::instance->onlineOtherData.Get() == this) {
        OnlineOtherManager::instance->onlineOtherData = {};
    }
}

void OnlineOtherData::SetFirstPosition(engine::Vec3 position) {
    firstPosition = position;
    OnlineNetwork::Get().Replicate(*this);
}

void OnlineOtherData::ApplyCommand(std::string_view command, int onlineType) {
    ExitManager* exit = ExitManager::instance.Get();
    if (onlineType != OnlineConstants::OnlineType) {
        if (command == "StopGame") {
            stopGame = true;
            if (exit) exit->SyncOnlineStopGame();
        } else if (command == "StartGame") {
            stopGame = false;
            if (exit) exit->SyncOnlineStartGame(false, stopApp);
        } else if (command == "StopApp") {
            stopApp = true;
            if (exit) exit->SyncOnlineStopGame();
        } else if (command == "StartApp") {
            stopApp = false;
            if (exit) exit->SyncOnlineStartGame(stopGame, false);
        } else if (command == "ChangeAllPos") {
            // Only a game that shows the developers' panel moves.
            if (OnlineConnectServer::instance) OnlineConnectServer::instance->ChangePos();
        }
    }
    if (OnlineConstants::IsSecondPlayer()) {
        if (command == "DamageTheClothesByDay" && PeoplePlayer::instance) {
            PeoplePlayer::instance->DamageTheClothes(true);
        } else if (command == "CutPlayer2Health" && HealthManager::instance) {
            HealthManager::instance->CostTineng(TinengChange::HealthChange, 0.1f, false);
        }
    } else if (OnlineConstants::IsHost() && command == "Player2Die") {
        if (OnlineManager::instance && OnlineManager::instance->npcPlayer) {
            OnlineManager::instance->npcPlayer->Collapses();
        }
    }
}

void OnlineOtherData::TimeServerRpc() {
    OnlineNetwork::Get().Request(*this, id::TimeServerRpc, {});
}

void OnlineOtherData::WantLoadDayNumWeatherServerRpc() {
    OnlineNetwork::Get().Request(*this, id::WantLoadDayNumWeatherServerRpc, {});
}

void OnlineOtherData::HideTaskPlayer2ToServerRpc(HideTask task, int end) {
    WireWriter out;
    out.Enum(task);
    out.PackedInt(end);
    OnlineNetwork::Get().Request(*this, id::HideTaskPlayer2ToServerRpc, out);
}

void OnlineOtherData::Player2ToMainCommandServerRpc(std::string_view command) {
    WireWriter out;
    out.Text(command);
    OnlineNetwork::Get().Request(*this, id::Player2ToMainCommandServerRpc, out);
}

void OnlineOtherData::MainToPlayer2CommandServerRpc(std::string_view command, int onlineType) {
    WireWriter out;
    out.Text(command);
    out.PackedInt(onlineType);
    OnlineNetwork::Get().Request(*this, id::MainToPlayer2CommandServerRpc, out);
}

void OnlineOtherData::SavePlayer2DataServerRpc(int uid, int roleType, std::string_view clo, std::string_view tool,
                                               std::string_view wuping, std::string_view health,
                                               engine::Vec3 position) {
    WireWriter out;
    out.PackedInt(uid);
    out.PackedInt(roleType);
    out.Text(clo);
    out.Text(tool);
    out.Text(wuping);
    out.Text(health);
    out.Vector(position);
    OnlineNetwork::Get().Request(*this, id::SavePlayer2DataServerRpc, out);
}

void OnlineOtherData::HelpPlayer2RelifeServerRpc(float shiwu, float water, float health, bool relife) {
    WireWriter out;
    out.Float(shiwu);
    out.Float(water);
    out.Float(health);
    out.Bool(relife);
    OnlineNetwork::Get().Request(*this, id::HelpPlayer2RelifeServerRpc, out);
}

void OnlineOtherData::OnlineTalkServerRpc(int order, int head, int onlineType) {
    WireWriter out;
    out.PackedInt(order);
    out.PackedInt(head);
    out.PackedInt(onlineType);
    OnlineNetwork::Get().Request(*this, id::OnlineTalkServerRpc, out);
}

void OnlineOtherData::LookWhereWupingServerRpc(Wuping wp, engine::Vec3 position) {
    WireWriter out;
    out.Enum(wp);
    out.Vector(position);
    OnlineNetwork::Get().Request(*this, id::LookWhereWupingServerRpc, out);
}
