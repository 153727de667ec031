/*
 * Follows the mails for binding an address and for setting a new password from the request,
 * through the mailed link, to the state of the account. Mails() normally holds what the server
 * sent, and LinkIn() takes the link out of the text. One test lets the server talk SMTP to a small
 * relay that runs on its own thread. Time is the fixture's `now`, moved by hand: links expire by
 * it, and five minutes have to pass between mails, which is why tests advance it after a bind.
 */
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/Form.h"
#include "server/ServerTest.h"

namespace {

/// A mail relay on a free loopback port that takes one message and keeps its envelope and text.
class SmtpRelay {
public:
    // Port 0 lets the kernel choose a free port, which getsockname() then reads back. The socket
    // listens before the thread starts and before `port` is set, so a client that connects early
    // waits in the backlog rather than being refused.
    SmtpRelay() : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(socket, 1) != 0 ||
            getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("Cannot open the relay's port");
        }
        port = ntohs(address.sin_port);
        worker = std::thread([this] { Serve(); });
    }
    ~SmtpRelay() {
        // On Linux this wakes an accept() that is still waiting, so that the join ends even if no
        // client ever came. The descriptor is closed after the join, when the thread no longer
        // uses it.
        shutdown(socket, SHUT_RDWR);
        worker.join();
        close(socket);
    }
    /// Once the message is in.
    std::string Transcript() {
        // Joining waits for the conversation to end and also makes reading `transcript` sound,
        // since the worker writes it without a lock.
        worker.join();
        // The destructor joins again, and joining a thread that has been joined already throws; an
        // empty thread gives it something to join.
        worker = std::thread([] {});
        return transcript;
    }

    int port = 0;

private:
    // Serves one connection and returns. The client's lines are kept with their line ends,
    // commands and message alike; the relay's own replies are not in the transcript.
    void Serve() {
        const int peer = accept(socket, nullptr, nullptr);
        if (peer < 0) return;
        // Bytes read beyond the current line. When a read brings \"MAIL FROM:<a>\" with its line
        // end and then \"RC\", the first line is handed out and \"RC\" waits for the rest.
        std::string pending;
        const auto say = [peer](std::string_view line) { return write(peer, line.data(), line.size()) > 0; };
        const auto line = [&]() -> std::optional<std::string> {
            char buffer[4096];
            while (pending.find("\r\n") == pending.npos) {
                const ssize_t got = read(peer, buffer, sizeof buffer);
                // The end of the connection and a read error both give no line, which ends the
                // loop below.
                if (got <= 0) return std::nullopt;
                pending.append(buffer, got);
            }
            const size_t end = pending.find("\r\n");
            std::string taken = pending.substr(0, end);
            pending.erase(0, end + 2);
            return taken;
        };
        bool inData = false;
        say("220 relay ready\r\n");
        while (const auto next = line()) {
            transcript += *next + "\r\n";
            if (inData) {
                // A lone dot ends the message. say() returns true when the reply went out, so
                // inData turns false and the following lines are commands again.
                if (*next == ".") inData = !say("250 queued\r\n");
            } else if (next->starts_with("EHLO") || next->starts_with("HELO")) {
                say("250 relay\r\n");
            } else if (next->starts_with("DATA")) {
                // Lines count as message text from here on, so one that happens to start with
                // \"QUIT\" does not end the conversation.
                inData = say("354 go on\r\n");
            } else if (next->starts_with("QUIT")) {
                say("221 bye\r\n");
                break;
            } else {
                say(next->starts_with("MAIL FROM:") || next->starts_with("RCPT TO:") ? "250 ok\r\n" : "500 what\r\n");
            }
        }
        close(peer);
    }

    int socket;
    std::string transcript;
    std::thread worker;
};

using server::testing::LinkIn;
using testing::HasSubstr;
using testing::Not;

class MailTest : public ServerTest {
protected:
    json Bind(const Player& player, const std::string& mail) {
        return Post(
            "velunderMail/mailApply",
            As(player, {{"mail", mail}, {"lang", "English"}, {"userName", player.userName}, {"nickName", "Brannoc"}}));
    }
    // Carries no uid and no token: whoever asks has lost the password and cannot sign in.
    json Forget(const std::string& mail, const std::string& lang = "English") {
        return Post("velunderMail/mailForget",
                    {{"phoneId", "p"}, {"gameUserId", "g"}, {"mail", mail}, {"lang", lang}, {"type", "ForgetAccount"}});
    }
    // The flag is read through the account's own backup list; a reply without it counts as not
    // bound.
    bool BoundMail(const Player& player) {
        return Ok("velunderAccount/listBackup", As(player, {})).value("bindMail", false);
    }
};
RUN_ON_BOTH_BACKENDS(MailTest);

