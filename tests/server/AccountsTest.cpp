/*
 * Sends account requests to a server on each backend and checks the replies: registering, signing
 * in, changing a password or nickname, limits, token lifetimes and freezing. Register and SignIn
 * hand back a player with its id and token, As puts that player's credentials into a request, and
 * Ok or ExpectRefused states the outcome, a refusal by its error name. Time is the fixture's own
 * clock, moved by hand in seconds, so waits and lifetimes are tested to the second without
 * waiting. Some tests also reach into the database directly, to read or change what the requests
 * stored.
 */
#include "server/Form.h"
#include "server/Review.h"
#include "server/ServerTest.h"

namespace {

using AccountsTest = ServerTest;
// Supplies the parameters for the TEST_P cases below, so each of them runs once for each backend.
RUN_ON_BOTH_BACKENDS(AccountsTest);

TEST_P(AccountsTest, RegistersSignsInOnTwoDevicesAndChangesPasswordAndNickname) {
    const Player onPhone = Register("brannoc", "phone", "Bran 雾");
    EXPECT_GT(onPhone.id, 0);
    EXPECT_EQ(onPhone.sign.size(), 64u);
    const Player onTablet = SignIn(onPhone, "tablet");
    EXPECT_NE(onTablet.sign, onPhone.sign);
    // One token for each device: signing in on the tablet leaves the phone signed in.
    Ok("velunderAccount/listBackup", As(onPhone, {}));
    Ok("velunderAccount/listBackup", As(onTablet, {}));

    // The new password is sent with blanks around it and later accepted without them, so they are
    // trimmed before it is stored. Nicknames travel as hexadecimal in both directions.
    const json updated = Ok("velunderAccount/update", As(onPhone, {{"passWord", " new-secret "},
                                                                   {"nickName", server::ToHex("Wren")},
                                                                   {"uid", std::to_string(onPhone.id)}}));
    EXPECT_EQ(updated.value("nickName", ""), server::ToHex("Wren"));
    // The caller stays signed in; whoever knew the old password does not.
    Ok("velunderAccount/listBackup", As(onPhone, {}));
    ExpectRefused("velunderAccount/listBackup", As(onTablet, {}), "SignNotMatch");

    ExpectRefused("velunderAccount/login", {{"userName", "brannoc"}, {"passWord", "pass-word"}, {"phoneId", "x"}},
                  "UserOrPassError");
    // The user name is trimmed at sign-in too: with blanks around it, it still finds the same
    // account id.
    const json signedIn =
        Ok("velunderAccount/login", {{"userName", " brannoc "}, {"passWord", "new-secret"}, {"phoneId", "x"}});
    EXPECT_EQ(signedIn.value("id", 0), onPhone.id);
    EXPECT_EQ(signedIn.value("nickName", ""), server::ToHex("Wren"));
}

TEST_P(AccountsTest, RefusesTakenNamesAndTooManyAccountsOnOneDevice) {
    Register("brannoc", "phone");
    ExpectRefused("velunderAccount/add",
                  {{"userName", "brannoc"}, {"passWord", "other-pass"}, {"nickName", "41"}, {"phoneId", "tablet"}},
                  "AccountExist");
    // Starts at 1 because brannoc is already the first account on this phone. With a limit of 3
    // the loop adds two, and the next registration is refused. The refused one above came from the
    // tablet and takes no place here.
    for (int i = 1; i < settings.accountsPerDevice; ++i) Register("player" + std::to_string(i), "phone");
    ExpectRefused("velunderAccount/add",
                  {{"userName", "one-more"}, {"passWord", "pass-word"}, {"nickName", "41"}, {"phoneId", "phone"}},
                  "AccountTooMuch");
}

TEST_P(AccountsTest, RefusesMalformedRegistrations) {
    const std::string huge(100'000, 'a');
    // C3 opens a two-byte sequence, but 28 cannot continue one, and A0 and A1 are continuation
    // bytes with nothing before them.
    const std::string badUtf8 = "\xC3\x28\xA0\xA1";
    // Each row breaks one rule and keeps its other fields acceptable, so a refusal points at that
    // rule. A new row should do the same.
    const struct {
        std::string userName, password, nickName;
    } cases[] = {
        {"short", "pass-word", "4E"},                         // a user name of five letters
        {huge, "pass-word", "4E"},                            // of 100 kB
        {"brannoc", "12345", "4E"},                           // a password too short
        {"brannoc", "pass-word", ""},                         // no nickname
        {"brannoc", "pass-word", server::ToHex(huge)},        // a nickname of 100 kB
        {"brannoc", "pass-word", "4G"},                       // no hexadecimal digit
        {"brannoc", "pass-word", "414"},                      // half a byte
        {"brannoc", "pass-word", server::ToHex(badUtf8)},     // no UTF-8
        {"brannoc", "pass-word", server::ToHex("a\x1b[2J")},  // a control character
        {badUtf8 + "abcdef", "pass-word", "4E"},
        {"brannoc", "brannoc", "4E"},  // the password is the user name
        {"brannoc", "pass-word", server::ToHex("pass-word")},
    };
    // No row may create an account, which is why brannoc can come up again and again without being
    // refused as taken.
    for (const auto& c : cases) {
        ExpectRefused("velunderAccount/add",
                      {{"userName", c.userName}, {"passWord", c.password}, {"nickName", c.nickName}, {"phoneId", "p"}},
                      "ParamError");
    }
}

TEST_P(AccountsTest, StoresMarkupAndQuotesLiterally) {
    // The name holds a quote and a statement that would take effect if it were pasted into SQL
    // text. The nickname holds markup, a double quote and an ampersand, which escaping on the way
    // in or out would alter.
    const std::string name = "x'); DROP TABLE accounts;--", nick = "<color=#FF0000>Bo</color>\"&";
    const Player player = Register(name, "phone", nick);
    const json signedIn =
        Ok("velunderAccount/login", {{"userName", name}, {"passWord", "pass-word"}, {"phoneId", "p"}});
    EXPECT_EQ(signedIn.value("id", 0), player.id);
    EXPECT_EQ(server::FromHex(signedIn.value("nickName", "")), nick);
    // Column 1 is the nickname, as counting starts at 0. The query also shows that the accounts
    // table is still there.
    EXPECT_EQ(Db().Query("SELECT user_name, nick_name FROM accounts").at(0).Text(1), nick);
}

TEST_P(AccountsTest, HoldsOffGuessingPasswordsEvenWithTheRightOne) {
    const Player player = Register("brannoc");
    // Ten wrong passwords each get the ordinary refusal. The eleventh attempt carries the right
    // one and is still told to wait, until 15 minutes have passed.
    for (int i = 0; i < 10; ++i) {
        ExpectRefused("velunderAccount/login", {{"userName", "brannoc"}, {"passWord", "guess" + std::to_string(i)}},
                      "UserOrPassError");
    }
    ExpectRefused("velunderAccount/login", {{"userName", "brannoc"}, {"passWord", player.password}},
                  "WaitSomeTimeFive");
    now += 15 * 60;
    SignIn(player, "phone");
}

TEST_P(AccountsTest, SignsInToOneAccountOnlySoOftenAWhile) {
    const Player player = Register("brannoc");
    const Player other = Register("wrenna1");
    // These sign-ins all succeed, so this limit counts correct ones as well: the thirty-first is
    // refused.
    for (int i = 0; i < 30; ++i) SignIn(player, "phone");
    ExpectRefused("velunderAccount/login", {{"userName", "brannoc"}, {"passWord", player.password}},
                  "WaitSomeTimeFive");
    // Same phone, different account: the limit belongs to the account and not to the device.
    SignIn(other, "phone");
    now += 15 * 60;
    SignIn(player, "phone");
}

TEST_P(AccountsTest, ATokenIsGoodForItsLifetimeAndNoLonger) {
    constexpr std::int64_t kDay = 24 * 3600;
    const Player onPhone = Register("brannoc", "phone");
    now += 29 * kDay;
    const Player onTablet = SignIn(onPhone, "tablet");
    // The phone's token is now 30 days old less one second and still good. One second later it is
    // refused, so using it has not prolonged it, while the tablet's token is only a day old.
    now += kDay - 1;
    Ok("velunderAccount/listBackup", As(onPhone, {}));
    now += 1;
    ExpectRefused("velunderAccount/listBackup", As(onPhone, {}), "SignNotMatch");
    Ok("velunderAccount/listBackup", As(onTablet, {}));

    // Moves the creation time in the table itself, with no restart, so the refusal shows that a
    // token's age is judged from its stored row at each request.
    Db().Query("UPDATE tokens SET created_at = 0");
    ExpectRefused("velunderAccount/listBackup", As(onTablet, {}), "SignNotMatch");

    settings.tokenLifetimeDays = 2;
    // Restarted before signing in, so that the new token is issued and judged under the two-day
    // lifetime: good at 172,799 seconds, refused at 172,800.
    Restart();
    const Player again = SignIn(onPhone, "phone");
    now += 2 * kDay - 1;
    Ok("velunderAccount/listBackup", As(again, {}));
    now += 1;
    ExpectRefused("velunderAccount/listBackup", As(again, {}), "SignNotMatch");
}

TEST_P(AccountsTest, FreezingSignsOutEverywhereAndLocksTheAccount) {
    const Player player = Register("brannoc");
    {
        // The inner block ends the transaction before the next request is sent. Without the commit
        // the freeze would not be kept.
        server::Transaction transaction(Db());
        ASSERT_TRUE(server::Freeze(Db(), player.id));
        transaction.Commit();
    }
    ExpectRefused("velunderAccount/listBackup", As(player, {}), "SignNotMatch");
    // The password is right, so the answer names the freeze and not a wrong password.
    ExpectRefused("velunderAccount/login", {{"userName", "brannoc"}, {"passWord", player.password}}, "AccountFrozen");
}

TEST_P(AccountsTest, NeverResetsAPasswordWithoutTheMailedLink) {
    const Player player = Register("brannoc");
    // The request names the right device and account id but carries no token, and is refused all
    // the same.
    ExpectRefused("velunderAccount/resetUserPass", {{"phoneId", player.phoneId}, {"uid", std::to_string(player.id)}},
                  "NotOpen");
}

}  // namespace
