#pragma once

#include <nlohmann/json.hpp>

#include "core/AccountRecords.h"
#include "core/records/ImportInfo.h"

// The records as the game and its server write them in JSON. A missing field keeps its default.

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AccountInfo, id, nickName, sign)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RankingInfo, ranking, uid, nickName, level, attackLevel, dayNum,
                                                huntNum, runNum, catchNum, cookNum, plantNum, dieNum, totalScore)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MyRankingInfo, myRanking, totalRanking)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BackupInfo, level, dayNum, attackLevel)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MyBackupInfo, id, goldNum, status, version, backupDate, gameUserId,
                                                phoneId, reason, backupInfoList, bindMail)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BackupOnlineInfo, uid, level, roleType, healthData, toolData,
                                                handWupingData, clothesData, position)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ImportLevelInfo, level, attackLevel, dayNum, extraInt, extraStr,
                                                beBuyMap, buPassTask, playerPrefs, sqliteWuping, sqliteWupingFloor,
                                                sqlitePlants, sqliteBuild, sqliteHide, sqliteFood, sqliteOnlineRole)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ImportInfo, bid, goldNum, shopThing, levelInfos)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OnlineInfo, id, code)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OnlineInfoDetail, id, ip, port, level, dayNum, helpName, connectType,
                                                version, versionName)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OnlineStatusInfo, status, code, helpCount, helpMax)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RelayServerData, host, port, secret, joinCode)
