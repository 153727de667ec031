/*
 * Defines how the two games exchange shared matters such as the day, the weather, pauses, talk and
 * searches for items. A message's Bind lists its fields and checks them, OnHost decides whether
 * the host accepts a request and may answer with a broadcast, and Apply carries out the effect.
 * Single-word commands end in ApplyCommand, which sorts them by the sender's side and by this
 * game's role. The networked object registers itself with OnlineOtherManager when it spawns and
 * withdraws when it goes, so the manager's reference follows its lifetime.
 */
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
#include "online/OtherMessages.h"
#include "player/PeoplePlayer.h"
#include "player/skills/SkillManager.h"
#include "player/vitals/HealthManager.h"
#include "progress/HideTaskManager.h"

using engine::net::WireReader;
using engine::net::WireWriter;

namespace {

// The same text names the second player's question and the host's answer to it, so both sides
// compare against this one constant.
constexpr std::string_view kAskHideTaskEnd = "GetHideTaskEnd";
/// The host's protagonist; the second player's roles count from 0.
constexpr int kHostHead = -1;

// The host's own requests run locally with kHostPeer as their sender, so any other sender is the
// partner.
bool FromPartner(const CallContext& context) {
    return context.sender != engine::net::kHostPeer;
}

bool IsHead(int head) {
    return head == kHostHead || Constants::IsOnlineRole(head);
}

bool IsPhase(int phase) {
    return phase >= 0 && phase < engine::EnumCount<DayPhase>();
}

// A NaN fails both comparisons and is refused with the values out of range.
bool IsWeather(float level) {
    return level >= WeatherManager::kClear && level <= WeatherManager::kHeavy;
}

/// The food, water, stamina and health of a vital-stats text, each a finite number.
bool IsVitalStats(std::string_view text) {
    const SavedNumbers stats(text);
    if (stats.size() != 4) return false;
    for (std::size_t each = 0; each < stats.size(); ++each) {
        // With NAN as the fallback, a number that cannot be had fails the same test as one that is
        // NaN.
        if (std::isnan(stats.ValueOr(each, NAN))) return false;
    }
    return true;
}

}  // namespace

