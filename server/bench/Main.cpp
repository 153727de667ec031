// velunder-server-bench: simulated players against real server processes, on SQLite and on PostgreSQL.
//
// Each run seeds a ranking of many accounts straight into the database, starts the servers, and lets every simulated
// player, on a thread and a connection of its own, sign in, back up twelve levels (one record after another) and read
// the rank list, each phase by itself, pausing between two requests as a person would. With --pause-ms 0 the players
// do not pause, which shows what the servers can take at most. It prints one "name value" line per figure, then checks
// that every level of the last backup is stored whole. Then the crowds (Crowd.h): thousands of connections at once
// against one server of default settings.

#include <algorithm>
#include <chrono>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/platform/PasswordHash.h"
#include "server/Database.h"
#include "server/Form.h"
#include "server/bench/Bodies.h"
#include "server/bench/Crowd.h"
#include "server/bench/Figures.h"
#include "server/bench/Readers.h"
#include "server/testing/Client.h"
#include "server/testing/ServerProcess.h"
#include "server/testing/TempPostgres.h"
#include "support/TempFolder.h"

namespace {

using namespace server;
using bench::Figures;
using testing::Fields;
using Clock = std::chrono::steady_clock;

struct Options {
    int accounts = 100'000;
    int players = 100;
    int logins = 3;
    int backups = 3;
    int lists = 10;
    /// A person's pause between two taps, on average; 0 finds what the server can take at most.
    int pauseMs = 1000;
    bool postgres = true;
    bool sqlite = true;
    bool crowds = true;
    bool bodies = true;
    bool readers = true;
    bench::CrowdOptions crowd;
};

// Levels run from 1 to 12 in both the backup loop and CountLost, so a whole backup is 13 requests:
// the main record and one per level.
constexpr int kLevels = 12;
// Seed writes level 1 literally into its rankings statement, so this value has to stay the same as
// that one for the lists to read the seeded ranking.
constexpr int kRankedLevel = 1;
constexpr const char* kPassword = "bench-password";

// Seed fills in the uid, name and phoneId. The login phase adds the sign, which the later requests
// carry, and the backup phase adds the bid, under which CountLost looks for the levels. Within a
// phase, only the player's own thread writes to it.
struct Player {
    int uid = 0;
    std::string name, sign, phoneId;
    int bid = 0;
};

// The text depends on nothing but the arguments, so CountLost can build it again and compare. Two
// Stone rows of level 1 in round 0 read "Stone1,0.5,0,0.25,0|Stone1,1.5,0,3.25,0|". The round ends
// each row, which tells a row of the last backup from one of an earlier backup.
std::string Rows(const std::string& kind, int level, int count, int round) {
    std::string rows;
    for (int i = 0; i < count; ++i) rows += fmt::format("{}{},{}.5,0,{}.25,{}|", kind, level, i, i * 3, round);
    return rows;
}

/// About what the game sends for a level that has been played for some weeks: some 25 kB.
Fields LevelRecord(const Player& player, int level, int round) {
    const std::string l = std::to_string(level);
    return {{"uid", std::to_string(player.uid)},
            {"bid", std::to_string(player.bid)},
            {"level", l},
            {"attackLevel", "1"},
            {"dayNum", std::to_string(10 + round)},
            {"extraInt", "0"},
            {"extraStr", ""},
            {"beBuyMap", "0"},
            {"bePassTask", "0"},
            {"playerPrefs", Rows("PlayerInfo_" + l + "@", level, 20, round)},
            {"sqliteWuping", Rows("Stone", level, 250, round)},
            {"sqliteWupingFloor", Rows("Log", level, 300, round)},
            {"sqlitePlants", Rows("Berry", level, 60, round)},
            {"sqliteBuild", Rows("Fire", level, 80, round)},
            {"sqliteHide", "1,2|2,1"},
            {"sqliteFood", Rows("Meat", level, 20, round)},
            {"sign", player.sign}};
}

// Needs the sign from the login phase. The level is the one that Seed filled, so the player is
// ranked among the seeded accounts.
Fields RankingForm(const Player& player, int day) {
    return {{"uid", std::to_string(player.uid)},
            {"sign", player.sign},
            {"level", std::to_string(kRankedLevel)},
            {"attackLevel", "1"},
            {"dayNum", std::to_string(day)},
            {"huntNum", "12"},
            {"runNum", "4"},
            {"catchNum", "60"},
            {"cookNum", "30"},
            {"plantNum", "9"},
            {"dieNum", "1"},
            {"gameUserId", "guest-" + player.name}};
}

/// Many ranked accounts, inserted in large statements, and the simulated players' own accounts.
std::vector<Player> Seed(Database& database, const Options& options) {
    auto db = database.Borrow();
    // A fixed seed, so that each run with the same number of accounts ranks the same scores.
    std::mt19937 random(7);
    constexpr int kBatch = 500;
    // Hashed once and stored for every simulated player, since they share one password. The ranked
    // accounts get "-" in its place, as none of them signs in here.
    const std::string hash = engine::HashPassword(kPassword);
    // Everything up to the commit is one transaction, so the many inserts are not committed one by
    // one.
    Transaction transaction(*db);
    for (int first = 0; first < options.accounts; first += kBatch) {
        // The last statement may be shorter: 1,200 accounts go in as 500, 500 and 200.
        const int count = std::min(kBatch, options.accounts - first);
        std::string accounts =
                        "INSERT INTO accounts (id, user_name, pass_hash, nick_name, game_user_id, phone_id, "
                        "created_at) VALUES ",
                    rankings =
                        "INSERT INTO rankings (uid, level, attack_level, day_num, hunt_num, run_num, catch_num, "
                        "cook_num, plant_num, die_num, total_score, updated_at) VALUES ";
        std::vector<Value> accountValues, rankingValues;
        for (int i = 0; i < count; ++i) {
            const std::int64_t id = first + i + 1;
            // The values are bound in the order of the question marks, four for an account and
            // five for a ranking. A column added to either statement needs its value at the same
            // place in the list below.
            accounts += std::string(i ? "," : "") + "(?, ?, ?, ?, '', 'seed', 0)";
            accountValues.insert(accountValues.end(),
                                 {id, "seed" + std::to_string(id), std::string("-"), "Seed " + std::to_string(id)});
            // Three random numbers make the score: day 100, hunt 40 and catch 250 give 1000 + 200
            // + 250 = 1450.
            const std::int64_t day = random() % 200, hunt = random() % 100, catching = random() % 500;
            rankings += std::string(i ? "," : "") + "(?, 1, 1, ?, ?, 0, ?, 0, 0, 0, ?, 0)";
            rankingValues.insert(rankingValues.end(), {id, day, hunt, catching, day * 10 + hunt * 5 + catching});
        }
        db->Query(accounts, accountValues);
        db->Query(rankings, rankingValues);
    }
    std::vector<Player> players;
    for (int i = 0; i < options.players; ++i) {
        // The players' ids follow directly on the ranked accounts: with 100,000 of those, the
        // first player is 100,001. They get no ranking row here.
        Player player{.uid = options.accounts + i + 1, .name = fmt::format("bench-player-{}", i)};
        player.phoneId = "bench-device-" + std::to_string(i);
        db->Query(
            "INSERT INTO accounts (id, user_name, pass_hash, nick_name, game_user_id, phone_id, created_at) "
            "VALUES (?, ?, ?, ?, '', ?, 0)",
            {std::int64_t{player.uid}, player.name, hash, player.name, player.phoneId});
        players.push_back(player);
    }
    // Counts the players at each score of a level, so it has to run after the last ranking is
    // inserted. Three accounts at 1450 become one row with players = 3.
    db->Query(
        "INSERT INTO ranking_scores (level, score, players) SELECT level, total_score, COUNT(*) FROM rankings "
        "GROUP BY level, total_score");
    transaction.Commit();
    if (database.GetKind() == Database::Kind::kPostgres) {
        // The seeded ids were chosen here, so the numbering of new accounts starts after them.
        db->Query("SELECT setval(pg_get_serial_sequence('accounts', 'id'), (SELECT MAX(id) FROM accounts))");
        // Refreshes the planner's statistics after the bulk insert, so that queries are not
        // planned as if the tables were still empty.
        db->Query("ANALYZE");
    }
    return players;
}

/// Half to one and a half times the average pause, so that the players do not march in step.
void Pause(const Options& options) {
    // One generator for each thread, so no lock is needed, seeded from the thread's id so that the
    // threads draw different pauses.
    thread_local std::mt19937 random(std::hash<std::thread::id>()(std::this_thread::get_id()));
    const int average = options.pauseMs;
    if (average > 0) {
        // An average of 1000 gives 500 plus 0 to 1000, so 500 to 1500 ms. At 0 the thread does not
        // sleep at all.
        std::this_thread::sleep_for(std::chrono::milliseconds(average / 2 + random() % (average + 1)));
    }
}

/// Every player on a thread of its own, all at once.
template <class Work>
double InParallel(std::vector<Player>& players, const std::vector<std::string>& urls, Work work) {
    const auto start = Clock::now();
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < players.size(); ++i) {
        // The index is captured by value because the loop goes on changing it. The rest is
        // captured by reference, which holds because the threads are joined before this function
        // returns.
        threads.emplace_back([&, i] {
            // Players are dealt out to the servers in turn: with two servers, even indexes go to
            // the first and odd ones to the second. A player keeps the same server in every phase.
            testing::Client client(urls[i % urls.size()]);
            work(client, players[i]);
        });
    }
    // Destroying a jthread joins it, so this waits for every player. Without it the clock would be
    // read while they still play.
    threads.clear();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

/// Each level record of the last backup of every player, whole. The number of those that are not.
int CountLost(Database& database, const std::vector<Player>& players, int lastRound) {
    // Reads the database directly instead of asking a server, so it checks what was really stored.
    auto db = database.Borrow();
    int lost = 0;
    for (const Player& player : players) {
        const auto rows = db->Query(
            "SELECT level, day_num, sqlite_wuping, sqlite_wuping_floor FROM backup_levels "
            "WHERE bid = ? ORDER BY level",
            {std::int64_t{player.bid}});
        // Levels without a row count as lost: 9 rows found add 3.
        lost += kLevels - static_cast<int>(rows.size());
        for (const Row& row : rows) {
            const int level = static_cast<int>(row.Int(0));
            // The day has to be the one LevelRecord sent in that round, 12 for the last of three
            // backups, and the two longest texts have to match to the last character.
            const bool whole = row.Int(1) == 10 + lastRound && row.Text(2) == Rows("Stone", level, 250, lastRound) &&
                               row.Text(3) == Rows("Log", level, 300, lastRound);
            lost += whole ? 0 : 1;
        }
    }
    return lost;
}

// Plays the three phases one after another, since each builds on what the one before left in the
// players. They are taken by value because the phases write into them. The result is the number of
// lost levels and failed requests together, so 0 means a clean run.
int Run(const std::string& name, Database& database, const std::vector<std::string>& urls, std::vector<Player> players,
        const Options& options) {
    Figures logins, backups, lists;
    const double loginSeconds = InParallel(players, urls, [&](testing::Client& client, Player& player) {
        for (int i = 0; i < options.logins; ++i) {
            Pause(options);
            // The clock starts after the pause, so the latency is the server's alone. The seconds
            // of the whole phase do include the pauses, so the rates printed show the load that
            // the players made.
            const auto start = Clock::now();
            const auto reply =
                client.Post("velunderAccount/login",
                            {{"userName", player.name}, {"passWord", kPassword}, {"phoneId", player.phoneId}});
            // A reply without a code reads as 0 and so counts as failed.
            const bool ok = reply.value("code", 0) == 200;
            logins.Add(Milliseconds(start), ok);
            if (ok) player.sign = reply["data"]["sign"];
        }
    });
    logins.Print(name + ".login", loginSeconds, 1);

    const double backupSeconds = InParallel(players, urls, [&](testing::Client& client, Player& player) {
        for (int round = 0; round < options.backups; ++round) {
            Pause(options);
            const auto start = Clock::now();
            const auto main = client.Post("velunderAccount/backupMain", {{"uid", std::to_string(player.uid)},
                                                                         {"phoneId", player.phoneId},
                                                                         {"gameUserId", "guest"},
                                                                         {"goldNum", "300"},
                                                                         {"version", "20230831"},
                                                                         {"shopThing", "Bag:1"},
                                                                         {"sign", player.sign}});
            bool ok = main.value("code", 0) == 200;
            // Replaced in every round, so it ends as the bid of the last backup that was begun. If
            // the last round fails here, the older bid stays, and its levels count as lost because
            // they carry an earlier round.
            if (ok) player.bid = main["data"];
            // Stops at the first level that fails. The whole backup is then one failure, and its
            // latency covers only the requests sent.
            for (int level = 1; ok && level <= kLevels; ++level) {
                ok = client.Post("velunderAccount/backupDetail", LevelRecord(player, level, round)).value("code", 0) ==
                     200;
            }
            backups.Add(Milliseconds(start), ok);
        }
    });
    // One backup is 13 requests: 300 backups in 100 seconds print as 3 per second and 39 requests
    // per second.
    backups.Print(name + ".backup_12_levels", backupSeconds, 1 + kLevels);

    const double listSeconds = InParallel(players, urls, [&](testing::Client& client, Player& player) {
        for (int i = 0; i < options.lists; ++i) {
            Pause(options);
            const auto start = Clock::now();
            const auto reply = client.Post("velunderRank/list", RankingForm(player, 20 + i));
            // The code is checked first, so the data of a failed reply is not looked into. A list
            // passes only with exactly 50 entries.
            lists.Add(Milliseconds(start), reply.value("code", 0) == 200 && reply["data"]["totalRanking"].size() == 50);
        }
    });
    lists.Print(name + ".rank_list", listSeconds, 1);

    // Rounds count from 0, so the last of three backups is round 2.
    const int lost = CountLost(database, players, options.backups - 1);
    std::cout << fmt::format("{}.levels_lost {}\n", name, lost) << std::flush;
    return lost + logins.Failures() + backups.Failures() + lists.Failures();
}

int RunSqlite(const Options& options) {
    // Declared first and so destroyed last, after the server process and the database handle that
    // use its files.
    TempFolder folder;
    // The server is told only the folder, so the file seeded here has to bear the name that the
    // server opens in it.
    auto database = OpenSqlite((folder.Path() / "velunder-server.db").string());
    database->CreateSchema();
    auto players = Seed(*database, options);
    // Every simulated player connects from this machine's one address.
    testing::ServerProcess process(
        {"--data-dir", folder.Path().string(), "--threads", "128", "--connections-per-address", "128"});
    return Run("sqlite", *database, {process.Url()}, std::move(players), options);
}

int RunPostgres(const Options& options) {
    // Declared before everything that connects to it, so it is still there while the servers and
    // the database handle are torn down.
    testing::TempPostgres postgres(true);
    const std::string conninfo = postgres.NewDatabase();
    auto database = OpenPostgres(conninfo);
    database->CreateSchema();
    auto players = Seed(*database, options);
    TempFolder first, second;
    // Both servers share one database but have a data folder each. The players are split between
    // them, so 64 connections per address are enough for the default 100 players, 50 to a server.
    const auto arguments = [&](const TempFolder& data) {
        return std::vector<std::string>{"--data-dir", data.Path().string(),        "--database", conninfo, "--threads",
                                        "64",         "--connections-per-address", "64"};
    };
    testing::ServerProcess one(arguments(first));
    testing::ServerProcess two(arguments(second));
    return Run("postgres_two_servers", *database, {one.Url(), two.Url()}, std::move(players), options);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Simulated players against velunder-server");
    app.add_option("--accounts", options.accounts, "Accounts in the ranking")->capture_default_str();
    app.add_option("--players", options.players, "Simulated players at once")->capture_default_str();
    app.add_option("--logins", options.logins, "Sign-ins of each player")->capture_default_str();
    app.add_option("--backups", options.backups, "Backups of each player")->capture_default_str();
    app.add_option("--lists", options.lists, "Rank lists read by each player")->capture_default_str();
    app.add_option("--pause-ms", options.pauseMs, "Average pause of a player between requests")->capture_default_str();
    // The leading "!" makes CLI11 store false when the flag is given, so each part runs unless it
    // is left out.
    app.add_flag("!--no-postgres", options.postgres, "Leave out the run on PostgreSQL");
    app.add_flag("!--no-sqlite", options.sqlite, "Leave out the run on SQLite");
    app.add_flag("!--no-crowds", options.crowds, "Leave out the crowds of connections");
    app.add_flag("!--no-bodies", options.bodies, "Leave out the unfinished bodies of 8 MB");
    app.add_flag("!--no-readers", options.readers, "Leave out the slow readers of the largest import");
    app.add_option("--crowd-players", options.crowd.players, "Kept-alive players at once, a request each every 10 s")
        ->capture_default_str();
    app.add_option("--crowd-seconds", options.crowd.seconds, "How long the crowd and the household play")
        ->capture_default_str();
    app.add_option("--crowd", options.crowd.only, "Play only this crowd: shared, bodies, stop or rush");
    // Returns from main by itself on --help or a wrong argument, before any server is started.
    CLI11_PARSE(app, argc, argv);
    try {
        // The parts run one after another, and each adds its failures. A failure does not stop the
        // later parts, but an exception that gets here does. The exit code is 0 only when the sum
        // is 0.
        int faults = 0;
        if (options.sqlite) faults += RunSqlite(options);
        if (options.postgres) faults += RunPostgres(options);
        if (options.crowds) faults += bench::RunCrowds(options.crowd);
        if (options.bodies) faults += bench::RunUnfinishedBodies({});
        if (options.readers) faults += bench::RunSlowImportReaders({});
        return faults == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "velunder-server-bench: " << error.what() << '\n';
        return 1;
    }
}
