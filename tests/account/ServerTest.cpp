/*
 * Checks what the game sends to its server and what it makes of the answers, including malformed,
 * late and refused ones, with a loopback server in place of a remote one. The helpers set the
 * reply first, then cause the request and wait until it is over; only then are the last request,
 * the scene, GameData, Settings and the preferences looked at. Options such as the platform, the
 * locale or another server address are set before the launch.
 */
#include <fstream>
#include <thread>

#include "account/AccountUtil.h"
#include "account/GameServer.h"
#include "account/HttpUtil.h"
#include "account/LoopbackServer.h"
#include "account/RankingUtil.h"
#include "core/LangUtil.h"
#include "core/Settings.h"
#include "engine/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Graphics.h"
#include "persistence/Prefs.h"
#include "persistence/PrefsUtil.h"
#include "support/MenuTest.h"

namespace {

using namespace std::chrono_literals;
using engine::PlatformKind;
using testing::Contains;
using testing::Key;
using testing::Not;
using testing::Pair;

class ServerTest : public MenuTest {
protected:
    ServerTest() { options.server = server.Address(); }

    template <class T>
    Result<T> Call(LoopbackServer::Reply reply, float timeout = GameServer::kTimeout) {
        server.ReplyWith(std::move(reply));
        // The name holds & and =, which would split a form body if they were sent unescaped,
        // besides a space and a character of several bytes.
        const auto request = GameServer::Post("velunderAccount/login", {{"userName", "a&b=雾 c"}}, timeout);
        while (!request.Done()) std::this_thread::sleep_for(1ms);
        return GameServer::Read<T>(request);
    }

    void OpenTitle(LoopbackServer::Reply reply) {
        server.ReplyWith(std::move(reply));
        Launch();
        Play({"scene Home"});
        // The flag tells that the release check is over, so its request and its effects can now be
        // looked at.
        WaitFor([] { return GameData::hasCheckUpdate; });
    }

    void SubmitRealName(LoopbackServer::Reply reply) {
        server.ReplyWith(std::move(reply));
        Play({"tap SubmitBtn"});
        // The tap shows the loading object; its disappearance marks the end of the check, by an
        // answer or by giving up.
        WaitFor([] { return !engine::Scenes::Find("AuthSendLoading")->IsActiveSelf(); });
    }

    // Searches the raw bytes of every regular file below the data folder, so it finds only a text
    // that stands there unencoded.
    bool DataFolderHolds(const std::string& text) const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            if (std::string(std::istreambuf_iterator<char>(file), {}).find(text) != std::string::npos) return true;
        }
        return false;
    }

    LoopbackServer server;
};

TEST(HexText, SurvivesAnyTextAndRefusesWhatIsNotHex) {
    EXPECT_EQ(RankingUtil::Str2HexStr("abc雾"), "616263E99BBE");
    // A last digit without a partner is dropped, so 41424 gives AB. One wrong character, a
    // lower-case digit included, empties the whole result. The byte FF is never valid in UTF-8 and
    // becomes the replacement character.
    const std::pair<const char*, const char*> cases[] = {
        {"616263E99BBE", "abc雾"}, {"41424", "AB"}, {"", ""}, {"41zz", ""}, {"6a", ""}, {"41FF", "A\uFFFD"}};
    for (const auto& [hex, text] : cases) EXPECT_EQ(RankingUtil::HexStr2Str(hex), text) << hex;
}

TEST(UrlText, HasEveryByteEscaped) {
    // Letters are escaped too: a becomes %61, and the three UTF-8 bytes of the last character
    // become three escapes. The digits are lower case, unlike those of Str2HexStr.
    EXPECT_EQ(HttpUtil::UrlEncode("a 雾"), "%61%20%e9%9b%be");
}

TEST_F(ServerTest, EveryMedalHasAPictureAndAHigherThresholdThanTheLast) {
    Launch();
    using namespace AccountUtil;
    for (const auto* medals : {&cookIconMap, &plantIconMap, &catchIconMap, &huntIconMap}) {
        int last = 0;
        for (const auto& [threshold, medal] : *medals) {
            // The exchange stores this threshold and returns the one before. As last starts at 0,
            // the first medal needs a threshold above 0.
            EXPECT_GT(threshold, std::exchange(last, threshold));
            EXPECT_TRUE(GetXunzhangIcon(medal.icon)) << medal.icon;
        }
    }
    EXPECT_FALSE(GetXunzhangIcon("RankingUI/cookXunzhang_9"));
    EXPECT_EQ(GetTheColor(-1), GetTheColor(8));
}

