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

    /// Signs in, enters a help code and is shown the game that it finds, one hosted through the relay.
    void FindTheGame() {
        Launch();
        AccountUtil::SetAccountInfo({9, RankingUtil::Str2HexStr("Brannoc"), "0123456789abcdef"});
        PrefsUtil::SetOnlineOpenStatus();
        PrefsUtil::SetLevelStatus(1, PrefsUtil::kLevelStarted);
        Play({"scene Home", "until scene Home within 20", "tap OnlineBtn",
              "until visible OnlineConnect/Board/BeforeObj", "tap OnlineConnect/Board/BeforeObj/Code",
              "type \" 5831 \""});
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
    }

    LoopbackServer server;
};

TEST_F(JoinBoardTest, AGivenUpRelayJoinLeavesTheTitleOffline) {
    FindTheGame();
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

TEST_F(JoinBoardTest, ARelayAnswerAfterTheJoinWasGivenUpStartsNothing) {
    FindTheGame();
    server.ReplyTo("velunderRelay/signIn", {Success("t").dump()});
    // A sound end of the relay, which comes after the 12 s that the join may take.
    server.ReplyTo("velunderRelay/join", {Success({{"host", "127.0.0.1"},
                                                   {"port", 40999},
                                                   {"secret", std::string(64, 'a')},
                                                   {"joinCode", "7Q2JX4MZRA8KD3WP"}})
                                              .dump(),
                                          200, 5000ms});
    Play({"tap GotoOnlineBtn", "wait 12.5"});
    ASSERT_EQ(OnlineConstants::OnlineType, OnlineConstants::kOffline) << "the join was not given up";
    WaitFor([&] { return server.LastRequest().path.ends_with("velunderOnline/failConnectOnline"); });
    const int requests = server.RequestCount();

    bool connected = false;
    const auto answered = std::chrono::steady_clock::now() + 6s;
    WaitFor([&] {
        connected = connected || OnlineNetwork::Get().IsRunning();
        return std::chrono::steady_clock::now() > answered;
    });
    EXPECT_FALSE(connected) << "the late answer started the link";
    EXPECT_EQ(OnlineConstants::OnlineType, OnlineConstants::kOffline);
    EXPECT_FALSE(OnlineConstants::UseRelay);
    EXPECT_FALSE(OnlineConnectManager::instance->posting);
    EXPECT_EQ(server.RequestCount(), requests) << "the failure was reported again";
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
