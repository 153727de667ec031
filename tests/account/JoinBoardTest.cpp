#include <functional>
#include <memory>
#include <string>
#include <thread>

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
#include "engine/platform/Platform.h"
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
    /// `arrange` sets up the preferences before the title starts.
    void FindTheGame(int connectType = 2, const std::string& ip = "7Q2JX4MZRA8KD3WP", int port = 0,
                     const std::function<void()>& arrange = {}) {
        Launch();
        if (arrange) arrange();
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

    /// Plays on at the pace of a player's game for so many real seconds, as long as a join waits on its host.
    void PlayFor(double seconds) {
        const double end = engine::Time::RealNow() + seconds;
        while (engine::Time::RealNow() < end) {
            std::this_thread::sleep_for(std::chrono::duration<float>(drive::Driver::kFrameSeconds));
            driver->Frame();
        }
    }

    /// The join waits with its tip, and the found game's panel stays.
    void ExpectWaiting() {
        Play({"expect \"Loading...\"", "expect visible OnlineConnect/Board/AfterObj"});
        EXPECT_TRUE(OnlineConnectManager::instance->posting);
    }

    /// The board closed with the tip that the host is on another network, and this game is no partner.
    void ExpectToldOfAnotherNetwork() {
        Play({"expect hidden OnlineConnect/Board", "expect hidden OnlineConnect/BackImage",
              "expect \"Error, maybe different LAN!\""});
        EXPECT_EQ(OnlineConstants::OnlineType, OnlineConstants::kOffline);
        EXPECT_FALSE(OnlineNetwork::Get().IsRunning());
    }

    LoopbackServer server;
};

TEST_F(JoinBoardTest, AGivenUpRelayJoinLeavesTheTitleOffline) {
    FindTheGame();
    // The relay answers later than the join may take.
    server.ReplyWith({Success("t").dump(), 200, 5000ms});
    Play({"tap GotoOnlineBtn"});
    ExpectWaiting();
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

TEST_F(JoinBoardTest, AMinorJoinsOnlyInHisHour) {
    using namespace std::chrono;
    options.platform = engine::PlatformKind::Android;
    FindTheGame(2, "7Q2JX4MZRA8KD3WP", 0, [] {
        PrefsUtil::SetYinsiStateAgree();
        PrefsUtil::SetFcmAuthData(PrefsUtil::kFcmMinor);
    });
    // A Saturday afternoon, and then its evening hour.
    engine::LocalClock::Freeze(local_days(2024y / March / 9) + 15h);
    Play({"tap GotoOnlineBtn", "expect \"受青少年模式限制无法继续游戏。\"",
          "expect visible OnlineConnect/Board/AfterObj"});
    EXPECT_FALSE(OnlineConnectManager::instance->posting);
    EXPECT_EQ(OnlineConstants::OnlineType, OnlineConstants::kOffline);

    engine::LocalClock::Freeze(local_days(2024y / March / 9) + 20h);
    server.ReplyWith({Success("t").dump(), 200, 5000ms});
    Play({"tap GotoOnlineBtn"});
    ExpectWaiting();
    EXPECT_EQ(OnlineConstants::OnlineType, OnlineConstants::kSecondPlayer);
}

/// A port on loopback where nothing answers: what a host on another network is to this one. Any free port, or the
/// one given.
class SilentPort {
public:
    explicit SilentPort(const char* host = "127.0.0.1", int wanted = 0) : socket(::socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(wanted), .sin_addr = {}, .sin_zero = {}};
        ::inet_pton(AF_INET, host, &address.sin_addr);
        socklen_t size = sizeof address;
        ::bind(socket, reinterpret_cast<const sockaddr*>(&address), size);
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(socket); }
    SilentPort(const SilentPort&) = delete;

    /// A game has tried to connect here.
    bool Heard() const {
        char datagram = 0;
        return ::recv(socket, &datagram, 1, MSG_PEEK | MSG_DONTWAIT) >= 0;
    }

    int socket;
    int port = 0;
};

constexpr int kLocalNetwork = 1;

TEST_F(JoinBoardTest, ALocalJoinWaitsAtEachAddressInTurnWithItsTipAndClosesTheBoardWhenNoneAnswers) {
    const SilentPort first;
    const SilentPort second("127.0.0.2", first.port);
    ASSERT_EQ(second.port, first.port);
    FindTheGame(kLocalNetwork, "127.0.0.1#127.0.0.2", first.port);
    const double pressed = engine::Time::RealNow();
    Play({"tap GotoOnlineBtn"});
    EXPECT_EQ(OnlineConstants::OnlineType, OnlineConstants::kSecondPlayer);
    PlayFor(1);
    ExpectWaiting();
    EXPECT_TRUE(first.Heard());
    EXPECT_FALSE(second.Heard()) << "one address at a time";

    // Four seconds at the first, two of pause, and into the wait at the second, with a tip as long again.
    PlayFor(6);
    ExpectWaiting();
    EXPECT_TRUE(second.Heard());
    EXPECT_GT(OnlineConnectManager::instance->tipTime, 10) << "the tip was not shown again for the second address";

    WaitFor([] { return !OnlineConnectManager::instance->posting; });
    EXPECT_NEAR(engine::Time::RealNow() - pressed, 12, 0.5) << "four seconds for each address and two of pause";
    ExpectToldOfAnotherNetwork();
}

// A host that is there but takes no join now is waited for as a host elsewhere is, and the friend is told what he is
// told of one that does not answer; he may press again later.
TEST_F(JoinBoardTest, AFriendWhomTheHostRefusesWaitsAsForAHostThatDoesNotAnswer) {
    using engine::net::Link;
    const engine::net::Hello friends{.helpCode = "5831", .release = Constants::VersionCurrent};
    const std::pair<std::string_view, std::function<void(Link&, Link&)>> refusals[] = {
        {"held back after a stranger's guesses",
         [&](Link& host, Link&) {
             for (int tried = 0; tried < Link::kWrongCodesToHoldBack; ++tried) {
                 Link stranger;
                 stranger.localAddress = "127.0.0." + std::to_string(2 + tried / Link::kWrongCodesPerAddress);
                 ASSERT_TRUE(stranger.StartClient(
                     "127.0.0.1", host.Port(),
                     {.helpCode = std::to_string(1000 + tried), .release = Constants::VersionCurrent}));
                 WaitFor([&] { return !stranger.IsRunning(); });
             }
             ASSERT_TRUE(host.HeldBack());
         }},
        {"with its partner there already",
         [&](Link& host, Link& partner) {
             ASSERT_TRUE(partner.StartClient("127.0.0.1", host.Port(), friends));
             WaitFor([&] { return host.Partner().has_value(); });
         }},
    };
    for (const auto& [why, refuse] : refusals) {
        SCOPED_TRACE(why);
        Link host, partner;
        ASSERT_TRUE(host.StartHost("127.0.0.1", 0));
        host.Expect(friends);
        FindTheGame(kLocalNetwork, "127.0.0.1", host.Port());
        refuse(host, partner);

        const double pressed = engine::Time::RealNow();
        Play({"tap GotoOnlineBtn"});
        PlayFor(1);
        ExpectWaiting();
        WaitFor([] { return !OnlineConnectManager::instance->posting; });
        EXPECT_NEAR(engine::Time::RealNow() - pressed, 6, 0.5) << "four seconds at her address and two of pause";
        ExpectToldOfAnotherNetwork();
        host.Shutdown();
    }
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