TEST_F(ServerTest, ReadsThePayloadOfASuccess) {
    Launch();
    // The code alone decides: 200 is a success although the success field is false, and a null
    // nickname is read as empty.
    const auto result =
        Call<AccountInfo>({R"({"code":200,"success":false,"msg":null,"data":{"id":7,"nickName":null,"sign":"s"}})"});
    ASSERT_TRUE(result.data) << result.error;
    EXPECT_EQ(result.data->id, 7);
    EXPECT_EQ(result.data->nickName, "");
    EXPECT_EQ(server.LastRequest().path, "/PellwickService/velunderAccount/login");
    EXPECT_THAT(server.LastRequest().form, Contains(Pair("userName", "a&b=雾 c")));
}

TEST_F(ServerTest, EveryBadReplyIsAFailureWithAText) {
    Launch();
    // A known msg is turned into a text, another is shown as it came, and a body of the wrong
    // shape gets the general text. Even a complete success body counts for nothing under HTTP
    // status 503.
    const std::pair<LoopbackServer::Reply, const char*> cases[] = {
        {{R"({"code":500,"msg":"AccountFrozen"})"}, "Account is locked"},
        {{R"({"msg":"Back at noon"})"}, "Back at noon"},
        {{""}, "Unknow error"},
        {{"<html>"}, "Unknow error"},
        {{"[200]"}, "Unknow error"},
        {{"null"}, "Unknow error"},
        {{R"({"code":200})"}, "Unknow error"},
        {{R"({"code":200,"data":null})"}, "Unknow error"},
        {{R"({"code":200,"data":"seven"})"}, "Unknow error"},
        {{R"({"code":200,"data":{"id":7}})", 503}, "Connection failed..."},
    };
    for (const auto& [reply, error] : cases) {
        const auto result = Call<AccountInfo>(reply);
        EXPECT_FALSE(result.data) << reply.text;
        EXPECT_EQ(result.error, error) << reply.text;
    }
    // The reply is held back for 400 ms and the call waits only 50, so the timeout ends it.
    EXPECT_EQ(Call<int>({R"({"code":200,"data":1})", 200, 400ms}, 0.05f).error, "Connection failed...");
}

TEST_F(ServerTest, TheAccountOutlivesARestartButNotAnExpiredLogin) {
    Launch();
    AccountUtil::SetAccountInfo({.id = 7, .nickName = "616263", .sign = "token"});
    AccountUtil::SetTempUsername("brannoc");
    // A second launch serves as the restart: GameData is filled again from what was stored.
    Launch();
    ASSERT_TRUE(GameData::accountInfo);
    EXPECT_EQ(GameData::accountInfo->nickName, "abc");
    EXPECT_EQ(GameData::accountInfo->sign, "token");
    EXPECT_FALSE(Prefs::HasKey("account_sign"));

    // The result is ignored; what counts is that the refusal removes the account from memory and
    // storage but leaves the temporary user name.
    Call<bool>({R"({"code":401,"msg":"SignNotMatch"})"});
    EXPECT_FALSE(GameData::accountInfo);
    EXPECT_FALSE(AccountUtil::GetAccountInfo());
    EXPECT_EQ(AccountUtil::GetTempUsername(), "brannoc");
}

