#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/AccountRecords.h"
#include "core/GameEnums.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

/// The state of the running game that outlives scenes. Nothing here is saved: the application fills `lang`,
/// `soundOn` and `accountInfo` from the preferences at start-up, and whoever changes them stores them too.
/// Main thread only.
namespace GameData {

enum class DatabaseCheck { Untested, Present, Missing };

// Where the player is.
inline int gameLevel = 1;                      ///< The level being entered or played; 0 is the training level.
inline bool toGamePlay = true;                 ///< The loading scene goes on to the level, not to level select.
inline std::string loadTip;                    ///< The tip on the loading screen.
inline bool homeTalkTip = false;               ///< Level select has been seen, so the title screen no longer talks.
inline int gongAttackExtra = 0;                ///< Extra strength of the bow's (gong) arrows.
inline bool testModel = false;                 ///< A test scene: the level places no objects of its own.
inline engine::Ref<engine::Object> homeMusic;  ///< The menu music; see PrefabUtil.

// The player's choices.
inline Language lang = Language::English;
inline int soundOn = 1;  ///< Sound is on while this is above 0.

// The edition.
inline bool inGooglePlay = false;
inline bool ifAndroid50 = false;  ///< The edition for Android 5.0.
inline bool fcmAuth = true;       ///< Youth mode follows real-name verification, not the player's own choice.
inline DatabaseCheck checkDataBaseHere = DatabaseCheck::Untested;  ///< Whether the save file exists, on Android.
inline std::optional<std::string> dbSign;                          ///< The save file's identity stamp, on Android.

// The server's start-up reply.
inline bool hasCheckUpdate = false;  ///< It has been asked for, whatever came of it.
inline bool needUpdate = false;
inline std::optional<std::string> targetUrl;  ///< Where to download the new version.
inline std::optional<std::string> qarvNewVersionText;
inline std::optional<std::string> qarvActiveUrl, qarvActiveTitle, qarvActiveInfo;  ///< The store's current event.
inline bool debug = false;     ///< Failed saves are reported to the server.
inline int todaySuperDay = 0;  ///< Youth mode: 0 follows the calendar, 1 makes today a play day, anything else not.

// Adverts.
inline std::vector<VelunderAdsType> myAdsPlay;  ///< The networks to try, in order; empty for the default order.
inline bool nightToDayNeedAds = true;           ///< Skipping the night costs an advert or golden carrots.
inline bool extraAdsInit = false;               ///< The advert chooser has been created.
inline bool playingAds = false;

// The signed-in account.
inline std::optional<AccountInfo> accountInfo;
inline std::map<int, MyRankingInfo> rankingInfo;  ///< The rankings fetched in this run, by level.
inline std::optional<MyBackupInfo> myBackupInfo;

}  // namespace GameData