TEST_P(MailTest, BindsAnAddressThroughTheMailedLinkOnce) {
    const Player player = Register("brannoc");
    // Sent with blanks around it and a capital letter, the address is used trimmed and in lower
    // case, as the To line shows.
    EXPECT_EQ(Bind(player, " Bran@Example.org ").value("code", 0), 200);
    // Asking binds nothing; that takes opening the link.
    EXPECT_FALSE(BoundMail(player));
    ASSERT_EQ(Mails().size(), 1u);
    EXPECT_THAT(Mails()[0], HasSubstr("To: bran@example.org\r\n"));
    EXPECT_THAT(Mails()[0], HasSubstr("brannoc"));

    const std::string link = LinkIn(Mails()[0], "velunderMail/bind");
    EXPECT_THAT(client->Get(link), HasSubstr("now bound"));
    EXPECT_TRUE(BoundMail(player));
    // The link is spent by its first use.
    EXPECT_THAT(client->Get(link), HasSubstr("no longer valid"));
}

TEST_P(MailTest, SendsThroughAnSmtpRelayAndFailsWhenItIsAway) {
    const Player player = Register("brannoc");
    int port = 0;
    {
        SmtpRelay relay;
        port = relay.port;
        settings.smtpUrl = fmt::format("smtp://127.0.0.1:{}", port);
        // The server is started anew so that it runs with the relay's URL.
        Restart();
        EXPECT_EQ(Bind(player, "bran@example.org").value("code", 0), 200);
        // Returns once the relay has seen QUIT or the connection has closed, so the whole message
        // is there to be checked.
        const std::string transcript = relay.Transcript();
        EXPECT_THAT(transcript, HasSubstr("RCPT TO:<bran@example.org>\r\n"));
        EXPECT_THAT(transcript, HasSubstr("\r\nTo: bran@example.org\r\n"));
        EXPECT_THAT(transcript, HasSubstr("\r\nSubject: =?UTF-8?B?VmVsdW5kZXI6IGJpbmQgdGhpcyBhZGRyZXNz?=\r\n"));
        // The dot ends the message and QUIT follows it directly, so one connection carried one
        // mail.
        EXPECT_THAT(transcript, HasSubstr("\r\n.\r\nQUIT\r\n"));
        // With a relay set, mail goes there and not to the list that Mails() reads.
        EXPECT_TRUE(Mails().empty());
        EXPECT_THAT(client->Get(LinkIn(transcript, "velunderMail/bind")), HasSubstr("now bound"));
        EXPECT_TRUE(BoundMail(player));
    }
    // With the relay gone from its port, the call fails and says so.
    now += 5 * 60;
    const json failed = Bind(player, "other@example.org");
    EXPECT_NE(failed.value("code", 0), 200);
    EXPECT_FALSE(failed.value("msg", "").empty());
}

TEST_P(MailTest, ALinkLastsADay) {
    const Player player = Register("brannoc");
    Bind(player, "bran@example.org");
    // Exactly 86,400 seconds later the link is already invalid, so the day's last valid second is
    // the one before.
    now += 24 * 3600;
    EXPECT_THAT(client->Get(LinkIn(Mails().at(0), "velunderMail/bind")), HasSubstr("no longer valid"));
    EXPECT_FALSE(BoundMail(player));
}

