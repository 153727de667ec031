/*
 * Keeps the two games in step by a heartbeat and sends the messages that concern both. On the
 * host, OnFrame counts dinggenTime down and announces a beat at zero. On the second player it
 * counts timeCheck down, which HeartbeatHeard refills; if it runs out, stopApp is set and
 * ExitManager pauses the game until the next beat. The remaining methods wrap their arguments in a
 * message for the host.
 */
#include "online/OnlineOtherManager.h"

#include "core/OnlineConstants.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "level/ExitManager.h"
#include "online/OnlineOtherData.h"
#include "online/OtherMessages.h"

// Each message goes only once the whole game's object is here: in a solo game it never is, and what follows reaches
// nobody.

void OnlineOtherManager::Bind(engine::Fields& field) {
    field("dinggenTimeMax", dinggenTimeMax);
    field("timeCheckMax", timeCheckMax);
    field.State("stopGame", onlineOtherData && onlineOtherData->stopGame);
    field.State("stopApp", onlineOtherData && onlineOtherData->stopApp);
    field.State("timeCheck", timeCheck);
}

void OnlineOtherManager::OnCreate() {
    // Both countdowns start full, so the second player has the whole timeCheckMax to hear a first
    // beat.
    dinggenTime = dinggenTimeMax;
    timeCheck = timeCheckMax;
}

void OnlineOtherManager::OnStart() {
    if (OnlineConstants::IsSecondPlayer()) Start(AskDayNumWeather());
}

engine::Sequence OnlineOtherManager::AskDayNumWeather() {
    // Once; a game whose object comes later hears of the day and the weather at the host's next change.
    co_await engine::Seconds(1);
    WantLoadDayNumWeatherToServer();
}

void OnlineOtherManager::OnFrame() {
    const float elapsed = engine::Time::Delta();
    if (OnlineConstants::IsHost()) {
        // Counted in game time: a paused host beats no more, and so pauses the second player too.
        if ((dinggenTime -= elapsed) <= 0) {
            if (onlineOtherData) onlineOtherData->Announce(other_messages::Time{});
            // Restarted even when there was no object to announce through, and from the full
            // value, so a frame's overshoot is not carried into the next interval.
            dinggenTime = dinggenTimeMax;
        }
        return;
    }
    if (!OnlineConstants::IsSecondPlayer() || !onlineOtherData) return;
    OnlineOtherData& data = *onlineOtherData;
    // While either pause holds, the countdown rests, so a pause ordered by the host does not turn
    // into a lapsed heartbeat as well.
    if (data.stopApp || data.stopGame) return;
    if ((timeCheck -= elapsed) > 0) return;
    // Set before the pause so that the check above turns the following frames away: one lapse
    // pauses once. With the defaults that takes three silent seconds, about three missed beats.
    data.stopApp = true;
    if (ExitManager::instance) ExitManager::instance->SyncOnlineStopGame();
}

void OnlineOtherManager::HeartbeatHeard() {
    // The exchange clears the flag and tells whether it was set, so only the first beat after a
    // lapse resumes the game. The host's own pause may still hold, hence stopGame goes along.
    if (onlineOtherData && std::exchange(onlineOtherData->stopApp, false) && ExitManager::instance) {
        ExitManager::instance->SyncOnlineStartGame(onlineOtherData->stopGame, false);
    }
    timeCheck = timeCheckMax;
}

engine::Vec3 OnlineOtherManager::GetFirstPosition() const {
    return onlineOtherData ? onlineOtherData->FirstPosition() : engine::Vec3{0};
}

void OnlineOtherManager::MainToPlayer2CommandToServer(std::string_view command) {
    if (onlineOtherData)
        onlineOtherData->Announce(other_messages::Command{std::string(command), OnlineConstants::OnlineType});
}

void OnlineOtherManager::SpeakTalkToServer(int order, int head) {
    if (onlineOtherData) onlineOtherData->Announce(other_messages::Talk{order, head, OnlineConstants::OnlineType});
}

void OnlineOtherManager::WantLoadDayNumWeatherToServer() {
    if (onlineOtherData) onlineOtherData->Announce(other_messages::WantDayNumWeather{});
}

void OnlineOtherManager::HelpPlayer2RelifeToServer(float shiwu, float water, float health, bool relife) {
    if (onlineOtherData) onlineOtherData->Announce(other_messages::HelpPlayer2Relife{shiwu, water, health, relife});
}

void OnlineOtherManager::SyncPlayer2DataToServer(int uid, int roleType, std::string_view clo, std::string_view tool,
                                                 std::string_view wuping, std::string_view health,
                                                 engine::Vec3 position) {
    // On the host this does nothing. The views are copied into strings, so the message does not
    // depend on the caller's buffers.
    if (onlineOtherData && OnlineConstants::IsSecondPlayer()) {
        onlineOtherData->Announce(other_messages::SavePlayer2Data{uid, roleType, std::string(clo), std::string(tool),
                                                                  std::string(wuping), std::string(health), position});
    }
}

void OnlineOtherManager::LookWhereWupingForPlayer2(Wuping wp, engine::Vec3 position) {
    if (onlineOtherData) onlineOtherData->Announce(other_messages::LookWhereWuping{wp, position});
}

void OnlineOtherManager::HideTaskPlayer2ToServer(HideTask task, int end) {
    if (onlineOtherData && OnlineConstants::IsSecondPlayer())
        onlineOtherData->Announce(other_messages::HideTaskPlayer2{task, end});
}

void OnlineOtherManager::Player2ToMainCommandToServer(std::string_view command) {
    if (onlineOtherData) onlineOtherData->Announce(other_messages::Player2ToMainCommand{std::string(command)});
}
