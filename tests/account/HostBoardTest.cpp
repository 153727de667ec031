/*
 * Tests the board from which a player hosts an online game, inside a running level and against a
 * loopback server. Open enters the level, opens the board and waits for the server's answer about
 * readiness; Register then creates a game on the local network. The tests read the board's three
 * panels, Before, After and Ok, from the scene, and compare them with the online state and the
 * requests sent. That state is static and outlives a test, so the fixture's destructor puts it
 * back.
 */
#include <nlohmann/json.hpp>

#include "account/AccountUtil.h"
#include "account/LoopbackServer.h"
#include "account/RankingUtil.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/Settings.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Widget.h"
#include "online/OnlineBoardManager.h"
#include "online/OnlineManager.h"
#include "online/OnlineNetwork.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "support/MenuTest.h"
#include "world_objects/fire/FireWupi.h"

namespace {

/// The host board in the Jungle, signed in, before a server that answers every call alike.
class HostBoardTest : public MenuTest {
protected:
    HostBoardTest() { options.server = server.Address(); }
    ~HostBoardTest() override {
        // The shutdown comes first, while the online type that the test left is still set. The
        // address and port are restored because Open changes them for the whole process.
        OnlineBoardManager::instance->ShutDownOnline();
        OnlineConstants::OnlineType = OnlineConstants::kOffline;
        Settings::onlineAddress.clear();
        OnlineBoardManager::lanPort = engine::net::Link::kLanPort;
    }

    /// Enters the level and opens the board as from a signal fire, the server answering `ready` to readyOnline.
    void Open(int ready, int tickets = 0) {
        // The level has to be entered before the board is opened, since the player's position is
        // passed along. The reply is set just before the opening, which asks for it; `posting`
        // turns false once the answer has been dealt with.
        Launch();
        AccountUtil::SetAccountInfo({9, RankingUtil::Str2HexStr("Brannoc"), "0123456789abcdef"});
        GameData::accountInfo = AccountUtil::GetAccountInfo();
        PrefsUtil::SetSosTicketCount(tickets);
        // A partner on this machine only, on any free port.
        Settings::onlineAddress = "127.0.0.1";
        OnlineBoardManager::lanPort = 0;
        Play({"level 1"});
        server.ReplyWith({Success(ready).dump()});
        Board().OpenOnlineBoard(PeoplePlayer::instance->Position(), {});
        EXPECT_FALSE(Shown("Before")) << "shown before the server answered";
        WaitFor([] { return !Board().posting; });
    }

    static OnlineBoardManager& Board() { return *OnlineBoardManager::instance; }
    static nlohmann::json Success(const nlohmann::json& data) {
        return {{"code", 200}, {"success", true}, {"msg", ""}, {"data", data}};
    }
    static bool Shown(std::string_view name) {
        return engine::Scenes::Find("HostBoard/BackGround/Board/" + std::string(name))->IsActive();
    }
    static const engine::Text& TextOf(std::string_view name) {
        return *engine::Scenes::Find("HostBoard/BackGround/Board/" + std::string(name))->Get<engine::Text>();
    }
    static float AlphaOf(std::string_view name) {
        return engine::Scenes::Find("HostBoard/BackGround/Board/Before/" + std::string(name))
            ->Get<engine::Group>()
            ->alpha;
    }
    // Empty when no toast is up, so a test can compare the text without asking first whether one
    // is shown.
    static std::string Toast() {
        const auto toast = engine::Scenes::Find("Toast");
        return toast->IsActive() ? engine::Scenes::Find("ToastText")->Get<engine::Text>()->text : "";
    }

    /// Registers the game on the local network as the server gives it `code`.
    void Register(std::string_view code) {
        // The code is known to the board only when `posting` has ended, so callers may look at the
        // After panel straight away.
        server.ReplyWith({Success({{"id", 41}, {"code", code}}).dump()});
        Play({"tap CreateBtn"});
        WaitFor([] { return !Board().posting; });
    }

