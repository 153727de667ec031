/*
 * Keeps the state of a visiting player for each pair of level and uid. SavePlayer2InfoData updates
 * the row or adds it, and ReadPlayers serves both the lookup of one player and the list for a
 * level. Positions are stored as text, with the height set to zero.
 */
#include "persistence/SqliteUtil.h"
#include "persistence/rows/Rows.h"

namespace SqliteUtil {
namespace {

std::vector<BackupOnlineInfo> ReadPlayers(const DbTerms& where) {
    const auto db = Rows::Open();
    auto row =
        db->SelectWhere(Schema::kOnlineRoles,
                        "uid, level, roleType, healthData, toolData, handWupingData, clothesData, position", where);
    std::vector<BackupOnlineInfo> players;
    while (row.Read()) {
        // The braces read the cursor from left to right, so the selected columns must stay in the
        // order of BackupOnlineInfo's members.
        players.push_back(
            {row.Int(), row.Int(), row.Int(), row.Text(), row.Text(), row.Text(), row.Text(), row.Text()});
    }
    return players;
}

// Applied on saving and again in GetPlayer2Info, so a height in an older row has no effect either:
// 3,5,8 becomes 3,0,8.
engine::Vec3 OnTheGround(engine::Vec3 pos) {
    return {pos.x, 0, pos.z};
}

}  // namespace

std::optional<OnlinePlayer2Info> GetPlayer2Info(int level, int uid) {
    const std::vector<BackupOnlineInfo> players = ReadPlayers({{"level", level}, {"uid", uid}});
    if (players.empty()) return std::nullopt;
    const BackupOnlineInfo& player = players.front();
    // A stored position that cannot be parsed puts the player at the origin instead of losing the
    // rest of the state.
    return OnlinePlayer2Info{.roleType = player.roleType,
                             .toolData = player.toolData,
                             .healthData = player.healthData,
                             .handWupingData = player.handWupingData,
                             .clothesData = player.clothesData,
                             .pos = OnTheGround(Rows::ParsePosition(player.position).value_or(engine::Vec3(0)))};
}

bool SavePlayer2InfoData(int uid, int level, const OnlinePlayer2Info& info) {
    const std::string position = Rows::FormatPosition(OnTheGround(info.pos));
    // The role type is missing here on purpose of the update: a row that exists keeps the role
    // type it was inserted with.
    const DbTerms state = {{"healthData", info.healthData},
                           {"toolData", info.toolData},
                           {"handWupingData", info.handWupingData},
                           {"clothesData", info.clothesData},
                           {"position", position}};
    return Rows::Write([&](DbAccess& db) {
        // The number of updated rows tells whether the player is known, and both statements share
        // one transaction, so no separate lookup is needed.
        if (db.UpdateInto(Schema::kOnlineRoles, state, {{"level", level}, {"uid", uid}}) > 0) return;
        db.InsertInto(Schema::kOnlineRoles, {uid, level, info.roleType, info.healthData, info.toolData,
                                             info.handWupingData, info.clothesData, position});
    });
}

std::vector<BackupOnlineInfo> ListOnlineInfoByLevel(int level) {
    return ReadPlayers({{"level", level}});
}

}  // namespace SqliteUtil