namespace other_messages {

// The host accepts the heartbeat from itself and refuses one from the partner.
bool Time::OnHost(Part&, const CallContext& context) const {
    return !FromPartner(context);
}
void Time::Apply(Part&) const {
    if (OnlineOtherManager::instance) OnlineOtherManager::instance->HeartbeatHeard();
}

bool WantDayNumWeather::OnHost(Part& part, const CallContext&) const {
    // While the level's managers are not there, the request counts as handled but gets no answer;
    // false would mark it as refused.
    if (!HealthManager::instance || !DayManager::instance || !WeatherManager::instance) return true;
    const DayManager& day = *DayManager::instance;
    const WeatherManager& weather = *WeatherManager::instance;
    messages::Broadcast(part, DayNumWeather{.dayNum = HealthManager::instance->dayNum,
                                            .dayType = static_cast<int>(day.currentType),
                                            .dayTime = day.currentTime,
                                            .level = weather.level,
                                            .nextLevel = weather.nextLevel,
                                            .weatherTime = weather.time});
    return true;
}

void DayNumWeather::Bind(WireFields& field) {
    field(dayNum), field(dayType), field(dayTime), field(level), field(nextLevel), field(weatherTime);
    // The phase is cast to DayPhase in Apply without a further test, so an unknown number has to
    // be stopped here.
    field.Check(dayNum >= 0 && IsPhase(dayType) && IsWeather(level) && IsWeather(nextLevel));
}
void DayNumWeather::Apply(Part&) const {
    if (WeatherManager::instance) WeatherManager::instance->SetWeatherOnlineToClient(level, nextLevel, weatherTime);
    if (HealthManager::instance) HealthManager::instance->SetOnlineDayServerToClient(dayNum);
    if (DayManager::instance) DayManager::instance->SetDayTypeOnlineToClient(static_cast<DayPhase>(dayType), dayTime);
}

bool HideTaskPlayer2::OnHost(Part&, const CallContext&) const {
    // The partner may report one thing: the turtle task at stage 2. Any other task or stage is
    // refused, so he cannot set the host's tasks freely.
    if (task != HideTask::CatchTurtle || end != 2) return false;
    if (OnlineConstants::IsHost() && HideTaskManager::instance) HideTaskManager::instance->SetTaskToEnd(task, end);
    return true;
}

bool Player2ToMainCommand::OnHost(Part& part, const CallContext&) const {
    // An unknown command is accepted and ignored. For the known one the answer joins name and
    // stage, so stage 2 travels as "SecretWater:2"; without a task manager the stage is 0.
    if (command != kAskHideTaskEnd) return true;
    const int stage = HideTaskManager::instance ? HideTaskManager::instance->GetTaskEnd(HideTask::SecretWater) : 0;
    messages::Broadcast(part, MainTo{std::string(kAskHideTaskEnd), "SecretWater:" + std::to_string(stage)});
    return true;
}
void MainTo::Apply(Part&) const {
    if (command == kAskHideTaskEnd && HideTaskManager::instance) HideTaskManager::instance->DoHideTaskOnline(result);
}

bool Command::OnHost(Part&, const CallContext& context) const {
    // The partner speaks only as the second player, and of the commands only of his collapse: the others would
    // pause or move the host.
    return !FromPartner(context) || (onlineType == OnlineConstants::kSecondPlayer && command == "Player2Die");
}
void Command::Apply(Part& part) const {
    part.ApplyCommand(command, onlineType);
}

void SavePlayer2Data::Bind(WireFields& field) {
    field(uid), field(roleType);
    // Each text is optional and limited to kMaxText, which bounds what a peer can make the host
    // keep.
    for (auto* text : {&clo, &tool, &wuping, &health}) field(*text, OnlinePlayer2Info::kMaxText);
    field(position);
    // Of a role there is; its stats must read, since the revive reckons with them.
    field.Check(Constants::IsOnlineRole(roleType) && IsVitalStats(health.value_or("")));
}
bool SavePlayer2Data::OnHost(Part&, const CallContext& context) const {
    // Only the partner's own character.
    if (!FromPartner(context) || uid != OnlineNetwork::Get().link.PartnerHello().accountId) return false;
    // With no level running there is nowhere to keep the character, so the message is accepted and
    // dropped.
    if (!OnlineConstants::IsHost() || !PlaceManager::instance) return true;
    // Health is dereferenced without a test because Bind has already refused a message whose stats
    // do not hold four numbers, which includes one without the text. The other texts may be absent
    // and are kept as empty.
    PlaceManager::instance->KeepPartnerCharacter(uid, {.roleType = roleType,
                                                       .toolData = tool.value_or(""),
                                                       .healthData = *health,
                                                       .handWupingData = wuping.value_or(""),
                                                       .clothesData = clo.value_or(""),
                                                       .pos = position});
    return true;
}

bool HelpPlayer2Relife::OnHost(Part&, const CallContext& context) const {
    return !FromPartner(context);
}
void HelpPlayer2Relife::Apply(Part&) const {
    if (!HealthManager::instance) return;
    // Without a revival just the food and water are passed on. A revival also adds health and then
    // lifts the collapse.
    if (!relife) return HealthManager::instance->FastPlayOnlineToClient(shiwu, water);
    HealthManager::instance->AddShiwuEnery(shiwu, water, health, 1);
    if (PeoplePlayer::instance) PeoplePlayer::instance->Condition().SetCollapsed(false);
}

void Talk::Bind(WireFields& field) {
    field(order), field(head), field(onlineType);
    // Phrases count from 0, so PhraseCount itself is already out of range. The head is -1 for the
    // host's protagonist or the number of an online role.
    field.Check(order >= 0 && order < SkillManager::PhraseCount() && IsHead(head));
}
bool Talk::OnHost(Part&, const CallContext& context) const {
    return !FromPartner(context) || onlineType == OnlineConstants::kSecondPlayer;
}
void Talk::Apply(Part&) const {
    if (SkillManager::instance) SkillManager::instance->StartTalk(order, head, false);
}

bool LookWhereWuping::OnHost(Part& part, const CallContext& context) const {
    if (!FromPartner(context)) return false;
    if (!PlaceManager::instance) return true;
    // The search is made in the host's level, around the position that the request carries.
    const auto found = MapManager::FindAround(wp, position);
    // A kind that this level does not let be searched for gets no answer.
    if (!found) return true;
    // Each find travels as its own message: three finds give three FoundWuping, while an empty
    // result gives one NoWuping and leaves the loop below with nothing to do.
    if (found->empty()) messages::Broadcast(part, NoWuping{});
    for (const auto& [tag, pos] : *found) messages::Broadcast(part, FoundWuping{tag, pos, wp});
    return true;
}
void FoundWuping::Apply(Part&) const {
    if (MapManager::instance) {
        // The find's tag serves as the icon's key, and the kind sent along picks the picture.
        MapManager::instance->BuildNewItemShowIcon(key, position, MapManager::kFound, BuildUtil::GetWupingSprite(wp));
    }
}
void NoWuping::Apply(Part&) const {
    if (LookTextManager::instance) LookTextManager::instance->ShowLookText(LangKey::ThisThingIsNone);
}

}  // namespace other_messages