TEST_F(ServerTest, OnlyALaterReleaseShowsTheNotice) {
    // 20230831 brings no notice while 20230901 does, unless it comes with status 500. The slow
    // reply stands last, because the steps after the loop need a run in which the notice is shown.
    const std::pair<LoopbackServer::Reply, bool> cases[] = {{{"20230831"}, false},
                                                            {{"0|"}, false},
                                                            {{""}, false},
                                                            {{"<html>"}, false},
                                                            {{"20230901", 500}, false},
                                                            {{"20230901", 200, 200ms}, true}};
    for (const auto& [reply, newer] : cases) {
        OpenTitle(reply);
        Play({newer ? "expect visible NewVersionObj" : "expect hidden NewVersionObj"});
    }
    EXPECT_EQ(server.LastRequest().path, "/PellwickService/velunder/ios");
    EXPECT_THAT(server.LastRequest().form, Contains(Pair("goldNum", "10")));
    EXPECT_THAT(server.LastRequest().form, Not(Contains(Key("androidFrom"))));

    // The notice is back on the next visit without another request, so the answer is kept for the
    // run.
    const int asked = server.RequestCount();
    Play({"tap StartBtn", "tap HomeBtn", "until visible NewVersionObj"});
    EXPECT_EQ(server.RequestCount(), asked);
}

TEST_F(ServerTest, AppliesTheRemoteSwitches) {
    // The first six fields have fixed places, among them the release, the event's address and its
    // title in hex; the switches follow. The unknown ad name is dropped, debug:1 leaves debug
    // false, and todaySuperDay:soon leaves the 2 before it standing.
    OpenTitle(
        {"0|||https://example.com/event|616263||MyAds:Nobody|MyAds:Nobody#SecondaryAds|MyAds:PrimaryAds|debug:1|"
         "nightToDayNeedAds|dropNightToDayNeedAds|qqGroup:123|todaySuperDay:2|todaySuperDay:soon"});
    EXPECT_EQ(GameData::myAdsPlay, std::vector{VelunderAdsType::SecondaryAds});
    EXPECT_FALSE(GameData::debug);
    EXPECT_FALSE(GameData::nightToDayNeedAds);
    EXPECT_EQ(Settings::QQGroupNumber, "123");
    EXPECT_EQ(GameData::todaySuperDay, 2);
    Play({"tap \"abc\"", "expect openedUrl == https://example.com/event"});
}

