#include <thread>

#include <nlohmann/json.hpp>

#include "account/AccountUtil.h"
#include "account/LoopbackServer.h"
#include "account/RankManager.h"
#include "account/RankingUtil.h"
#include "core/GameData.h"
#include "support/MenuTest.h"

namespace {

using namespace std::chrono_literals;

/// The Jungle's rank notice before a server that answers every upload with the rank it is given.
class RankNoticeTest : public MenuTest {
protected:
    RankNoticeTest() { options.server = server.Address(); }

    void Enter(bool signedIn) {
        Launch();
        if (signedIn) {
            AccountUtil::SetAccountInfo({9, RankingUtil::Str2HexStr("Brannoc"), "0123456789abcdef"});
            GameData::accountInfo = AccountUtil::GetAccountInfo();
        }
        Play({"level 1"});
    }

    /// A save on `day` that the server ranks `rank`; false when nothing was sent.
    bool Save(int day, std::int64_t rank) {
        server.ReplyWith({nlohmann::json{{"code", 200}, {"success", true}, {"msg", ""}, {"data", rank}}.dump()});
        const int sent = server.RequestCount();
        RankManager::instance->UploadRankingData(day);
        for (int tries = 0; tries < 400 && server.RequestCount() == sent; ++tries) {
            std::this_thread::sleep_for(5ms);
            driver->Frame();
        }
        if (server.RequestCount() == sent) return false;
        Play({"wait 0.5"});
        return true;
    }

    LoopbackServer server;
};

TEST_F(RankNoticeTest, ABetterRankIsShownWithThePlacesGained) {
    Enter(true);
    GameData::rankingInfo[1] = {};
    EXPECT_FALSE(Save(4, 150));
    ASSERT_TRUE(Save(5, 150));
    EXPECT_EQ(server.LastRequest().form.at("uid"), "9");
    EXPECT_EQ(server.LastRequest().form.at("dayNum"), "5");
    EXPECT_FALSE(GameData::rankingInfo.contains(1));
    // The first rank of a visit comes without a tip for a signed-in player.
    Play({"until visible RankNotice/Plate/Rank within 3",
          "expect RankNotice/Plate/Rank/Text:Text.text == \"Global Ranking【<b>150</b>】\"",
          "expect hidden RankNotice/Plate/Tip", "wait 2.6", "screenshot rank-notice"});
    // Nothing is sent while a notice shows, and nothing again for a day that has shown one.
    EXPECT_FALSE(Save(6, 120));
    Play({"until hidden RankNotice/Plate/Rank within 12"});
    EXPECT_FALSE(Save(5, 120));
    // A rank no better shows nothing and keeps the day open.
    ASSERT_TRUE(Save(6, 150));
    Play({"wait 2.5", "expect hidden RankNotice/Plate/Rank"});
    ASSERT_TRUE(Save(6, 120));
    Play({"until visible RankNotice/Plate/Tip within 3",
          "expect RankNotice/Plate/Tip/Text:Text.text == \"Up <b>30</b>\"", "wait 2.6",
          "screenshot rank-notice-gained"});
}

TEST_F(RankNoticeTest, AGuestIsRankedUnsignedAndAskedToSignIn) {
    Enter(false);
    ASSERT_TRUE(Save(7, 3));
    EXPECT_EQ(server.LastRequest().form.at("uid"), "0");
    EXPECT_FALSE(server.LastRequest().form.contains("sign"));
    Play({"until visible RankNotice/Plate/Tip within 3",
          "expect RankNotice/Plate/Tip/Text:Text.text == \"Please Sign in!\""});
}

}  // namespace