void OnlineOtherData::AddCalls() {
    // Called from OnlineNetwork's constructor, so the messages are known before the first one can
    // arrive.
    messages::AddCalls<OnlineOtherData>(other_messages::All{});
}

void OnlineOtherData::WriteValues(WireWriter& values) const {
    values.Vector(firstPosition);
}

bool OnlineOtherData::ReadValues(WireReader& values) {
    // Read into a local first, so that a failed read leaves the old position in place.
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
    // If a newer object has registered meanwhile, the old one's departure must not clear the newer
    // reference.
    if (OnlineOtherManager::instance && OnlineOtherManager::instance->onlineOtherData.Get() == this) {
        OnlineOtherManager::instance->onlineOtherData = {};
    }
}

void OnlineOtherData::SetFirstPosition(engine::Vec3 position) {
    firstPosition = position;
    // Replicate does nothing on the partner's side, so a position set there stays local.
    OnlineNetwork::Get().Replicate(*this);
}

void OnlineOtherData::ApplyCommand(std::string_view command, int onlineType) {
    ExitManager* exit = ExitManager::instance.Get();
    // The type names the sender's side. A broadcast also runs on the host, so this test keeps a
    // game from pausing or moving on its own command.
    if (onlineType != OnlineConstants::OnlineType) {
        if (command == "StopGame") {
            // The two pause flags are independent, and each start command passes on the state of
            // the other. After StopGame, StopApp and StartGame, the exit manager is called with
            // (false, true), so it learns that the app pause still holds.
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
    // These commands go by this game's role and not by the sender, so the host, which also runs
    // its own broadcasts, passes over the two meant for the second player.
    if (OnlineConstants::IsSecondPlayer()) {
        if (command == "DamageTheClothesByDay" && PeoplePlayer::instance) {
            PeoplePlayer::instance->DamageTheClothes(true);
        } else if (command == "CutPlayer2Health" && HealthManager::instance) {
            HealthManager::instance->CostTineng(TinengChange::HealthChange, 0.1f, false);
        }
    } else if (OnlineConstants::IsHost() && command == "Player2Die") {
        if (OnlineManager::instance && OnlineManager::instance->npcPlayer) {
            // The collapse is shown on the partner's avatar; the host's own player is not touched.
            OnlineManager::instance->npcPlayer->Condition().SetCollapsed(true);
        }
    }
}
