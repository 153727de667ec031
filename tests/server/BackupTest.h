/*
 * Turns a player and a few varying values into the request fields of the backup and ranking calls,
 * and sends the common ones. Many values are fixed here and checked by the tests in the replies,
 * so a change here needs the same change there. BackUp returns the id that the level and import
 * fields carry; an application has to be sent before ApproveLatest has one to approve.
 */
#pragma once

#include "server/Review.h"
#include "server/ServerTest.h"

/// A player's backups and rankings as the game sends them.
class BackupTest : public ServerTest {
protected:
    static constexpr const char* kVersion = "20230831";

    // Two rows split by a bar: for build and 3 it gives build,1.5,0,3|build,2,0,4.25. The level
    // stands only in the first row.
    static std::string LevelRows(const std::string& table, int level) {
        return table + ",1.5,0," + std::to_string(level) + "|" + table + ",2,0,4.25";
    }

    // The gameUserId is made from the phoneId, such as guest-phone-b, so a reply shows which
    // device it belongs to.
    static Fields MainFields(const Player& player) {
        return As(player, {{"uid", std::to_string(player.id)},
                           {"phoneId", player.phoneId},
                           {"gameUserId", "guest-" + player.phoneId},
                           {"goldNum", "120"},
                           {"version", kVersion},
                           {"shopThing", "Bag:1|Axe:2"}});
    }

    static Fields LevelFields(const Player& player, int bid, int level, int day) {
        // The level also goes into the preferences, the rows and the online roles; they have to
        // agree, as a role row of another level gets the record refused.
        const std::string l = std::to_string(level);
        return As(player, {{"uid", std::to_string(player.id)},
                           {"bid", std::to_string(bid)},
                           {"level", l},
                           {"attackLevel", "2"},
                           {"dayNum", std::to_string(day)},
                           {"extraInt", "132"},
                           {"extraStr", "雾 <b>"},
                           {"beBuyMap", "1"},
                           {"bePassTask", "3"},
                           {"playerPrefs", "level_status_" + l + "@2|PlayerTool_" + l + "@axe"},
                           {"sqliteWuping", LevelRows("taken", level)},
                           {"sqliteWupingFloor", LevelRows("moved", level)},
                           {"sqlitePlants", LevelRows("plant", level)},
                           {"sqliteBuild", LevelRows("build", level)},
                           {"sqliteHide", LevelRows("hide", level)},
                           {"sqliteFood", LevelRows("food", level)},
                           {"sqliteOnline", R"({"target":[{"uid":9,"level":)" + l +
                                                R"(,"roleType":1,"healthData":"h","toolData":"t","handWupingData":"w",)"
                                                R"("clothesData":"c","position":"1.5,0,2"}]})"}});
    }

    /// The same fields, but for one value.
    static Fields With(Fields fields, std::string_view name, const std::string& value) {
        // The fields came by value, so the caller's stay as they were. A name that is not among
        // them changes nothing and raises no error, so a misspelt one sends the record as it was.
        for (auto& [field, text] : fields) {
            if (field == name) text = value;
        }
        return fields;
    }

    /// The backup id.
    int BackUp(const Player& player, const std::vector<std::pair<int, int>>& levelsAndDays) {
        const int bid = Ok("velunderAccount/backupMain", MainFields(player)).get<int>();
        for (const auto& [level, day] : levelsAndDays) {
            Ok("velunderAccount/backupDetail", LevelFields(player, bid, level, day));
        }
        return bid;
    }

    // The name and the reason travel as hex, which lets the reason carry a line break.
    static Fields ApplyFields(const Player& player, int reason) {
        return As(player, {{"uid", std::to_string(player.id)},
                           {"nickName", server::ToHex("Brannoc")},
                           {"goldNum", "15"},
                           {"phoneId", player.phoneId},
                           {"gameUserId", "guest-" + player.phoneId},
                           {"reasonType", std::to_string(reason)},
                           {"reason", server::ToHex("A new phone\nand an old one")},
                           {"phoneType", "Linux"},
                           {"inGoogle", "0"},
                           {"version", kVersion}});
    }

    void Apply(const Player& player, int reason) { Ok("velunderAccount/backupApply", ApplyFields(player, reason)); }

    static Fields ImportFields(const Player& player, int bid, int version = 20230831) {
        return As(player, {{"uid", std::to_string(player.id)},
                           {"version", std::to_string(version)},
                           {"phoneId", player.phoneId},
                           {"gameUserId", "guest-" + player.phoneId},
                           {"bid", std::to_string(bid)}});
    }

    /// The counters grow in the order hunt, run, catch, cook, plant, die.
    static Fields RankingFields(const Player& player, int level, int day, std::array<int, 6> counters = {}) {
        Fields fields{{"uid", std::to_string(player.id)},
                      {"level", std::to_string(level)},
                      {"attackLevel", "1"},
                      {"dayNum", std::to_string(day)}};
        const char* names[] = {"huntNum", "runNum", "catchNum", "cookNum", "plantNum", "dieNum"};
        // Names and counters pair by position, so a seventh counter needs a seventh name.
        for (size_t i = 0; i < counters.size(); ++i) fields.emplace_back(names[i], std::to_string(counters[i]));
        fields.emplace_back("gameUserId", "guest-" + player.phoneId);
        // With id 0 the fields go without what As adds for a player.
        return player.id == 0 ? fields : As(player, fields);
    }

    // Takes the last of the pending list. A failed ASSERT leaves just this function, before the
    // Commit, and the calling test goes on.
    void ApproveLatest() {
        server::Transaction transaction(Db());
        const auto pending = server::PendingApplications(Db());
        ASSERT_FALSE(pending.empty());
        ASSERT_TRUE(server::Approve(Db(), pending.back().id));
        transaction.Commit();
    }
};