TEST_P(MailTest, SetsANewPasswordThroughTheRecoveryMail) {
    const Player first = Register("brannoc", "phone", "Bran");
    const Player second = Register("<b>wren</b>", "phone", "Wren");
    // Both accounts end up bound to one address. Each round lets the five minutes pass, as the
    // second mail goes to the same address.
    for (const Player& player : {first, second}) {
        Bind(player, "bran@example.org");
        client->Get(LinkIn(Mails().back(), "velunderMail/bind"));
        now += 5 * 60;
    }
    // The language given here decides that of the mail and also of the reset page, whose answers
    // below are Chinese.
    EXPECT_EQ(Forget("bran@example.org", "Chinese").value("code", 0), 200);
    const std::string mail = Mails().back();
    // The mail names both accounts, each before its own link; the page shows names as text, never as markup.
    EXPECT_THAT(mail, HasSubstr("brannoc\r\n"));
    EXPECT_THAT(mail, HasSubstr("<b>wren</b>\r\n"));
    EXPECT_THAT(mail, HasSubstr("设置新密码"));
    // Cutting the mail at the second name makes the link that is found the one for that account,
    // since the first account's link stands before it.
    const std::string link = LinkIn(mail.substr(mail.find("<b>wren</b>")), "velunderMail/reset");
    const std::string form = client->Get(link);
    EXPECT_THAT(form, HasSubstr("&lt;b&gt;wren&lt;/b&gt;"));
    EXPECT_THAT(form, Not(HasSubstr("<b>wren")));

    // The code is what follows \"code=\", five characters, up to the end of the link.
    const std::string code = link.substr(link.find("code=") + 5);
    // Two passwords that differ change nothing and do not spend the code: the next call succeeds
    // with the same one.
    EXPECT_THAT(client->PostText("velunderMail/reset", {{"code", code}, {"passWord", "fresh-one"}, {"again", "typo"}}),
                HasSubstr("不一致"));
    EXPECT_THAT(
        client->PostText("velunderMail/reset", {{"code", code}, {"passWord", "fresh-one"}, {"again", "fresh-one"}}),
        HasSubstr("新密码已设置"));
    // The lost password no longer signs in, and a device signed in with it is signed out.
    ExpectRefused("velunderAccount/listBackup", As(second, {}), "SignNotMatch");
    ExpectRefused("velunderAccount/login", {{"userName", second.userName}, {"passWord", second.password}},
                  "UserOrPassError");
    SignIn({.userName = second.userName, .password = "fresh-one"}, "phone");
    // After one success the code is spent, so a third password cannot be set with it.
    EXPECT_THAT(
        client->PostText("velunderMail/reset", {{"code", code}, {"passWord", "third-one"}, {"again", "third-one"}}),
        HasSubstr("失效"));
    // The other account is untouched.
    Ok("velunderAccount/listBackup", As(first, {}));
}

TEST_P(MailTest, AnswersTheSameWhetherOrNotAnAccountHasTheAddress) {
    const Player player = Register("brannoc");
    Bind(player, "bran@example.org");
    client->Get(LinkIn(Mails().back(), "velunderMail/bind"));
    now += 5 * 60;
    const size_t mails = Mails().size();
    const std::string before = Snapshot();
    // An address without an account is answered with success, yet no mail goes out and the
    // snapshot stays the same.
    const json stranger = Forget("stranger@example.org");
    EXPECT_EQ(stranger.value("code", 0), 200);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Mails().size(), mails);
    // The whole reply is compared, not just its code, because any difference would tell the asker
    // which addresses have an account.
    EXPECT_EQ(Forget("bran@example.org"), stranger);
    EXPECT_EQ(Mails().size(), mails + 1);
}

TEST_P(MailTest, RefusesBadAddressesAndMailsTooOften) {
    const Player player = Register("brannoc");
    // Among them is an address with a line break, which would otherwise start a header of its own
    // in the mail.
    for (const char* bad : {"", "bran", "bran@", "@example.org", "a b@example.org", "bran@example",
                            "bran@example.org\r\nBcc: all@example.org", "bran@@example.org"}) {
        ExpectRefused("velunderMail/mailApply", As(player, {{"mail", bad}}), "ParamMailError");
    }
    // Goes through at once, so the refused addresses before it did not start the five-minute
    // pause.
    Bind(player, "bran@example.org");
    // The pause holds for another address from the same account, and in the next line for a
    // recovery mail to the same address.
    ExpectRefused("velunderMail/mailApply", As(player, {{"mail", "other@example.org"}}), "WaitSomeTimeFive");
    ExpectRefused("velunderMail/mailForget", {{"mail", "bran@example.org"}}, "WaitSomeTimeFive");
    EXPECT_EQ(Mails().size(), 1u);
}

TEST_P(MailTest, BindsOneAddressToBoundedlyManyAccounts) {
    // Runs one past the limit. With a limit of 3, players 0, 1 and 2 bind the address and player 3
    // is refused when asking, before a mail is sent.
    for (int i = 0; i <= settings.accountsPerMail; ++i) {
        const Player player = Register("player" + std::to_string(i), "device" + std::to_string(i));
        if (i == settings.accountsPerMail) {
            ExpectRefused("velunderMail/mailApply", As(player, {{"mail", "shared@example.org"}}), "TooManyMailBind");
            break;
        }
        Bind(player, "shared@example.org");
        client->Get(LinkIn(Mails().back(), "velunderMail/bind"));
        now += 5 * 60;
    }
}

}  // namespace
