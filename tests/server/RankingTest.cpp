/*
 * Sends scores to the ranking endpoints and checks the places they return, who appears in the list
 * and which counters are refused. Places are kept per level, and equal scores share one.
 */
#include "server/BackupTest.h"

namespace {

using RankingTest = BackupTest;
RUN_ON_BOTH_BACKENDS(RankingTest);

TEST_P(RankingTest, ListsEveryoneByScoreAndSharesTiedPlaces) {
    const Player bran = Register("brannoc", "phone-a", "Bran");
    const Player wren = Register("wren-of-the-hill", "phone-b", "<b>Wren</b>");
    const Player moss = Register("moss-in-the-rain", "phone-c", "Moss");
    // The third of the six counters comes back as catchNum and the last as dieNum, as checked
    // below.
    EXPECT_EQ(Ok("velunderRank/saveRanking", RankingFields(bran, 3, 20, {4, 2, 30, 10, 5, 1})), 1);
    EXPECT_EQ(Ok("velunderRank/saveRanking", RankingFields(moss, 3, 9)), 2);

    // Wren has saved nothing, yet is listed: the counters sent with the list request count as
    // well. They equal Moss's, so both stand second.
    const json list = Ok("velunderRank/list", RankingFields(wren, 3, 9));
    EXPECT_EQ(list["myRanking"]["ranking"], 2);
    EXPECT_EQ(list["myRanking"]["uid"], wren.id);
    // Nicknames travel as hex, so the markup in this one doesn't reach the reply as it is.
    EXPECT_EQ(list["myRanking"]["nickName"], server::ToHex("<b>Wren</b>"));
    ASSERT_EQ(list["totalRanking"].size(), 3u);
    const json& first = list["totalRanking"][0];
    EXPECT_EQ(first["uid"], bran.id);
    EXPECT_EQ(first["ranking"], 1);
    EXPECT_EQ(first["nickName"], server::ToHex("Bran"));
    EXPECT_EQ(first["dayNum"], 20);
    EXPECT_EQ(first["catchNum"], 30);
    EXPECT_EQ(first["dieNum"], 1);
    EXPECT_GT(first["totalScore"].get<int>(), list["totalRanking"][1]["totalScore"].get<int>());
    EXPECT_EQ(list["totalRanking"][1]["ranking"], 2);
    EXPECT_EQ(list["totalRanking"][2]["ranking"], 2);
    // A player who falls back is counted at his new place only.
    EXPECT_EQ(Ok("velunderRank/saveRanking", RankingFields(bran, 3, 5)), 3);
    EXPECT_EQ(Ok("velunderRank/list", RankingFields(wren, 3, 9))["myRanking"]["ranking"], 1);
    // Other levels keep their own rankings.
    EXPECT_EQ(Ok("velunderRank/list", RankingFields(wren, 1, 5))["totalRanking"].size(), 1u);
}

TEST_P(RankingTest, AGuestLearnsHisPlaceAndIsNotListed) {
    const Player bran = Register("brannoc");
    Ok("velunderRank/saveRanking", RankingFields(bran, 1, 8));
    const std::string before = Snapshot();
    // Fifty days against Bran's eight would take first place, and the guest is told so, but the
    // snapshot shows that nothing was stored.
    EXPECT_EQ(Ok("velunderRank/saveRanking", RankingFields(Player{.id = 0, .phoneId = "guest"}, 1, 50)), 1);
    EXPECT_EQ(Snapshot(), before);
}

TEST_P(RankingTest, RefusesCountersOutOfRange) {
    const Player bran = Register("brannoc");
    // Each set breaks one bound: level 0, level 13, a negative day and a negative counter.
    for (const auto& fields : {RankingFields(bran, 0, 8), RankingFields(bran, 13, 8), RankingFields(bran, 1, -1),
                               RankingFields(bran, 1, 8, {-5, 0, 0, 0, 0, 0})}) {
        ExpectRefused("velunderRank/saveRanking", fields, "ParamError");
    }
}

}  // namespace
