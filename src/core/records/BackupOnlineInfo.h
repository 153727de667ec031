#pragma once

#include <string>

/// One second player of a level, as a cloud backup carries it.
struct BackupOnlineInfo {
    int uid = 0;
    int level = 0;
    int roleType = 0;
    std::string healthData;
    std::string toolData;
    std::string handWupingData;
    std::string clothesData;
    std::string position;  ///< "x,0,z".

    bool operator==(const BackupOnlineInfo&) const = default;
};
