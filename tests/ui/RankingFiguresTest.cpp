/*
 * Checks the pure functions that turn a player's ranking counters into what is displayed: capped
 * texts, trophy colours, the medal with the thresholds around it, and the radar's axis weights.
 * The last test takes such weights on to the polygon's corners. No level is entered, so the cases
 * share no state and can run in any order.
 */
#include <gmock/gmock.h>

#include "ui/ranking/IndexRankingDetail.h"
#include "ui/ranking/RankingFigures.h"

namespace {

using namespace RankingFigures;

TEST(RankingFigures, ARowCapsWhatTheCardShowsWhole) {
    EXPECT_EQ(ListRank(9999), "9999");
    EXPECT_EQ(ListRank(10000), "9999+");
    EXPECT_EQ(ListScore(1000000), "999999+");
    EXPECT_EQ(CardScore(1000000), "1000000");
    EXPECT_EQ(CardScore(10000000), "9999999+");
    // The row has no colour for a place below third, while the card falls back to white, so only
    // the row's caller has to handle an empty result.
    EXPECT_EQ(ListTrophy(1), (engine::Color{1, 1, 0, 1}));
    EXPECT_EQ(ListTrophy(3), (engine::Color{0.83f, 0.53f, 0, 1}));
    EXPECT_EQ(ListTrophy(4), std::nullopt);
    EXPECT_EQ(CardTrophy(2), (engine::Color{0.83f, 0.83f, 0.83f, 1}));
    EXPECT_EQ(CardTrophy(4), engine::kWhite);
}

TEST(RankingFigures, AMedalStandsBetweenTheThresholdsAroundItsCount) {
    struct Case {
        int count, reached, from, to;
        const char* icon;
    };
    // A threshold counts as reached at equality: 9 already stands at the start of 9 to 27. Below
    // the first threshold the first icon is still shown with reached at 0, and past the last one
    // `to` is 0 because nothing follows.
    for (const Case& each :
         {Case{2, 0, 0, 3, "RankingUI/cookXunzhang_1"}, Case{9, 2, 9, 27, "RankingUI/cookXunzhang_2"},
          Case{2999, 7, 1500, 3000, "RankingUI/cookXunzhang_7"}, Case{3000, 8, 3000, 0, "RankingUI/cookXunzhang_8"}}) {
        SCOPED_TRACE(each.count);
        const MedalStep step = StepOf(each.count, AccountUtil::cookIconMap);
        EXPECT_EQ(step.reached, each.reached);
        EXPECT_EQ(step.from, each.from);
        EXPECT_EQ(step.to, each.to);
        EXPECT_EQ(step.medal->icon, each.icon);
    }
}

TEST(RankingFigures, TheRadarCapsEachAxisAndKeepsALongGameOffTheCentre) {
    // The arguments are plain ints in an order that differs from the struct's: planted comes
    // before cooked here, so swapped values would compile unnoticed.
    const auto weights = [](int days, int hunt, int run, int caught, int planted, int cooked) {
        return RadarWeights({.dayNum = days,
                             .huntNum = hunt,
                             .runNum = run,
                             .catchNum = caught,
                             .cookNum = cooked,
                             .plantNum = planted});
    };
    using testing::ElementsAre;
    using testing::FloatEq;
    EXPECT_THAT(weights(10, 5, 3, 40, 2, 30),
                ElementsAre(FloatEq(0.8f), FloatEq(1.1f), FloatEq(1.11f), FloatEq(1.12f), FloatEq(1.11f)));
    // With no days there is nothing to divide by, so fixed weights come out whatever the counters
    // hold.
    EXPECT_THAT(weights(0, 5, 3, 40, 2, 30), ElementsAre(0.4f, 0.1f, 0.1f, 0.1f, 0.1f));
    EXPECT_FLOAT_EQ(weights(100, 130, 0, 0, 0, 0)[1], 1.1f);
    // 130 hunt points in 10000 days are 0.208 a day, but more than 120 in all.
    EXPECT_FLOAT_EQ(weights(10000, 130, 0, 0, 0, 0)[1], 0.4f);
    // 100 points in 10000 days give 0.16, so a day's rate is multiplied by 16; this total is not
    // above 120, and the 0.4 floor does not apply.
    EXPECT_FLOAT_EQ(weights(10000, 100, 0, 0, 0, 0)[1], 0.16f);
    // The server's counters may be anything; they are not multiplied past an int.
    EXPECT_FLOAT_EQ(weights(1, 2000000000, 0, 0, 0, 0)[1], 1.1f);
}

TEST(RankingFigures, TheRadarPointsItsFirstCornerUpAndGoesCounterClockwise) {
    PolygonImage radar;
    radar.edgeWeights.Weights({1, 0.5f, 1, 1, 1});
    // The full radius is 50, half the shorter side of the rectangle, so a weight of 0.5 puts a
    // corner 25 from the centre.
    const auto corners = radar.Corners({{-50, -100}, {50, 100}});
    ASSERT_EQ(corners.size(), 5u);
    EXPECT_NEAR(corners[0].x, 0, 1e-4);
    EXPECT_NEAR(corners[0].y, 50, 1e-4);
    // The second lies up and to the left, at half the radius.
    EXPECT_NEAR(corners[1].x, -25 * std::cos(0.3141593f), 1e-3);
    // The second corner is 72 degrees on from the top, at 162 degrees, which is 18 degrees
    // (0.3141593 radians) above the leftward axis.
    EXPECT_NEAR(corners[1].y, 25 * std::sin(0.3141593f), 1e-3);
}

}  // namespace
