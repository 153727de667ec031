/*
 * Plays the level-select ranking board against a server process started for each test, so that
 * upload, fetched list and display are checked as one path. SignInBeside launches the game,
 * uploads a rival's ranking and signs the player in; Arrange adds local progress and opens the
 * board, while the last test reaches it by saving in a level. Checks read the scene's texts as
 * well as GameData, which keeps fetched lists between openings of the board.
 */
#include <thread>

#include "account/AccountUtil.h"
#include "account/GameServer.h"
#include "account/RankingUtil.h"
#include "core/GameData.h"
#include "persistence/Prefs.h"
#include "persistence/PrefsUtil.h"
#include "server/testing/ServerProcess.h"
#include "support/MenuTest.h"

namespace {

using namespace std::chrono_literals;

/// Level select's ranking before a real velunder-server, on which another player has ranked in the Jungle.
class RankingBoardTest : public MenuTest {
protected:
    RankingBoardTest() : server({"--data-dir", serverData.Path().string()}) { options.server = server.Url(); }

    // Posts a form and blocks until the request is done, without playing a frame. It throws on an
    // error, so a setup step that the server refuses ends the test there instead of failing later
    // at some text on the board.
    template <class T>
    T Ok(std::string_view path, const engine::HttpForm& form) {
        const auto request = GameServer::Post(path, form);
        while (!request.Done()) std::this_thread::sleep_for(1ms);
        auto result = GameServer::Read<T>(request);
        if (!result.data) throw std::runtime_error(std::string(path) + ": " + result.error);
        return *result.data;
    }

    // The nickname travels as the hex digits of its bytes, so the letters Moss go out as 4D6F7373.
    // The phone text also forms the guest id, so accounts with different phones differ in both
    // ids.
    AccountInfo Register(const std::string& name, const std::string& nickname, const std::string& phone) {
        return Ok<AccountInfo>("velunderAccount/add", {{"userName", name},
                                                       {"passWord", "pass word"},
                                                       {"nickName", RankingUtil::Str2HexStr(nickname)},
                                                       {"goldNum", "0"},
                                                       {"gameUserId", "guest-" + phone},
                                                       {"phoneId", phone}});
    }

    /// Moss has lasted 40 days in the Jungle and earned every cooking medal; the player, signed in on this device,
    /// 12 days there and 3 in Africa, and has never been to the Island.
    void Arrange() {
        // Launches the game, so it comes first: the progress below is written into the running
        // game, before ChoseLevel is loaded.
        SignInBeside();
        PrefsUtil::SetLevelStatus(1, PrefsUtil::kLevelStarted);
        PrefsUtil::SetGameLevelDay(1, 12);
        PrefsUtil::SetLevelStatus(2, PrefsUtil::kLevelStarted);
        PrefsUtil::SetGameLevelDay(2, 3);
        // Nine is exactly where the second cooking medal begins, so the card shows Level2 and
        // 0/18.
        AccountUtil::AddRankingParam(RankingParam::CookRanking, 1, 9);
        AccountUtil::AddRankingParam(RankingParam::HuntRanking, 1, 5);
        Play({"scene ChoseLevel", "until visible RankingBtn", "tap RankingBtn", "until visible RankingIndex"});
    }

    /// Moss's ranking in the Jungle is on the server, and the player is signed in as Brannoc.
    void SignInBeside() {
        Launch();
        // The map is shared by the tests of one process; an entry left by an earlier one would
        // make the checks for level 1 meaningless.
        GameData::rankingInfo.clear();
        const AccountInfo moss = Register("moss-in-the-rain", "<b>Moss</b>", "phone-moss");
        // Signed with the account that the registration returned. Forty days put Moss ahead of the
        // player's 12 or 6. The 130 hunts show later as 10/240, since the bar counts from the last
        // medal reached, here at 120.
        Ok<int>("velunderRank/saveRanking", AccountUtil::SignedForm(moss, {{"level", "1"},
                                                                           {"attackLevel", "2"},
                                                                           {"dayNum", "40"},
                                                                           {"huntNum", "130"},
                                                                           {"runNum", "12"},
                                                                           {"catchNum", "900"},
                                                                           {"cookNum", "3000"},
                                                                           {"plantNum", "2"},
                                                                           {"dieNum", "3"},
                                                                           {"gameUserId", "guest-moss"}}));
        AccountUtil::SetAccountInfo(Register("brannoc", "Brannoc", AccountUtil::GetPhoneId()));
        // Launch ran before the account was stored, so the running game's copy is filled here from
        // the stored one.
        GameData::accountInfo = AccountUtil::GetAccountInfo();
    }

