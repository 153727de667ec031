#include "online/OnlineOtherManager.h"

// A solo game has no partner, so what follows reaches nobody.

void OnlineOtherManager::MainToPlayer2CommandToServer(std::string_view) {}
void OnlineOtherManager::SpeakTalkToServer(int, int) {}
void OnlineOtherManager::WantLoadDayNumWeatherToServer() {}
void OnlineOtherManager::HelpPlayer2RelifeToServer(float, float, float, int) {}
void OnlineOtherManager::SyncPlayer2DataToServer(int, int, std::string_view, std::string_view, std::string_view,
                                                 std::string_view, engine::Vec3) {}
void OnlineOtherManager::LookWhereWupingForPlayer2(Wuping, engine::Vec3) {}
void OnlineOtherManager::HideTaskPlayer2ToServer(HideTask, int) {}
void OnlineOtherManager::Player2ToMainCommandToServer(std::string_view) {}
