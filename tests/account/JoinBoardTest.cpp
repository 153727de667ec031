#include <memory>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "account/AccountUtil.h"
#include "account/LoopbackServer.h"
#include "account/RankingUtil.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "core/tables/Releases.h"
#include "engine/net/Link.h"
#include "engine/scene/Time.h"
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

    /// Signs in, enters a help code and is shown the game that it finds, one hosted through the relay unless said.
    void FindTheGame(int connectType = 2, const std::string& ip = "7Q2JX4MZRA8KD3WP", int port = 0) {
        Launch();
        AccountUtil::SetAccountInfo({9, RankingUtil::Str2HexStr("Brannoc"), "0123456789abcdef"});
        PrefsUtil::SetOnlineOpenStatus();
        PrefsUtil::SetLevelStatus(1, PrefsUtil::kLevelStarted);
        Play({"scene Home", "until scene Home within 20", "tap OnlineBtn",
              "until visible OnlineConnect/Board/BeforeObj", "tap OnlineConnect/Board/BeforeObj/Code",
              "type \" 5831 \""});
        server.ReplyWith({Success({{"id", 41},
                                   {"ip", ip},
                                   {"port", port},
                                   {"level", 1},
                                   {"dayNum", "12"},
                                   {"helpName", "Hostess"},
                                   {"connectType", connectType},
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

/// A port on loopback where nothing answers: what a host on another network is to this one.
class SilentPort {
public:
    SilentPort() : socket(::socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        ::bind(socket, reinterpret_cast<const sockaddr*>(&address), size);
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(socket); }
    SilentPort(const SilentPort&) = delete;

    int socket;
    int port = 0;
};

constexpr int kLocalNetwork = 1;

TEST_F(JoinBoardTest, ALocalJoinThatNoAddressAnswersClosesTheBoardWithItsTip) {
    const SilentPort nobody;
    FindTheGame(kLocalNetwork, "127.0.0.1", nobody.port);
    const double pressed = engine::Time::RealNow();
    Play({"tap GotoOnlineBtn"});
    EXPECT_EQ(OnlineConstants::OnlineType, OnlineConstants::kSecondPlayer);
    WaitFor([] { return !OnlineConnectManager::instance->posting; });
    const double took = engine::Time::RealNow() - pressed;
    EXPECT_NEAR(took, 6, 0.5) << "four seconds for the address and two of pause";
    Play({"expect hidden OnlineConnect/Board", "expect hidden OnlineConnect/BackImage",
          "expect \"Error, maybe different LAN!\""});
    EXPECT_EQ(OnlineConstants::OnlineType, OnlineConstants::kOffline);
    EXPECT_FALSE(OnlineNetwork::Get().IsRunning());
}

TEST_F(JoinBoardTest, AFriendWhomTheHostHoldsBackAfterAStrangersGuessesIsToldItRefusesHer) {
    engine::net::Link host;
    ASSERT_TRUE(host.StartHost("127.0.0.1", 0));
    host.Expect(engine::net::Hello{.helpCode = "5831", .release = Constants::VersionCurrent});
    FindTheGame(kLocalNetwork, "127.0.0.1", host.Port());
    // A stranger's wrong codes from four addresses.
    for (int tried = 0; tried < engine::net::Link::kWrongCodesToHoldBack; ++tried) {
        engine::net::Link stranger;
        stranger.localAddress = "127.0.0." + std::to_string(2 + tried / engine::net::Link::kWrongCodesPerAddress);
        ASSERT_TRUE(
            stranger.StartClient("127.0.0.1", host.Port(),
                                 {.helpCode = std::to_string(1000 + tried), .release = Constants::VersionCurrent}));
        WaitFor([&] { return !stranger.IsRunning(); });
    }
    ASSERT_TRUE(host.HeldBack());

    const double pressed = engine::Time::RealNow();
    Play({"tap GotoOnlineBtn"});
    WaitFor([] { return !OnlineConnectManager::instance->posting; });
    EXPECT_LT(engine::Time::RealNow() - pressed, 2) << "she is told at once, and no other address is tried";
    Play({"expect \"Unable to locate the caller!\"", "expect visible OnlineConnect/Board/AfterObj"});
    EXPECT_EQ(OnlineConstants::OnlineType, OnlineConstants::kOffline);
    EXPECT_FALSE(OnlineNetwork::Get().IsRunning());
    EXPECT_FALSE(host.Partner());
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
