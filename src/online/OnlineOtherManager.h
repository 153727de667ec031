#pragma once

#include <string_view>

#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "engine/scene/Component.h"

/// Messages to the partner about the game as a whole.
class OnlineOtherManager : public engine::Singleton<OnlineOtherManager> {
public:
    // From either side.
    void MainToPlayer2CommandToServer(std::string_view command);
    void SpeakTalkToServer(int phrase, int head);
    void WantLoadDayNumWeatherToServer();

    // From the host.
    void HelpPlayer2RelifeToServer(float food, float water, float health, int relife);

    // From the second player.
    void SyncPlayer2DataToServer(int accountId, int roleType, std::string_view clothesJson, std::string_view tools,
                                 std::string_view hand, std::string_view health, engine::Vec3 position);
    void LookWhereWupingForPlayer2(Wuping item, engine::Vec3 position);
    void HideTaskPlayer2ToServer(HideTask task, int end);
    void Player2ToMainCommandToServer(std::string_view command);
};
