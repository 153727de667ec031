#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the game server tells about an account. The members are named as in its JSON replies.

struct AccountInfo {
    int id = 0;
    std::string nickName;
    std::string sign;  ///< The login token. Never log or show it.
};

/// One player's row in a level's ranking.
struct RankingInfo {
    std::int64_t ranking = 0;  ///< 1 is the best.
    int uid = 0;
    std::string nickName;  ///< In hexadecimal, as it was sent.
    int level = 0;
    int attackLevel = 0;  ///< The chosen beast-attack difficulty.
    int dayNum = 0;
    int huntNum = 0, runNum = 0, catchNum = 0, cookNum = 0, plantNum = 0, dieNum = 0;
    int totalScore = 0;
};

struct MyRankingInfo {
    RankingInfo myRanking;
    std::vector<RankingInfo> totalRanking;
};

/// One level of a cloud backup.
struct BackupInfo {
    int level = 0;
    int dayNum = 0;
    int attackLevel = 0;
};

/// The account's cloud backup.
struct MyBackupInfo {
    static constexpr int kRejected = -1, kNormal = 0, kInReview = 1, kImportAllowed = 2;

    int id = 0;
    int goldNum = 0;
    int status = kNormal;  ///< Anything above kImportAllowed allows an import too.
    int version = 0;       ///< Release stamp of the game that made the backup.
    std::string backupDate;
    std::string gameUserId;  ///< Guest name of the installation that made the backup.
    std::string phoneId;     ///< The device that may import it.
    std::string reason;      ///< Why an import was rejected.
    std::vector<BackupInfo> backupInfoList;
    bool bindMail = false;
};

/// A registered online game: its id on the server, and the help code that the host shares.
struct OnlineInfo {
    int id = 0;
    std::string code;
};

/// An online game as a partner looks it up by its help code.
struct OnlineInfoDetail {
    int id = 0;
    std::string ip;  ///< The host's local addresses joined by "#", or the relay's join code.
    int port = 0;
    int level = 0;
    std::string dayNum;
    std::string helpName;
    int connectType = 0;  ///< 1 the local network, 2 the relay.
    int version = 0;
    std::string versionName;
};

/// How far an account's own invite code has come.
struct OnlineStatusInfo {
    int status = 0;  ///< 2 its own unlock is running; 1 it may not enter a friend's code.
    std::string code;
    int helpCount = 0;
    int helpMax = 0;
};

/// One end of a relay allocation, and for the host the code by which the partner joins it.
struct RelayServerData {
    std::string host;
    int port = 0;
    std::string secret;  ///< In hexadecimal. Never log or show it.
    std::string joinCode;
};
