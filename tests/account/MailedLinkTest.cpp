/*
 * Plays one account's life across the game, a real server process and the mailed links: register,
 * bind an address, sign out, reset the password, sign in again. Mails are read from the outbox
 * folder under the server's data directory, and the links in them are opened with a plain HTTP
 * client. The steps build on each other, since the reset needs the address bound before it.
 */
#include <sqlite3.h>

#include "account/AccountUtil.h"
#include "server/testing/Client.h"
#include "server/testing/Outbox.h"
#include "server/testing/ServerProcess.h"
#include "support/MenuTest.h"

namespace {

using server::testing::LinkIn;
using testing::HasSubstr;

/// The account board before a real velunder-server without SMTP, whose mails this test reads from its outbox and
/// whose links it follows, as the player would in a mail program and a browser.
class MailedLinkTest : public MenuTest {
protected:
    MailedLinkTest() : server({"--data-dir", serverData.Path().string()}), browser(server.Url()) {
        options.server = server.Url();
    }

    std::string LastMail() const {
        const auto mails = server::testing::MailsIn(serverData.Path() / "outbox");
        // The empty string for an empty outbox lets the test's assertion on the link fail, where
        // back() on an empty list would be undefined.
        return mails.empty() ? std::string() : mails.back();
    }

    /// Lets the server's pause between two mails to one address run out: its limits lie in its database.
    void FiveMinutesLater() const {
        // Moves every window's start back by 300 seconds in the database, so no real time has to
        // pass.
        sqlite3* db = nullptr;
        const std::string file = (serverData.Path() / "velunder-server.db").string();
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        // The running server uses the same file, so a lock it holds is waited for, up to five
        // seconds.
        sqlite3_busy_timeout(db, 5000);
        const int done =
            sqlite3_exec(db, "UPDATE limits SET window_start = window_start - 300", nullptr, nullptr, nullptr);
        // Closed before the result is asserted, because a failed assertion returns at once and
        // would leak the handle.
        sqlite3_close(db);
        ASSERT_EQ(done, SQLITE_OK);
    }

    // Starts from the title with no account board open, and doesn't wait for the outcome, which
    // the caller checks.
    void SignIn(const std::string& password) {
        Play({"tap AccountBtn", "tap OpenLoginBtn", "tap LoginObj/UserName", "type \"brannoc\"",
              "tap LoginObj/PassWord"});
        // The password is put between quotes in the script line, so it must not contain one
        // itself.
        driver->Run("type \"" + password + "\"");
        Play({"tap LoginBtn"});
    }

    // Declared in the order of need: the server takes the folder's path, and the browser the
    // server's URL.
    TempFolder serverData;
    server::testing::ServerProcess server;
    server::testing::Client browser;
};

TEST_F(MailedLinkTest, AnAddressIsBoundAndALostPasswordSetAgainThroughTheMailedLinks) {
    Launch();
    // The address is typed with blanks and capitals on purpose; the reset further down asks for it
    // trimmed and in lower case, and must still find the account.
    Play({"until scene Home within 20", "tap AccountBtn", "tap OpenNewBtn", "tap NewObj/UserName", "type \"brannoc\"",
          "tap NewObj/PassWord", "type \"first-pass\"", "tap NewObj/NickName", "type \"Brannoc\"", "tap RegisterBtn",
          "await visible BindMailObj", "tap BindMailObj/Board/Step1/Mail", "type \"  Bran@Example.org \"",
          "tap SubmitBindMailBtn", "await visible BindMailObj/Board/Step2", "screenshot mail-bind-sent"});
    const std::string bind = LinkIn(LastMail(), "velunderMail/bind");
    ASSERT_FALSE(bind.empty()) << LastMail();
    EXPECT_THAT(browser.Get(bind), HasSubstr("now bound to the account brannoc"));

    // With the title shown afresh, the board asks for an address only while none is bound.
    Play({"scene Home", "until scene Home within 20", "tap AccountBtn", "await visible BackUpObj",
          "expect hidden BindMailObj", "tap OpenAccountBtn", "tap SignOutBtn", "until hidden UpdateAccountObj"});
    // Without this, the reset mail to the same address would fall within the pause after the bind
    // mail.
    FiveMinutesLater();

    Play({"tap AccountBtn", "tap OpenResetBtn", "tap ResetPassObj/Board/Mail", "type \"bran@example.org\"",
          "tap SubmitMailBtn", "await \"Message has been sent.\"", "screenshot mail-forget-sent"});
    const std::string reset = LinkIn(LastMail(), "velunderMail/reset");
    ASSERT_FALSE(reset.empty()) << LastMail();
    EXPECT_THAT(browser.Get(reset), HasSubstr("brannoc"));
    // Takes all that follows "code=", five characters long, so a link ending in "code=abc" gives
    // "abc"; the code has to be the link's last part.
    const std::string code = reset.substr(reset.find("code=") + 5);
    EXPECT_THAT(
        browser.PostText("velunderMail/reset", {{"code", code}, {"passWord", "second-pass"}, {"again", "second-pass"}}),
        HasSubstr("has its new password"));

    Play({"tap ResetPassObj/CloseBtn"});
    // The old password is tried first, to show that the reset has replaced it and not merely added
    // another.
    SignIn("first-pass");
    // The expected text comes from the game's own lookup, so the test doesn't fix its wording.
    // Closing the login afterwards lets the next SignIn start from the title again.
    Play({"await LoginObj/ErrorText:Text.text == \"" + AccountUtil::GetErrorMsg("UserOrPassError") + "\"",
          "expect hidden BackUpObj", "tap LoginObj/CloseBtn"});
    SignIn("second-pass");
    Play({"await visible BackUpObj", "expect BackUpObj/Board/NameText:Text.text == \"Brannoc\"",
          "await hidden BackUpObj/Board/LoadText", "screenshot mail-new-password"});
}

}  // namespace
