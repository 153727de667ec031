/*
 * Stores a player's counters for a level and works out where the resulting score ranks. Beside the
 * row of each player, `ranking_scores` keeps how many players have each score of a level, so a
 * rank is a sum over the higher scores and needs no walk over the players. `Store` changes both
 * tables in one transaction, which keeps them in step. Both handlers store before they ask for a
 * rank, except for a guest, whose score is compared and not kept.
 */
#include "core/AccountRecordsJson.h"
#include "server/Limits.h"
#include "server/Refusal.h"
#include "server/Service.h"

namespace server::routes {
namespace {

using nlohmann::json;

/// What a level's counters are worth; days survived count most.
struct Weights {
    std::int64_t day = 10, hunt = 5, run = 3, catching = 1, cook = 2, plant = 2;
};

// What the game reports for one level. `attackLevel` and `die` are stored but add nothing to the
// score.
struct Counters {
    std::int64_t level, attackLevel, dayNum, hunt, run, catching, cook, plant, die;

    std::int64_t Score() const {
        constexpr Weights kWeights;
        const std::int64_t score = dayNum * kWeights.day + hunt * kWeights.hunt + run * kWeights.run +
                                   catching * kWeights.catching + cook * kWeights.cook + plant * kWeights.plant;
        // Three days, 4 hunts, 2 runs, 5 catches, 1 cooked and 1 planted give 30 + 20 + 6 + 5 + 2
        // + 2 = 65. The sum is made in 64 bits and capped, so that a score stays in the range of
        // the counters.
        return std::min(score, Form::kMaxInt);
    }
};

Counters ReadCounters(const Form& form) {
    const auto count = [&](std::string_view name) { return form.Int(name, 0, Form::kMaxInt); };
    return {
        .level = form.Int("level", 1, limits::kLevels),
        .attackLevel = form.Int("attackLevel", -1, Form::kMaxInt),
        .dayNum = count("dayNum"),
        .hunt = count("huntNum"),
        .run = count("runNum"),
        .catching = count("catchNum"),
        .cook = count("cookNum"),
        .plant = count("plantNum"),
        .die = count("dieNum"),
    };
}

void CountScore(const Call& call, std::int64_t level, std::int64_t score, std::int64_t change) {
    // Adds `change` to the players at this score: 4 players and a change of -1 leave 3. A row that
    // falls to 0 stays, and adds nothing to the sum in `RankOf`.
    call.db.Query(
        "INSERT INTO ranking_scores (level, score, players) VALUES (?, ?, ?) ON CONFLICT (level, score) "
        "DO UPDATE SET players = ranking_scores.players + excluded.players",
        {level, score, change});
}

void Store(const Call& call, std::int64_t uid, const Counters& c) {
    Transaction transaction(call.db);
    // The old score has to be read before the upsert replaces it, since it tells which count to
    // lower. `ForUpdate` is appended to the statement so that the row can be held until the
    // commit.
    const auto old = call.db.Query(
        "SELECT total_score FROM rankings WHERE uid = ? AND level = ?" + std::string(call.ForUpdate()), {uid, c.level});
    call.db.Query(
        "INSERT INTO rankings (uid, level, attack_level, day_num, hunt_num, run_num, catch_num, cook_num, plant_num, "
        "die_num, total_score, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (uid, level) "
        "DO UPDATE SET attack_level = excluded.attack_level, day_num = excluded.day_num, hunt_num = excluded.hunt_num, "
        "run_num = excluded.run_num, catch_num = excluded.catch_num, cook_num = excluded.cook_num, "
        "plant_num = excluded.plant_num, die_num = excluded.die_num, total_score = excluded.total_score, "
        "updated_at = excluded.updated_at",
        {uid, c.level, c.attackLevel, c.dayNum, c.hunt, c.run, c.catching, c.cook, c.plant, c.die, c.Score(),
         call.now});
    const std::int64_t score = c.Score();
    // A first entry for this level has no old score to leave, so one count goes up and none goes
    // down.
    if (old.empty()) {
        CountScore(call, c.level, score, 1);
    } else if (const std::int64_t was = old[0].Int(0); was != score) {
        // The lower score first, in every process, so that two moves between the same scores never wait on each
        // other.
        CountScore(call, c.level, std::min(was, score), was < score ? -1 : 1);
        // A rise from 40 to 65 takes one from 40 above and adds one to 65 here; a fall from 65 to
        // 40 adds one to 40 above and takes one from 65 here.
        CountScore(call, c.level, std::max(was, score), was < score ? 1 : -1);
    }
    transaction.Commit();
}

/// Equal scores share a rank.
std::int64_t RankOf(const Call& call, std::int64_t level, std::int64_t score) {
    // With one player at 90 and two at 80, a score of 80 ranks 1 + 1 = 2 and a score of 70 ranks 1
    // + 3 = 4. With nobody above, the sum is NULL, which COALESCE turns into 0, for rank 1.
    return 1 + call.db
                   .Query("SELECT COALESCE(SUM(players), 0) FROM ranking_scores WHERE level = ? AND score > ?",
                          {level, score})
                   .at(0)
                   .Int(0);
}

// Reads the cells by position, in the order of `kRowColumns`; a change to one needs the same
// change in the other. The caller fills in `ranking`.
RankingInfo ReadRow(const Row& row) {
    return {
        .ranking = 0,
        .uid = static_cast<int>(row.Int(0)),
        .nickName = ToHex(row.Text(1)),
        .level = static_cast<int>(row.Int(2)),
        .attackLevel = static_cast<int>(row.Int(3)),
        .dayNum = static_cast<int>(row.Int(4)),
        .huntNum = static_cast<int>(row.Int(5)),
        .runNum = static_cast<int>(row.Int(6)),
        .catchNum = static_cast<int>(row.Int(7)),
        .cookNum = static_cast<int>(row.Int(8)),
        .plantNum = static_cast<int>(row.Int(9)),
        .dieNum = static_cast<int>(row.Int(10)),
        .totalScore = static_cast<int>(row.Int(11)),
    };
}

// Ends in a space, so that a caller can append its WHERE. The join leaves out a ranking whose
// account is gone.
constexpr std::string_view kRowColumns =
    "SELECT r.uid, a.nick_name, r.level, r.attack_level, r.day_num, r.hunt_num, r.run_num, r.catch_num, r.cook_num, "
    "r.plant_num, r.die_num, r.total_score FROM rankings r JOIN accounts a ON a.id = r.uid ";

}  // namespace

json SaveRanking(Call& call) {
    // A guest, without an account, learns where he would stand and is not listed.
    const std::int64_t uid = call.form.Int("uid", 0, Form::kMaxInt) == 0 ? 0 : call.Authenticate();
    const Counters counters = ReadCounters(call.form);
    if (uid != 0) Store(call, uid, counters);
    return RankOf(call, counters.level, counters.Score());
}

json ListRanking(Call& call) {
    const std::int64_t uid = call.Authenticate();
    const Counters counters = ReadCounters(call.form);
    Store(call, uid, counters);

    MyRankingInfo info;
    // `Store` has just written this row, which is why `at(0)` expects to find it.
    info.myRanking = ReadRow(
        call.db.Query(std::string(kRowColumns) + "WHERE r.uid = ? AND r.level = ?", {uid, counters.level}).at(0));
    info.myRanking.ranking = RankOf(call, counters.level, counters.Score());
    // Ordering equal scores by `uid` gives them the same order in every reply.
    const auto top = call.db.Query(std::string(kRowColumns) +
                                       "WHERE r.level = ? ORDER BY r.total_score DESC, r.uid "
                                       "LIMIT ?",
                                   {counters.level, static_cast<std::int64_t>(limits::kRankingListLength)});
    for (size_t i = 0; i < top.size(); ++i) {
        RankingInfo row = ReadRow(top[i]);
        // Scores of 90, 80, 80 and 70 get the places 1, 2, 2 and 4, the same as `RankOf` would
        // give.
        const bool tied = i > 0 && row.totalScore == info.totalRanking.back().totalScore;
        // The list is the top of the ranking, so a place is its position unless it ties with the one above.
        row.ranking = tied ? info.totalRanking.back().ranking : static_cast<std::int64_t>(i + 1);
        info.totalRanking.push_back(std::move(row));
    }
    return info;
}

}  // namespace server::routes
