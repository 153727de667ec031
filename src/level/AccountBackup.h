#pragma once

#include <optional>
#include <string>

#include "core/records/ImportInfo.h"
#include "engine/platform/Http.h"

/// The cloud backup of the save: the records that go to the game server, and writing a fetched one back. They read
/// the levels' definitions, and so live with the world rather than with the rest of the account. Main thread only.
namespace AccountUtil {

/// The account record, ending in the login token; none without a logged-in account.
std::optional<engine::HttpForm> GetSubmitBackupMain();
/// The owned shop upgrades, "name:count|name:count".
std::string GetBuyShopThings();
/// One level's record, ending in the login token. Opens the save database and leaves it open; throws DatabaseError
/// when a table cannot be read.
engine::HttpForm GetSubmitBackupDetail(int bid, int level);

/// The gold and the upgrades, and a save database to write the levels into. False when there is none.
bool ImportBackupMain(const ImportInfo& info);
/// The level records that cannot be imported: a level outside 1 to 12, or one whose placement resource cannot be read.
/// An import with any of them must change nothing.
int CountUnimportable(const ImportInfo& info);
/// Clears the local level and rebuilds it from its placement resource with the record's preferences. Checks the
/// level and reads the resource before it deletes anything, and changes nothing when either fails.
bool ImportBackupDetail(const ImportLevelInfo& info);
/// The record's rows and second players, over what `ImportBackupDetail` rebuilt.
bool ImportBackupDetailStep2(const ImportLevelInfo& info);

}  // namespace AccountUtil
