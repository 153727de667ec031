/*
 * Drives the online board through its friend-help steps and checks what is shown and whether
 * online play becomes open. Each test starts with Open, which launches the title, signs in, sets
 * the server's reply and taps OnlineBtn; the status in that reply picks the step, 0 for Step1 and
 * 2 for Step2. The server repeats its last reply, so a test sets a new one before each tap that
 * needs another answer.
 */
#include <nlohmann/json.hpp>

#include "account/AccountUtil.h"
#include "account/LoopbackServer.h"
#include "account/RankingUtil.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "engine/platform/LocalClock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Widget.h"
#include "online/OnlineConnectManager.h"
#include "persistence/PrefsUtil.h"
#include "support/MenuTest.h"

namespace {

/// The title's online board, signed in on a device where online play is locked, before a server that answers
/// every call alike.
class InviteBoardTest : public MenuTest {
protected:
    // The port is chosen at run time; the server member is built before this body runs, so the
    // address is known here, ahead of Launch.
    InviteBoardTest() { options.server = server.Address(); }

    // A failed assertion in here ends only this helper, and the calling test runs on.
    void Open(const nlohmann::json& reply) {
        Launch();
        AccountUtil::SetAccountInfo({9, RankingUtil::Str2HexStr("Brannoc"), "0123456789abcdef"});
        // Must come before the tap, whose request would otherwise get the server's earlier reply.
        server.ReplyWith({reply.dump()});
        Play({"scene Home", "until scene Home within 20"});
        ASSERT_FALSE(OnlineConstants::CanOnline);
        Play({"tap OnlineBtn"});
        WaitFor([] { return !OnlineConnectManager::instance->posting; });
    }

    // Braces that hold only pairs starting with a string become a JSON object, so `data` may be
    // such a list or a bare value like true.
    static nlohmann::json Success(const nlohmann::json& data) {
        return {{"code", 200}, {"success", true}, {"msg", ""}, {"data", data}};
    }

    static nlohmann::json Status(int status, int helpCount, int helpMax) {
        return Success({{"status", status}, {"code", "381204"}, {"helpCount", helpCount}, {"helpMax", helpMax}});
    }

    static bool Shown(std::string_view name) { return engine::Scenes::Find(name)->IsActive(); }
    static const engine::Text& TextOf(std::string_view name) {
        return *engine::Scenes::Find(name)->Get<engine::Text>();
    }
    static const engine::Group& GroupOf(std::string_view name) {
        return *engine::Scenes::Find(name)->Get<engine::Group>();
    }

    LoopbackServer server;
};

// Opens the board anew for three counts against a goal of two: nobody yet, one short, and one more
// than needed.
TEST_F(InviteBoardTest, TheOwnCodesStepShowsHowManyFriendsHaveHelped) {
    struct Case {
        int helpCount;
        const char* line;
        engine::Color color;
        const char* code;
        bool share, open, cancel;
    };
    const engine::Color light{0.94f, 0.94f, 0.94f, 0.87f}, green{0.5f, 1, 0.3f, 0.87f};
    // Three helpers of two read as "(2/2)", so the shown count stops at the goal. Cancelling is
    // offered only while nobody has helped.
    const Case cases[] = {
        {0, "  (0/2)", light, "3 8 1 2 0 4", true, false, true},
        {1, "  (1/2)", light, "3 8 1 2 0 4", true, false, false},
        {3, "  (2/2)", green, "", false, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.helpCount);
        Open(Status(2, each.helpCount, 2));
        ASSERT_TRUE(Shown("Step2"));
        EXPECT_FALSE(Shown("Step1"));
        EXPECT_TRUE(TextOf("Step2/HelpNum").text.ends_with(each.line)) << TextOf("Step2/HelpNum").text;
        EXPECT_EQ(TextOf("Step2/HelpNum").color, each.color);
        if (*each.code) EXPECT_EQ(TextOf("Step2/Code").text, each.code);
        // With the goal reached, the text may say anything but the start of the spaced code.
        if (!*each.code) EXPECT_THAT(TextOf("Step2/Code").text, testing::Not(testing::HasSubstr("3 8")));
        EXPECT_EQ(Shown("ShareInvateBtn"), each.share);
        EXPECT_EQ(Shown("CancelOpenOnlineBtn"), each.cancel);
        EXPECT_EQ(GroupOf("OpenTrueOnlineBtn").takesPointer, each.open);
        EXPECT_FLOAT_EQ(GroupOf("OpenTrueOnlineBtn").alpha, each.open ? 1 : 0.5f);
        // Tapped in every case: while the button takes no pointer, the tap must neither open
        // online play nor show Step4.
        Play({"tap Step2/OpenTrueOnlineBtn"});
        EXPECT_EQ(OnlineConstants::CanOnline, each.open);
        EXPECT_EQ(Shown("Step4"), each.open);
    }
}

TEST_F(InviteBoardTest, AFriendsCodeUnlocksTodayAndTomorrowOnly) {
    Open(Status(0, 0, 2));
    ASSERT_TRUE(Shown("Step1"));
    EXPECT_TRUE(GroupOf("OpenForFriendBtn").takesPointer);
    Play({"tap OpenForFriendBtn", "until visible Step3", "tap Step3/Code", "type \"552199\""});
    // The call itself succeeds here, but its data says false: the code was not accepted, and the
    // board stays at Step3.
    server.ReplyWith({Success(false).dump()});
    Play({"tap SubmitForFriendBtn"});
    WaitFor([] { return !OnlineConnectManager::instance->posting; });
    EXPECT_EQ(server.LastRequest().form["code"], "552199");
    Play({"expect visible Step3"});
    EXPECT_FALSE(OnlineConstants::CanOnline);

    // Nothing is typed again, as the second tap works from the step that the refusal left open.
    server.ReplyWith({Success(true).dump()});
    Play({"tap SubmitForFriendBtn"});
    WaitFor([] { return !OnlineConnectManager::instance->posting; });
    Play({"expect visible Step4"});
    EXPECT_TRUE(OnlineConstants::CanOnline);
    const auto now = engine::LocalClock::Now();
    // Unlocked on day 0, the stored status still holds on day 1 and has lapsed on day 2.
    engine::LocalClock::Freeze(now + std::chrono::days(1));
    EXPECT_TRUE(PrefsUtil::GetOnlineOpenStatus());
    engine::LocalClock::Freeze(now + std::chrono::days(2));
    EXPECT_FALSE(PrefsUtil::GetOnlineOpenStatus());
}

TEST_F(InviteBoardTest, AnExpiredLoginSignsOutAndOpensTheLogin) {
    Open({{"code", 500}, {"success", false}, {"msg", "SignNotMatch"}, {"data", nullptr}});
    // The stored account and the one held in GameData must both be gone.
    EXPECT_FALSE(AccountUtil::GetAccountInfo());
    EXPECT_FALSE(GameData::accountInfo);
    EXPECT_FALSE(OnlineConstants::CanOnline);
    Play({"expect visible AccountLogin/ChoseObj", "expect hidden OnlineConnect/Board"});
}

}  // namespace