    LoopbackServer server;
};

TEST_F(HostBoardTest, TheServersAnswerOpensOrClosesInternetPlay) {
    struct Case {
        int ready;
        float internetAlpha;
        bool beta;
        const char* refusal;  ///< Empty when internet play may be chosen.
    };
    // The alpha tells the state of a button: 1 is the chosen one, 0.5 one that may be chosen, 0.25
    // one that is closed. Local play starts out chosen whatever the server answers.
    const Case cases[] = {
        {1, 0.5f, false, ""},
        {2, 0.5f, true, ""},
        {3, 0.25f, false, "ServiceNotReady"},
        {6, 0.25f, false, "UpdateGame"},
        {9, 0.25f, false, "NotOpen"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.ready);
        Open(each.ready);
        EXPECT_TRUE(server.LastRequest().path.ends_with("velunderOnline/readyOnline"));
        ASSERT_TRUE(Shown("Before"));
        EXPECT_FALSE(Shown("After") || Shown("Ok"));
        EXPECT_FLOAT_EQ(AlphaOf("LocalBtn"), 1);
        EXPECT_FLOAT_EQ(AlphaOf("InternetBtn"), each.internetAlpha);
        EXPECT_EQ(Shown("Before/InternetBtn/Beta"), each.beta);
        EXPECT_EQ(TextOf("Before/InfoText").text, LangUtil::GetValue(LangKey::OnlineLocalNetTip));
        Play({"tap InternetBtn"});
        // A closed button still takes the tap, but it answers with the reason and leaves the local
        // network chosen.
        if (*each.refusal) {
            EXPECT_EQ(Toast(), AccountUtil::GetErrorMsg(each.refusal));
            EXPECT_EQ(Board().connectType, OnlineBoardManager::kLocalNetwork);
        } else {
            EXPECT_EQ(Board().connectType, OnlineBoardManager::kInternet);
            EXPECT_FLOAT_EQ(AlphaOf("LocalBtn"), 0.5f);
            EXPECT_FLOAT_EQ(AlphaOf("InternetBtn"), 1);
            EXPECT_EQ(TextOf("Before/InfoText").text, LangUtil::GetValue(LangKey::OnlineInterNetTip));
            if (each.beta) Play({"wait 0.3", "screenshot host-board-choose"});
        }
    }
}

TEST_F(HostBoardTest, AGameOnTheLocalNetworkShowsItsCodeUntilItIsEnded) {
    Open(1);
    Register("5831");
    // Kept as a copy, to be compared field by field. The port must be the one the link really got,
    // not the 0 that Open asked for.
    const LoopbackServer::Request registration = server.LastRequest();
    EXPECT_TRUE(registration.path.ends_with("velunderOnline/createOnline"));
    EXPECT_EQ(registration.form.at("ip"), "127.0.0.1");
    EXPECT_EQ(registration.form.at("port"), std::to_string(OnlineNetwork::Get().link.Port()));
    EXPECT_NE(registration.form.at("port"), "0");
    EXPECT_EQ(registration.form.at("connectType"), "1");
    EXPECT_EQ(OnlineConstants::OnlineType, OnlineConstants::kHost);
    ASSERT_TRUE(Shown("After"));
    EXPECT_FALSE(Shown("Before") || Shown("Ok"));
    // The digits are spaced out on the board, while the shared text below carries the code as the
    // server gave it.
    EXPECT_EQ(TextOf("After/Code/Digits").text, "5 8 3 1");
    Play({"wait 0.3", "screenshot host-board-code", "expect visible OnlineBoardBtn", "tap ShareBtn"});
    EXPECT_EQ(engine::Platform::LastSharedText(),
              LangUtil::Format(LangKey::ShareOnlineText, "5831") + " " + LangUtil::GetValue(LangKey::NeedInSameWifi));

    // Closed, it opens again from the HUD on the same code.
    Play({"tap HostBoard/BackGround/Board/CloseBtn", "expect hidden HostBoard/BackGround", "tap OnlineBoardBtn"});
    EXPECT_TRUE(Shown("After"));

    // Taken before the shutdown, so the comparison at the end covers both ending the game and
    // opening the board again.
    const int asked = server.RequestCount();
    Play({"tap ShutDownBtn", "expect hidden HostBoard/BackGround", "expect hidden OnlineBoardBtn"});
    EXPECT_EQ(OnlineConstants::OnlineType, OnlineConstants::kOffline);
    EXPECT_FALSE(Board().onlineCode);
    // The server was asked once in this visit.
    Board().OpenOnlineBoard();
    EXPECT_TRUE(Shown("Before"));
    EXPECT_EQ(server.RequestCount(), asked);
}

TEST_F(HostBoardTest, TheFirstInternetGameOfAVisitCostsATicket) {
    Open(1, 0);
    // Tickets held against tickets needed: grey at 0/1, green at 2/1.
    EXPECT_EQ(TextOf("Before/Tickets/Num").text, "0/1");
    EXPECT_EQ(TextOf("Before/Tickets/Num").color, (engine::Color{0.4f, 0.4f, 0.4f, 1}));
    Play({"expect visible Before/InternetBtn/Ticket", "tap InternetBtn", "tap CreateBtn"});
    EXPECT_EQ(Toast(), LangUtil::GetValue(LangKey::NeedSosTicket));
    EXPECT_TRUE(Shown("Before"));
    // Without a ticket the tap ends in a toast; nothing is being posted and the panel stays for
    // another choice.
    EXPECT_FALSE(Board().posting);

    // A fresh launch makes this a new visit, with two tickets this time.
    Quit();
    Open(1, 2);
    EXPECT_EQ(TextOf("Before/Tickets/Num").text, "2/1");
    EXPECT_EQ(TextOf("Before/Tickets/Num").color, (engine::Color{0.4f, 0.8f, 0.4f, 1}));
    // The relay of this server allocates nothing, so the game is not made; the ticket is spent all the same.
    server.ReplyWith({Success(nullptr).dump()});
    Play({"tap InternetBtn", "tap CreateBtn"});
    EXPECT_FALSE(Shown("Before"));
    // Two tickets less the one spent. With `needSosTicket` now false, the ticket mark on the
    // button goes too, although this game fails.
    EXPECT_EQ(PrefsUtil::GetSosTicketCount(), 1);
    EXPECT_FALSE(Board().needSosTicket);
    // The failure is reported only after a while, so the wait must outlast the attempt before the
    // toast is read.
    Play({"expect hidden Before/InternetBtn/Ticket", "wait 13"});
    EXPECT_EQ(Toast(), LangUtil::GetValue(LangKey::OnlineCreateFail));
    EXPECT_FALSE(Board().posting);
}

TEST_F(HostBoardTest, ASignalFireThatGoesOutWhileTheServerIsAskedLeavesTheGameToBeMade) {
    Open(1);
    const auto fire = engine::InstantiateAt("Prefab/Build/Fire", PeoplePlayer::instance->Position())->Get<FireWupi>();
    fire->RebuildSaveData(*fire->GetPlaceSave());
    Board().OpenOnlineBoard(PeoplePlayer::instance->Position(), fire);
    // The answer is held back for 300 ms so that the fire can be destroyed while the request is
    // still under way.
    server.ReplyWith({Success({{"id", 41}, {"code", "5831"}}).dump(), 200, std::chrono::milliseconds(300)});
    Play({"tap CreateBtn"});
    // Makes sure of the order: had the answer come already, destroying the fire would prove
    // nothing.
    ASSERT_TRUE(Board().posting);
    fire->Owner().Destroy();
    WaitFor([] { return !Board().posting; });
    EXPECT_EQ(OnlineConstants::OnlineType, OnlineConstants::kHost);
    EXPECT_TRUE(Shown("After"));
}

TEST_F(HostBoardTest, TheSecondPlayersPauseShowsWithWhomHePlays) {
    Launch();
    Play({"level 1"});
    // Set directly, without a connection, which is enough for the pause button to open this board
    // in place of the pause board.
    OnlineConstants::OnlineType = OnlineConstants::kSecondPlayer;
    // One pass with a nickname and one without, where the words for a friend stand in for it.
    for (const std::optional<std::string>& nickName :
         {std::optional<std::string>("<b>Hostess</b>"), std::optional<std::string>()}) {
        OnlineManager::instance->npcNickName = nickName;
        Play({"tap PeopleStatusBtn"});
        ASSERT_TRUE(Shown("Ok"));
        EXPECT_FALSE(Shown("Before") || Shown("After"));
        EXPECT_EQ(engine::Scenes::Find("PauseBoard")->IsActive(), false);
        if (nickName) Play({"wait 0.3", "screenshot host-board-partner"});
        const std::string shown = TextOf("Ok/Plate/Text").text;
        if (nickName) {
            // The nickname contains markup on purpose: it is expected as engine::Literally passes
            // it on, not pasted raw into the sentence.
            EXPECT_EQ(shown, LangUtil::Format(LangKey::OnlineConnectOkTip, engine::Literally(*nickName)));
        } else {
            EXPECT_EQ(shown, LangUtil::Format(LangKey::OnlineConnectOkTip, LangUtil::GetValue(LangKey::YourFriend)));
        }
        // Closed again so that the next pass opens the board anew and shows the changed name.
        Play({"tap HostBoard/BackGround/Board/CloseBtn"});
    }
}

}  // namespace