    // Declared before the server, because members are constructed in this order and destroyed in
    // reverse: the folder is there before the process starts and outlives it.
    TempFolder serverData;
    server::testing::ServerProcess server;
};

TEST_F(RankingBoardTest, ListsBothPlayersAndOpensTheirCardsInEveryLanguage) {
    Arrange();
    // The Island was never played, so its row ignores taps; Africa has too few days to be ranked.
    Play({"tap \"Island\"", "wait 0.2", "expect hidden RankingIndex/WaitText", "expect \"Please chose one...\"",
          "tap \"Africa\"", "expect RankingIndex/WaitText:Text.text == \"Must survive for 5 days first...\"",
          "expect hidden Chosen/MyRow", "tap \"Jungle\"", "await visible List/Name[2]",
          "expect hidden RankingIndex/WaitText"});
    // Moss leads with a gold trophy; the player is second, on his own colour, in the list and above it.
    Play({"expect List/Name[1]:Text.text == \"<b>Moss</b>\"", "expect List/RankBox/Text[1]:Text.text == \"1\"",
          "expect List/Name[2]:Text.text == \"Brannoc\"", "expect Chosen/MyRow/Name:Text.text == \"Brannoc\"",
          "expect Chosen/MyRow/RankBox/Text:Text.text == \"2\"", "expect Chosen/MyRow/DayBox/Text:Text.text == \"12\"",
          "wait 0.2", "screenshot ranking-list"});
    // The fetched list is kept under the level's number; the language passes below rely on it.
    EXPECT_TRUE(GameData::rankingInfo.contains(1));

    // Moss's card: every cooking medal, hunting at its sixth, and three deaths.
    Play({"tap List/Name[1]", "until visible Detail/Card", "expect Card/Name:Text.text == \"<b>Moss</b>\"",
          "expect hidden Card/You", "expect Card/Deaths:Text.text == \"3 Death\"",
          "expect Medals/Cook/Title/Text:Text.text == \"Level8\"", "expect Medals/Cook/Bar/Text:Text.text == \"\"",
          "expect Medals/Hunt/Title/Text:Text.text == \"Level6\"",
          "expect Medals/Hunt/Bar/Text:Text.text == \"10/240\"", "wait 0.2", "screenshot ranking-card"});
    // His own: cooking at its second medal, 0 of the 18 to the third; planting not begun.
    Play({"tap CloseDetailBtn", "until hidden Detail/Card", "tap Chosen/MyRow", "until visible Detail/Card",
          "expect visible Card/You", "expect Medals/Cook/Title/Text:Text.text == \"Level2\"",
          "expect Medals/Cook/Bar/Text:Text.text == \"0/18\"",
          "expect Medals/Plant/Title/Text:Text.text == \"Beginner\"",
          "expect Medals/Plant/Bar/Text:Text.text == \"0/1\"", "expect Card/Deaths:Text.text == \"\"", "wait 0.2",
          "screenshot ranking-own-card", "tap CloseDetailBtn"});

    // In the other languages the level's name follows, and the kept list is shown again without asking.
    struct Case {
        const char* choice;
        const char* jungle;
        const char* beginner;
        const char* shot;
    };
    // Each pass begins by closing the board, so the step before must leave it open with the card
    // closed, as the last tap of a pass does again.
    for (const Case& each : {Case{"LangCnObj", "泰国丛林", "未出茅庐", "ranking-card-chinese"},
                             Case{"LangCnFantiObj", "泰國叢林", "未出茅廬", "ranking-card-chineseFt"}}) {
        SCOPED_TRACE(each.choice);
        // No level is tapped here: the Jungle stays chosen across the reopening. The list is
        // checked with expect and not await, as it has to be there at once.
        Play({"tap RankingIndex/CloseBtn", "tap SettingsBtn", std::string("tap ") + each.choice,
              "tap SettingsIndex/CloseBtn", "tap RankingBtn", "until visible RankingIndex",
              std::string("expect Chosen/Name:Text.text == \"") + each.jungle + "\"", "expect visible List/Name[2]",
              "tap Chosen/MyRow", "until visible Detail/Card",
              std::string("expect Medals/Plant/Title/Text:Text.text == \"") + each.beginner + "\"", "wait 0.2",
              std::string("screenshot ") + each.shot, "tap CloseDetailBtn"});
    }
}

TEST_F(RankingBoardTest, AnExpiredLoginLeadsBackToTheAccountBoard) {
    Arrange();
    // Only the copy in memory gets a wrong sign, so the server refuses the request while the
    // stored account still holds the valid one. Both have to be gone afterwards.
    GameData::accountInfo->sign = "0123456789abcdef0123456789abcdef";
    // Set beforehand, so that the last check sees it cleared rather than never set.
    PrefsUtil::SetOnlineOpenStatus();
    Play({"tap \"Jungle\"", "await visible AccountLogin/ChoseObj", "expect hidden RankingIndex"});
    EXPECT_FALSE(GameData::accountInfo.has_value());
    EXPECT_FALSE(AccountUtil::GetAccountInfo().has_value());
    EXPECT_FALSE(GameData::rankingInfo.contains(1));
    EXPECT_FALSE(PrefsUtil::GetOnlineOpenStatus());
}

TEST_F(RankingBoardTest, ASaveAfterTheFifthDayRanksThePlayerBesideTheOthers) {
    SignInBeside();
    // Day 6 is late enough for the save to be uploaded, and against Moss's 40 days it gives rank
    // 2. The notice is awaited before leaving, so the upload has been answered by the time the
    // board opens.
    Play({"scene ChoseLevel", "level 1", "day 6", "key Escape", "tap SaveBtn",
          "until visible RankNotice/Plate/Rank within 15",
          "expect RankNotice/Plate/Rank/Text:Text.text == \"Global Ranking【<b>2</b>】\"", "tap BackBtn",
          "until not scene GamePlayNew within 30", "scene ChoseLevel", "until visible RankingBtn", "tap RankingBtn",
          "until visible RankingIndex"});
    struct Case {
        const char* choice;
        const char* jungle;
        const char* shot;
    };
    for (const Case& each :
         {Case{nullptr, "Jungle", "ranking-saved"}, Case{"LangCnObj", "泰国丛林", "ranking-saved-chinese"},
          Case{"LangCnFantiObj", "泰國叢林", "ranking-saved-chineseFt"}}) {
        SCOPED_TRACE(each.shot);
        // The first pass finds the board already open from the steps above; a later one has to
        // close it to reach the settings.
        if (each.choice)
            Play({"tap RankingIndex/CloseBtn", "tap SettingsBtn", std::string("tap ") + each.choice,
                  "tap SettingsIndex/CloseBtn", "tap RankingBtn", "until visible RankingIndex"});
        Play({std::string("tap \"") + each.jungle + "\"", "await visible List/Name[2]",
              "expect List/Name[1]:Text.text == \"<b>Moss</b>\"", "expect List/Name[2]:Text.text == \"Brannoc\"",
              "expect Chosen/MyRow/RankBox/Text:Text.text == \"2\"",
              "expect Chosen/MyRow/DayBox/Text:Text.text == \"6\"", "wait 0.2", std::string("screenshot ") + each.shot,
              "tap Chosen/MyRow", "until visible Detail/Card", "expect visible Card/You", "wait 0.2",
              std::string("screenshot ") + each.shot + "-card", "tap CloseDetailBtn", "until hidden Detail/Card"});
    }
}

}  // namespace
