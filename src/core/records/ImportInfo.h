#pragma once

#include <string>
#include <vector>

#include "core/records/BackupOnlineInfo.h"
#include "engine/platform/HttpLimits.h"

/// One level of a cloud backup, as the server sends it back.
struct ImportLevelInfo {
    int level = 0;
    int attackLevel = 0;  ///< The difficulty of camp raids.
    int dayNum = 0;
    int extraInt = 0;         ///< The level's hidden-quest number.
    std::string extraStr;     ///< Its hidden-quest text, or the family's save text.
    int beBuyMap = 0;         ///< Above 0: the level map was bought.
    int buPassTask = 0;       ///< Above 0: the level was finished perfectly.
    std::string playerPrefs;  ///< "key@value|key@value".

    // The row texts of `SqliteUtil::GetLevelBackup...`.
    std::string sqliteWuping;
    std::string sqliteWupingFloor;
    std::string sqlitePlants;
    std::string sqliteBuild;
    std::string sqliteHide;
    std::string sqliteFood;

    std::vector<BackupOnlineInfo> sqliteOnlineRole;
};

/// One account's cloud backup.
struct ImportInfo {
    int bid = 0;  ///< The backup's id on the server.
    int goldNum = 0;
    std::string shopThing;  ///< Bought upgrades: "name:count|name:count".
    std::vector<ImportLevelInfo> levelInfos;
};

/// The longest reply to an import, envelope and all, that the game reads; the server keeps every backup within it.
inline constexpr size_t kMaxImportReplyBytes = engine::Http::kMaxReplyBytes;
