#pragma once

#include <string_view>

#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "engine/scene/Component.h"
#include "engine/scene/Sequence.h"

class OnlineOtherData;

/// Messages to the partner about the game as a whole. On the host it also beats the heart that tells the second
/// player the host's game goes on; on the second player it watches for that heartbeat, and pauses while it lapses.
class OnlineOtherManager : public engine::Singleton<OnlineOtherManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // From either side.
    void MainToPlayer2CommandToServer(std::string_view command);
    void SpeakTalkToServer(int order, int head);
    void WantLoadDayNumWeatherToServer();

    // From the host.
    void HelpPlayer2RelifeToServer(float shiwu, float water, float health, bool relife);

    // From the second player.
    void SyncPlayer2DataToServer(int uid, int roleType, std::string_view clo, std::string_view tool,
                                 std::string_view wuping, std::string_view health, engine::Vec3 position);
    void LookWhereWupingForPlayer2(Wuping wp, engine::Vec3 position);
    void HideTaskPlayer2ToServer(HideTask task, int end);
    void Player2ToMainCommandToServer(std::string_view command);

    /// Where a second player without a saved character first stands; the origin before the host's object is here.
    engine::Vec3 GetFirstPosition() const;
    void ResetTimeCheck() { timeCheck = timeCheckMax; }
    /// The second player heard the host's heartbeat.
    void HeartbeatHeard();

    /// This side's copy of the whole game's object; set by it as it arrives.
    engine::Ref<OnlineOtherData> onlineOtherData;
    float dinggenTimeMax = 1;  ///< Seconds between the host's heartbeats.
    float dinggenTime = 1;
    float timeCheckMax = 3;  ///< Seconds without a heartbeat after which the second player pauses.
    float timeCheck = 3;

private:
    engine::Sequence AskDayNumWeather();
};
