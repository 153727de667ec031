#include <nlohmann/json.hpp>

#include "account/AccountUtil.h"
#include "account/LoopbackServer.h"
#include "account/RankingUtil.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "core/tables/Releases.h"
#include "online/OnlineConnectManager.h"
#include "online/OnlineNetwork.h"
#include "persistence/PrefsUtil.h"
#include "support/MenuTest.h"

namespace {

using namespace std::chrono_literals;

/// The title's online board on a device where online play is open, before a server that answers every call alike.
class JoinBoardTest : public MenuTest {
protected:
    JoinBoardTest() { options.server = server.Address(); }
    ~JoinBoardTest() override {
        OnlineNetwork::Get().Shutdown();
        OnlineConstants::OnlineType = OnlineConstants::kOffline;
        OnlineConstants::UseRelay = false;
    }

    static nlohmann::json Success(const nlohmann::json& data) {
        return {{"code", 200}, {"success", true}, {"msg", ""}, {"data", data}};
    }

    LoopbackServer server;
};

TEST_F(JoinBoardTest, AGivenUpRelayJoinLeavesTheTitleOffline) {
    Launch();
    AccountUtil::SetAccountInfo({9, RankingUtil::Str2HexStr("Brannoc"), "0123456789abcdef"});
    PrefsUtil::SetOnlineOpenStatus();
    PrefsUtil::SetLevelStatus(1, PrefsUtil::kLevelStarted);
    Play({"scene Home", "until scene Home within 20", "tap OnlineBtn", "until visible OnlineConnect/Board/BeforeObj",
          "tap OnlineConnect/Board/BeforeObj/Code", "type \" 5831 \""});
    server.ReplyWith({Success({{"id", 41},
                               {"ip", "7Q2JX4MZRA8KD3WP"},
                               {"port", 0},
                               {"level", 1},
                               {"dayNum", "12"},
                               {"helpName", "Hostess"},
                               {"connectType", 2},
                               {"version", Constants::VersionCurrent},
                               {"versionName", "2.4.3"}})
                          .dump()});
    Play({"tap SubmitCodeBtn"});
    WaitFor([] { return !OnlineConnectManager::instance->posting; });
    ASSERT_TRUE(OnlineConnectManager::instance->onlineInfo);
    EXPECT_EQ(server.LastRequest().form.at("code"), "5831") << "the code is trimmed";
    Play({"expect \"12D\""});

    // The relay answers later than the join may take.
    server.ReplyWith({Success("t").dump(), 200, 5000ms});
    Play({"tap GotoOnlineBtn"});
    EXPECT_EQ(OnlineConstants::OnlineType, OnlineConstants::kSecondPlayer);
    EXPECT_TRUE(OnlineConstants::UseRelay);
    Play({"wait 12.5"});
    EXPECT_FALSE(OnlineConnectManager::instance->posting);
    EXPECT_EQ(OnlineConstants::OnlineType, OnlineConstants::kOffline);
    EXPECT_FALSE(OnlineConstants::UseRelay);
    EXPECT_FALSE(OnlineNetwork::Get().IsRunning());

    // And the server hears of the failure, for this game.
    WaitFor([&] { return server.LastRequest().path.ends_with("velunderOnline/failConnectOnline"); });
    EXPECT_EQ(server.LastRequest().form.at("id"), "41");
}

TEST_F(JoinBoardTest, ASignInBegunForOnlinePlayGoesOnIntoTheBoard) {
    Launch();
    PrefsUtil::SetOnlineOpenStatus();
    Play({"scene Home", "until scene Home within 20", "tap OnlineBtn", "until visible AccountLogin/ChoseObj",
          "tap OpenLoginBtn", "until visible LoginObj",
          // Back to the first page and in again: still for online play.
          "tap LoginObj/BackBtn", "tap OpenLoginBtn", "tap LoginObj/Board/UserName", "type \"brannoc\"",
          "tap LoginObj/Board/PassWord", "type \"secret-brannoc\""});
    server.ReplyWith(
        {Success({{"id", 9}, {"nickName", RankingUtil::Str2HexStr("Brannoc")}, {"sign", "0123456789abcdef"}}).dump()});
    Play({"tap LoginBtn"});
    Play({"await visible OnlineConnect/Board/BeforeObj", "expect hidden BackUpObj"});
    EXPECT_EQ(GameData::accountInfo->id, 9);
}

}  // namespace