TEST_F(ServerTest, ATitleOrNoticeOfAReplyIsShownOnlyInPart) {
    const std::string huge = RankingUtil::Str2HexStr(std::string(300'000, 'a'));
    const std::string hugeChinese = RankingUtil::Str2HexStr([] {
        std::string text;
        for (int i = 0; i < 100'000; ++i) text += "雾";
        return text;
    }());
    OpenTitle({"0|||https://example.com/event|" + hugeChinese + "|" + huge + "|qqGroup:" + std::string(5000, '1')});
    const std::u32string shown = engine::DecodeUtf8(engine::Scenes::Find("EventText")->Get<engine::Text>()->text);
    // A title of 59 characters and an ellipsis, a line break, then 599 characters and an ellipsis.
    // The text is decoded first because characters are limited here, not bytes: each title
    // character takes three bytes.
    ASSERT_EQ(shown.size(), 60u + 1 + 600);
    EXPECT_EQ(shown.substr(58, 3), U"雾\u2026\n");
    EXPECT_EQ(shown.back(), U'\u2026');
    // Counted in bytes: 39 digits and an ellipsis of three bytes, 40 characters in all.
    EXPECT_EQ(Settings::QQGroupNumber.size(), 39u + 3);

    server.ReplyWith({R"({"code":500,"msg":")" + std::string(300'000, 'x') + R"("})"});
    const auto request = GameServer::Post("velunderAccount/login", {});
    while (!request.Done()) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(engine::DecodeUtf8(GameServer::Read<bool>(request).error).size(), 200u);
}

TEST_F(ServerTest, TheTitleNamesNobodyBeforeThePrivacyTermsAreAgreedTo) {
    options.platform = PlatformKind::Android;
    OpenTitle({"0"});
    for (const char* field : {"userName", "gameUserId", "phoneId", "levelInfo", "goldNum", "sosNum"}) {
        EXPECT_THAT(server.LastRequest().form, Not(Contains(Key(field)))) << field;
    }
    EXPECT_THAT(server.LastRequest().form, Contains(Pair("version", "V2.4.3")));

    PrefsUtil::SetYinsiStateAgree();
    // Cleared by hand: the wait below would otherwise end at once on the flag left by the first
    // check.
    GameData::hasCheckUpdate = false;
    Play({"scene Home"});
    WaitFor([] { return GameData::hasCheckUpdate; });
    EXPECT_THAT(server.LastRequest().form, Contains(Pair("phoneId", AccountUtil::GetPhoneId())));
    EXPECT_THAT(server.LastRequest().form, Contains(Key("goldNum")));
}

TEST_F(ServerTest, AndroidIsOfferedTheDownloadOnlyAtAWebAddress) {
    options.platform = PlatformKind::Android;
    OpenTitle({"20240101|https://example.com/new.apk|616263|mustUpdate:20240101"});
    EXPECT_EQ(server.LastRequest().path, "/PellwickService/velunder/android");
    EXPECT_THAT(server.LastRequest().form, Contains(Pair("androidFrom", "LumbriteCome")));
    Play({"expect hidden NewVersionObj", "expect \"abc\"", "tap DownloadBtn"});
    EXPECT_EQ(engine::Platform::LastOpenedUrl(), "https://example.com/new.apk");

    // An address that does not lead to the web is not opened; the button goes to the store page
    // instead.
    OpenTitle({"20240101|file:///etc/passwd||mustUpdate:20240101"});
    Settings::storePages.lumbriteApp = "store://game/1";
    Play({"tap DownloadBtn"});
    EXPECT_EQ(engine::Platform::LastOpenedUrl(), "store://game/1");
}

TEST_F(ServerTest, TheEighthVisitWithoutANetworkSaysSo) {
    options.server = "https://example.invalid/PellwickService/";
    Launch();
    engine::Platform::SetSandboxNetwork(false);
    // Seven visits stay silent; the short wait gives the notice time to appear if it came too
    // early.
    for (int visit = 0; visit < 7; ++visit) Play({"scene Home", "wait 0.1", "expect hidden NowifiObj"});
    Play({"scene Home", "until visible NowifiObj"});
}

TEST_F(ServerTest, TheRealNameCheckKeepsOnlyARealVerdict) {
    options.platform = PlatformKind::IPhone;
    options.locale = "zh_CN";
    OpenTitle({"0"});
    // The number is typed one character short at first: 17 digits bring the demand for 18, then
    // End and X complete it.
    Play({"expect hidden YinsiObject", "tap SubmitBtn", "expect \"请输入真实姓名\"", "tap TrueName", "type \"布兰诺\"",
          "tap TrueSfz", "type \"00000020120101000\"", "tap SubmitBtn", "expect \"请输入18位身份证\"", "tap TrueSfz",
          "key End", "type \"X\""});
    // An empty answer, a 1 under status 500 and a 0 all leave the player unverified, so the form
    // can be submitted again.
    for (const LoopbackServer::Reply& reply : {LoopbackServer::Reply{""}, {"1", 500}, {"0"}}) {
        SubmitRealName(reply);
        EXPECT_EQ(PrefsUtil::GetFcmAuthDataType(), PrefsUtil::kFcmUnverified);
    }
    Play({"expect \"验证错误\""});

    SubmitRealName({"2", 200, 100ms});
    EXPECT_THAT(server.LastRequest().form, Contains(Pair("sfz", "00000020120101000X")));
    EXPECT_TRUE(RankingUtil::IsMinor());
    Play({"expect hidden NewFcmContent", "expect \"你是未成年人\""});
    // The game is left first, so that anything written on the way out is searched too.
    Quit();
    EXPECT_FALSE(DataFolderHolds("00000020120101000X"));
}

TEST_F(ServerTest, ARealNameCheckThatIsNeverAnsweredGivesUpAndSaysSo) {
    options.platform = PlatformKind::IPhone;
    options.locale = "zh_CN";
    OpenTitle({"0"});
    Play({"tap TrueName", "type \"布兰诺\"", "tap TrueSfz", "type \"00000020120101000X\""});
    // The reply is held back for nine seconds, longer than the game waits, so the loading object
    // goes away without an answer.
    SubmitRealName({"2", 200, 9s});
    Play({"expect \"" + LangUtil::GetValue(LangKey::ServiceNoReply) + "\""});
    EXPECT_EQ(PrefsUtil::GetFcmAuthDataType(), PrefsUtil::kFcmUnverified);
}

}  // namespace
