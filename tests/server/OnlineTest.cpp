/*
 * Plays both sides of online play against the server: a host registers a game and keeps it alive,
 * and a partner finds it by its code. Accounts first have to open online play through invite
 * codes, which the fixture does on request. The later tests add the UDP relay, where two sockets
 * prove that they hold the secrets handed out over HTTP and then exchange datagrams. The tests
 * move `now` by hand to let games, invitations and relay pairs run out.
 */
#include <chrono>
#include <optional>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/RelayWire.h"
#include "server/ServerTest.h"

namespace {

namespace wire = engine::net::relay;
using Bytes = std::vector<std::uint8_t>;

class OnlineTest : public ServerTest {
protected:
    static constexpr std::int64_t kMinute = 60;

    /// A host's registration as the host board sends it, with some fields changed.
    static Fields Registration(const Player& host, const Fields& changes = {}) {
        // A LAN game by default. The id 0 asks for a new game; the same call with a game's id is
        // its keep-alive.
        Fields fields{{"uid", std::to_string(host.id)},
                      {"nickName", "whatever the game says"},
                      {"version", "20230831"},
                      {"versionName", "V2.4.3"},
                      {"id", "0"},
                      {"connectType", "1"},
                      {"level", "3"},
                      {"dayNum", "12"},
                      {"ip", "192.168.1.7#10.0.0.5"},
                      {"port", "7777"},
                      {"gameUserId", "guest-" + host.phoneId},
                      {"phoneId", host.phoneId}};
        for (const auto& [name, value] : changes) {
            // A change has to name a field from the list above: nothing is appended, and an
            // unknown name would write through the end iterator.
            std::ranges::find_if(fields, [&](const auto& field) { return field.first == name; })->second = value;
        }
        return As(host, fields);
    }

    static Fields KeepAlive(const Player& host, int id, const std::string& connectType, const std::string& dayNum,
                            const std::string& ip = "") {
        Fields fields{{"id", std::to_string(id)}, {"connectType", connectType}, {"dayNum", dayNum}};
        // Addresses belong to a LAN game; through the relay the keep-alive has none to send.
        if (connectType == "1") fields.emplace_back("ip", ip);
        return As(host, fields);
    }

    // Returns the whole reply, so that a test can look at the message of a failed search as well
    // as at the data.
    json LookUp(const Player& joiner, const std::string& code) {
        return Post("velunderOnline/getOnlineInfo", As(joiner, {{"code", code}}));
    }

    /// The account's own invite code, which opens online play on a server of default settings.
    json OwnCode(const Player& player) {
        // The code is made first and then read from the status, as the creating call answers
        // merely true.
        Ok("velunderOnline/createOnlineStatus", As(player, {{"phoneId", player.phoneId}, {"gameUserId", "g"}}));
        return Ok("velunderOnline/getOnlineStatus", As(player, {{"phoneId", player.phoneId}, {"gameUserId", "g"}}));
    }
    // Enters a friend's invite code on behalf of `player`; the reply is returned whole, since some
    // codes are refused.
    json Vouch(const Player& player, const std::string& code) {
        return Post("velunderOnline/submitOnlineStatus",
                    As(player, {{"phoneId", player.phoneId}, {"gameUserId", "g"}, {"code", code}}));
    }

    void SetUp() override {
        ServerTest::SetUp();
        // User name, device and shown name all differ, so a reply that mixes them up is noticed.
        // The markup in the shown name checks that it comes back unchanged.
        host = Register("brannoc", "phone-a", "Bran <b>");
        partner = Register("wren-of-the-hill", "phone-b", "Wren");
    }
    /// Both open online play.
    void OpenOnline() {
        OwnCode(host);
        OwnCode(partner);
    }

    Player host, partner;
};
RUN_ON_BOTH_BACKENDS(OnlineTest);

TEST_P(OnlineTest, APartnerFindsALanGameByItsCodeUntilHeHasArrived) {
    OpenOnline();
    const json game = Ok("velunderOnline/createOnline", Registration(host));
    const int id = game["id"].get<int>();
    const std::string code = game["code"].get<std::string>();
    EXPECT_GT(id, 0);
    EXPECT_EQ(code.size(), 4u);

    // Blanks around a typed code do not matter.
    json info = LookUp(partner, " " + code + " ")["data"];
    EXPECT_EQ(info["id"], id);
    EXPECT_EQ(info["ip"], "192.168.1.7#10.0.0.5");
    // The form sent text; the reply has the port, level and versions as numbers but keeps dayNum
    // as text.
    EXPECT_EQ(info["port"], 7777);
    EXPECT_EQ(info["level"], 3);
    EXPECT_EQ(info["dayNum"], "12");
    // The account's own name, plain, not what the form claimed.
    EXPECT_EQ(info["helpName"], "Bran <b>");
    EXPECT_EQ(info["connectType"], 1);
    EXPECT_EQ(info["version"], 20230831);
    EXPECT_EQ(info["versionName"], "V2.4.3");

    // The keep-alive carries the day and the addresses of now.
    EXPECT_EQ(Ok("velunderOnline/createOnline", KeepAlive(host, id, "1", "13", "10.0.0.9")), 1);
    info = LookUp(partner, code)["data"];
    EXPECT_EQ(info["dayNum"], "13");
    EXPECT_EQ(info["ip"], "10.0.0.9");

    // Once the partner has arrived, the code finds nothing, and the game needs no more keeping.
    Ok("velunderOnline/finishOnline", As(host, {{"id", std::to_string(id)}, {"cuid", std::to_string(partner.id)}}));
    EXPECT_EQ(LookUp(partner, code)["msg"], "ParamError");
    EXPECT_EQ(Post("velunderOnline/createOnline", KeepAlive(host, id, "1", "14"))["msg"], "ParamError");
    // A code that no game has gets the same message as one whose game is over.
    EXPECT_EQ(LookUp(partner, "0000")["msg"], "ParamError");
}

TEST_P(OnlineTest, AGameIsFoundForTenMinutesAfterItsLastKeepAliveAndAHostHasOneAtATime) {
    OpenOnline();
    const json game = Ok("velunderOnline/createOnline", Registration(host));
    const std::string code = game["code"].get<std::string>();
    // Minute 9 brings the keep-alive. At minute 18 the game is still found, 9 minutes after it.
    // One minute and one second more make it 10:01 since then, and the game is gone.
    now += 9 * kMinute;
    Ok("velunderOnline/createOnline", KeepAlive(host, game["id"].get<int>(), "1", "12"));
    now += 9 * kMinute;
    EXPECT_EQ(LookUp(partner, code)["code"], 200);
    now += 1 * kMinute + 1;
    EXPECT_EQ(LookUp(partner, code)["msg"], "ParamError");

    const json first = Ok("velunderOnline/createOnline", Registration(host));
    const json second = Ok("velunderOnline/createOnline", Registration(host, {{"level", "4"}}));
    // Codes have four characters, so two games may draw the same one by chance. The old code would
    // then rightly find the new game, so it is checked just when the codes differ.
    if (first["code"] != second["code"])
        EXPECT_EQ(LookUp(partner, first["code"].get<std::string>())["msg"], "ParamError");
    // Level 4 is that of the second registration, which has taken the first one's place.
    EXPECT_EQ(LookUp(partner, second["code"].get<std::string>())["data"]["level"], 4);
}

TEST_P(OnlineTest, RefusesRegistrationsWithoutAnAccountOrWithAMalformedPlace) {
    OpenOnline();
    Player stranger = host;
    // The id of a real account with a wrong token is a failed sign-in; id 0, further down, is no
    // account at all and gets another message.
    stranger.sign = "not-the-token";
    ExpectRefused("velunderOnline/createOnline", Registration(stranger), "SignNotMatch");
    const Player guest{.id = 0, .phoneId = "phone-c"};
    ExpectRefused("velunderOnline/createOnline", Registration(guest), "ParamError");
    const Fields malformed[] = {
        {{"level", "6"}},  // Barred levels.
        {{"level", "12"}},
        {{"level", "13"}},
        {{"connectType", "3"}},
        {{"ip", "192.168.1.300"}},
        {{"ip", "10.0.0.5; reboot"}},
        {{"port", "0"}},
        {{"dayNum", "-1"}},
        // Through the relay, the address is a join code that the relay handed out.
        {{"connectType", "2"}, {"ip", "NOSUCHJOINCODE22"}, {"port", "0"}},
    };
    // Each set spoils one aspect of a registration that is otherwise accepted, as the other tests
    // show.
    for (const Fields& changes : malformed) {
        ExpectRefused("velunderOnline/createOnline", Registration(host, changes), "ParamError");
    }
}

TEST_P(OnlineTest, OnlyTheHostKeepsOrEndsItsGameAndOnlyAPartnerWhoLookedItUpReportsIt) {
    OpenOnline();
    const json game = Ok("velunderOnline/createOnline", Registration(host));
    const std::string id = std::to_string(game["id"].get<int>());
    ExpectRefused("velunderOnline/createOnline", KeepAlive(partner, std::stoi(id), "1", "20"), "ParamError");
    ExpectRefused("velunderOnline/finishOnline", As(partner, {{"id", id}, {"cuid", std::to_string(partner.id)}}),
                  "ParamError");
    // The partner has not searched yet, so there is no failed connection that he could report.
    // LookUp() in the next step is what entitles him to it.
    ExpectRefused("velunderOnline/failConnectOnline", As(partner, {{"id", id}}), "ParamError");
    LookUp(partner, game["code"].get<std::string>());
    Ok("velunderOnline/failConnectOnline", As(partner, {{"id", id}}));
}

TEST_P(OnlineTest, InternetPlayIsOpenOnlyWithARelayAndTheQuestionAnswersForLanPlay) {
    // The answer is 3 without a relay and 1 with one, for a caller without an account too. A
    // caller who names an account has to hold its token.
    EXPECT_EQ(Ok("velunderOnline/readyOnline", {{"uid", "0"}, {"version", "20230831"}}), 3);
    EXPECT_EQ(Ok("velunderOnline/readyOnline", As(host, {{"version", "20230831"}})), 3);
    Player expired = host;
    expired.sign = "old";
    EXPECT_EQ(Post("velunderOnline/readyOnline", As(expired, {{"version", "20230831"}}))["msg"], "SignNotMatch");
    // Without a relay this is answered ahead of the sign-in check: the form is empty and still
    // gets NotOpen.
    EXPECT_EQ(Post("velunderRelay/signIn", {})["msg"], "NotOpen");
    settings.relay = true;
    Restart();
    EXPECT_EQ(Ok("velunderOnline/readyOnline", {{"uid", "0"}, {"version", "20230831"}}), 1);
    // With a relay running, a signed-in account that has not opened online play would be told 4
    // and not 1.
    OpenOnline();
    EXPECT_EQ(Ok("velunderOnline/readyOnline", As(host, {{"version", "20230831"}})), 1);
}

TEST_P(OnlineTest, OnlyAnAccountThatOpenedOnlinePlayHostsFindsAGameOrUsesTheRelay) {
    // One friend has to enter a code before it opens online play for its owner.
    settings.onlineHelpMax = 1;
    settings.relay = true;
    Restart();
    const auto ready = [&](const Player& player) {
        return Ok("velunderOnline/readyOnline", As(player, {{"version", "20230831"}}));
    };
    // Each refused alike, and told so when it asks whether internet play is open.
    const auto expectLocked = [&](const Player& player, const std::string& code) {
        ExpectRefused("velunderOnline/createOnline", Registration(player), "YouAreNot");
        ExpectRefused("velunderOnline/getOnlineInfo", As(player, {{"code", code}}), "YouAreNot");
        ExpectRefused("velunderRelay/signIn", As(player, {}), "YouAreNot");
        // 4 stands apart from 3: there is a relay, but this account may not use it yet.
        EXPECT_EQ(ready(player), 4);
    };
    // Her own code, until a friend has entered it, opens nothing.
    const std::string invite = OwnCode(host)["code"].get<std::string>();
    // No game has been registered, so any code would do. The refusal concerns the account and
    // comes before the code is looked up.
    expectLocked(host, "1234");
    expectLocked(partner, "1234");

    // His entering it opens online play for her for good, and for him for two days.
    EXPECT_EQ(Vouch(partner, invite)["data"], true);
    const std::string code = Ok("velunderOnline/createOnline", Registration(host))["code"].get<std::string>();
    EXPECT_EQ(ready(host), 1);
    EXPECT_EQ(LookUp(partner, code)["code"], 200);
    EXPECT_EQ(ready(partner), 1);
    Ok("velunderRelay/signIn", As(partner, {}));
    // One second past two days, 172,800 seconds. By then the game has run out as well, but the
    // partner still gets YouAreNot and not ParamError, because his account is checked first.
    now += 2 * 24 * 60 * kMinute + 1;
    expectLocked(partner, code);
    EXPECT_EQ(ready(host), 1);
    // Unlike readyOnline, the relay's sign-in has no answer for a caller without an account.
    ExpectRefused("velunderRelay/signIn", {{"uid", "0"}}, "ParamError");
}

TEST_P(OnlineTest, InviteCodesCountDistinctFriendsOnceADayAndNeverTheOwner) {
    const auto status = [&](const Player& player) {
        return Ok("velunderOnline/getOnlineStatus",
                  As(player, {{"phoneId", player.phoneId}, {"gameUserId", "guest-" + player.phoneId}}));
    };
    const auto submit = [&](const Player& player, const std::string& code) {
        return Post("velunderOnline/submitOnlineStatus",
                    As(player, {{"phoneId", player.phoneId}, {"gameUserId", "g"}, {"code", code}}));
    };
    // Two friends are needed here, so the count can be watched at 0, 1 and 2.
    settings.onlineHelpMax = 2;
    Restart();
    // The status is 0 for an account that has neither a code nor helped today, 2 for one with a
    // code of its own and 1 for one that has helped.
    EXPECT_EQ(status(host)["status"], 0);
    EXPECT_EQ(Ok("velunderOnline/createOnlineStatus", As(host, {{"phoneId", "phone-a"}, {"gameUserId", "g"}})), true);
    const json own = status(host);
    EXPECT_EQ(own["status"], 2);
    const std::string code = own["code"].get<std::string>();
    EXPECT_EQ(code.size(), 6u);
    EXPECT_EQ(own["helpCount"], 0);
    EXPECT_EQ(own["helpMax"], 2);
    // A second request keeps the code.
    Ok("velunderOnline/createOnlineStatus", As(host, {{"phoneId", "phone-a"}, {"gameUserId", "g"}}));
    EXPECT_EQ(status(host)["code"], code);

    // The owner's own code and one that nobody has are refused alike.
    EXPECT_EQ(submit(host, code)["msg"], "ParamError");
    EXPECT_EQ(submit(partner, "000000")["msg"], "ParamError");
    EXPECT_EQ(submit(partner, " " + code + " ")["data"], true);
    EXPECT_EQ(status(host)["helpCount"], 1);
    // A friend helps once; and the next day his help is not counted again.
    EXPECT_EQ(status(partner)["status"], 1);
    // 25 hours reach into the next day whatever the time of day was. The partner's status is 0
    // again, yet the same code stays closed to him.
    now += 25 * 60 * kMinute;
    EXPECT_EQ(status(partner)["status"], 0);
    EXPECT_EQ(submit(partner, code)["msg"], "ParamError");
    EXPECT_EQ(status(host)["helpCount"], 1);

    // Withdrawing keeps the code once a friend has helped; without help it goes.
    Ok("velunderOnline/cancelOpenOnline", As(host, {}));
    EXPECT_EQ(status(host)["status"], 2);
    const Player moss = Register("moss-in-the-rain", "phone-c", "Moss");
    Ok("velunderOnline/createOnlineStatus", As(moss, {{"phoneId", "phone-c"}, {"gameUserId", "g"}}));
    Ok("velunderOnline/cancelOpenOnline", As(moss, {}));
    EXPECT_EQ(status(moss)["status"], 0);
    // Withdrawing has not forgotten who helped: the partner is still refused, while a new friend
    // brings the count from 1 to 2.
    EXPECT_EQ(submit(partner, code)["msg"], "ParamError");
    EXPECT_EQ(submit(moss, code)["data"], true);
    EXPECT_EQ(status(host)["helpCount"], 2);
    ExpectRefused("velunderOnline/getOnlineStatus", As(Player{.id = moss.id, .sign = "stale"}, {}), "SignNotMatch");
}

/// A UDP socket on loopback that talks to the relay.
class Socket {
public:
    explicit Socket(int relayPort) : relay{.sin_family = AF_INET, .sin_port = htons(relayPort)} {
        inet_pton(AF_INET, "127.0.0.1", &relay.sin_addr);
        descriptor = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in own{.sin_family = AF_INET};
        inet_pton(AF_INET, "127.0.0.1", &own.sin_addr);
        // No port is given, so the kernel picks one, and each socket has an address of its own.
        // The relay tells the ends apart by it.
        bind(descriptor, reinterpret_cast<sockaddr*>(&own), sizeof own);
    }
    ~Socket() { close(descriptor); }

    void Send(std::span<const std::uint8_t> bytes) {
        sendto(descriptor, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&relay), sizeof relay);
    }
    /// What arrives within `ms`; none when nothing does.
    std::optional<Bytes> Receive(int ms = 300) {
        pollfd ready{.fd = descriptor, .events = POLLIN, .revents = 0};
        // A timeout gives 0 and an error a negative value; both count as nothing received.
        if (poll(&ready, 1, ms) <= 0) return std::nullopt;
        Bytes bytes(2048);
        const ssize_t size = recv(descriptor, bytes.data(), bytes.size(), 0);
        // A failed recv() gives -1, which must not become a huge size. An empty datagram comes
        // back as empty Bytes, which is not the same as none.
        bytes.resize(std::max<ssize_t>(size, 0));
        return bytes;
    }

private:
    sockaddr_in relay;
    int descriptor;
};

wire::Secret SecretOf(const nlohmann::json& end) {
    // value() throws if the field is not hex, which fails the test at once. The copy below needs
    // the field to hold no more bytes than a wire::Secret.
    const auto bytes = server::FromHex(end["secret"].get<std::string>()).value();
    wire::Secret secret;
    std::copy(bytes.begin(), bytes.end(), secret.begin());
    return secret;
}

/// Binds the socket's address as the end of that secret, as a game does: the state that the relay answers, or none.
std::optional<std::uint8_t> BindAs(Socket& socket, const wire::Secret& secret) {
    // The secret itself is not sent. The socket names its public key, the relay sends a challenge
    // to that address, and the answer signs the challenge. This shows both that the sender holds
    // the secret and that it receives at the address it sends from.
    socket.Send(wire::Ask(wire::PublicKeyOf(secret)));
    // Silence is read as an empty datagram, which holds no challenge, so a key that the relay does
    // not know ends here.
    const std::optional<wire::Nonce> nonce = wire::ReadChallenge(socket.Receive().value_or(Bytes{}));
    if (!nonce) return std::nullopt;
    socket.Send(wire::Proof(secret, *nonce));
    return wire::ReadBound(socket.Receive().value_or(Bytes{}));
}

// Adds a running relay and the host's relay token. Allocate() gives the first end of a pair with a
// join code, and Join() trades that code for the second end.
class RelayTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // The order matters: without a relay the sign-in answers NotOpen, and without open online
        // play it answers YouAreNot.
        settings.relay = true;
        Restart();
        OpenOnline();
        token = Ok("velunderRelay/signIn", As(host, {})).get<std::string>();
    }

    json Allocate() { return Ok("velunderRelay/allocate", {{"token", token}}); }
    // Uses the host's token as well: a join is tied to its code and not to the partner's account.
    // The reply is whole, because a spent code is refused.
    json Join(const std::string& joinCode) {
        return Post("velunderRelay/join", {{"token", token}, {"joinCode", joinCode}});
    }

    std::string token;
};
RUN_ON_BOTH_BACKENDS(RelayTest);

TEST_P(RelayTest, ForwardsBetweenTheTwoBoundEndsOnly) {
    const json hostEnd = Allocate();
    EXPECT_EQ(hostEnd["host"], "127.0.0.1");
    EXPECT_EQ(hostEnd["port"], relay->Port());
    EXPECT_EQ(hostEnd["joinCode"].get<std::string>().size(), 16u);
    const json joinEnd = Join(hostEnd["joinCode"].get<std::string>())["data"];
    ASSERT_TRUE(joinEnd.contains("secret"));
    EXPECT_NE(joinEnd["secret"], hostEnd["secret"]);

    // Three addresses: the two ends of the pair and one that must get nothing through.
    Socket hostSocket(relay->Port()), joinSocket(relay->Port()), stranger(relay->Port());
    const Bytes hello{1, 2, 3};
    // Nobody bound: nothing is forwarded, and a wrong secret binds nothing.
    hostSocket.Send(hello);
    wire::Secret wrong = SecretOf(hostEnd);
    // One flipped bit gives another key pair, whose public key belongs to no end.
    wrong[0] ^= 1;
    EXPECT_FALSE(BindAs(stranger, wrong));
    // Nor does a proof of the true end that signs another challenge than the one sent to this address.
    stranger.Send(wire::Ask(wire::PublicKeyOf(SecretOf(hostEnd))));
    wire::Nonce other = wire::ReadChallenge(stranger.Receive().value_or(Bytes{})).value_or(wire::Nonce{});
    // The key is right and the challenge did arrive, but the signature covers a changed one, so
    // the relay does not answer.
    other[0] ^= 1;
    stranger.Send(wire::Proof(SecretOf(hostEnd), other));
    EXPECT_FALSE(stranger.Receive());

    // The first end to bind waits for its partner; the second completes the pair. From then on,
    // what one sends arrives at the other.
    EXPECT_EQ(BindAs(hostSocket, SecretOf(hostEnd)), wire::kWaiting);
    EXPECT_EQ(BindAs(joinSocket, SecretOf(joinEnd)), wire::kPaired);

    hostSocket.Send(hello);
    EXPECT_EQ(joinSocket.Receive(), hello);
    joinSocket.Send(Bytes{9, 8});
    EXPECT_EQ(hostSocket.Receive(), (Bytes{9, 8}));
    stranger.Send(Bytes{6, 6, 6});
    EXPECT_FALSE(hostSocket.Receive());
    // A short wait is enough, as the 300 ms spent on the host's socket have already given a stray
    // datagram time to arrive.
    EXPECT_FALSE(joinSocket.Receive(50));
    EXPECT_FALSE(stranger.Receive(50));
}

TEST_P(RelayTest, AJoinCodeTakesOneJoinAndABrokenPairEndsTheHostsGame) {
    EXPECT_EQ(Post("velunderRelay/allocate", {{"token", "made-up"}})["msg"], "SignNotMatch");
    const json allocation = Allocate();
    const std::string joinCode = allocation["joinCode"].get<std::string>();
    // For a relay game the join code stands in the address field and the port is 0, which a LAN
    // game may not have. The search hands both to the partner unchanged.
    const json game =
        Ok("velunderOnline/createOnline", Registration(host, {{"connectType", "2"}, {"ip", joinCode}, {"port", "0"}}));
    const int id = game["id"].get<int>();
    EXPECT_EQ(Ok("velunderOnline/createOnline", KeepAlive(host, id, "2", "12")), 1);
    const json info = LookUp(partner, game["code"].get<std::string>())["data"];
    EXPECT_EQ(info["ip"], joinCode);
    EXPECT_EQ(info["port"], 0);
    EXPECT_EQ(info["connectType"], 2);

    EXPECT_EQ(Join(joinCode)["code"], 200);
    // Refused although the pair still exists: the code was spent by the join before.
    EXPECT_EQ(Join(joinCode)["msg"], "ParamError");
    // The partner's join was spent and he could not connect: the host learns it at its next keep-alive.
    EXPECT_EQ(Ok("velunderOnline/createOnline", KeepAlive(host, id, "2", "12")), 1);
    Ok("velunderOnline/failConnectOnline", As(partner, {{"id", std::to_string(id)}}));
    // The report broke the pair, so the host gets RelayError and can tell this from a game that
    // merely ran out, which is ParamError. The game can no longer be found either.
    EXPECT_EQ(Post("velunderOnline/createOnline", KeepAlive(host, id, "2", "12"))["msg"], "RelayError");
    EXPECT_EQ(LookUp(partner, game["code"].get<std::string>())["msg"], "ParamError");
}

TEST_P(RelayTest, APairThatNobodyKeepsAliveIsForgotten) {
    const json waiting = Allocate(), kept = Allocate();
    const std::string waitingCode = waiting["joinCode"].get<std::string>();
    const json game = Ok("velunderOnline/createOnline",
                         Registration(host, {{"connectType", "2"}, {"ip", waitingCode}, {"port", "0"}}));
    Socket keeper(relay->Port());
    // Both pairs age by the same clock, but one is bound again every 5 seconds. With an idle limit
    // of 60 the rounds run from 0 to 70, so `now` moves 75 seconds: the unattended pair is past
    // the limit, the kept one was heard 5 seconds ago.
    for (int seconds = 0; seconds <= server::Relay::kIdleSeconds + 10; seconds += 5) {
        ASSERT_TRUE(BindAs(keeper, SecretOf(kept)));
        now += 5;
    }
    // Called directly, so that the test need not wait for the relay to clear out by itself.
    relay->Sweep();
    // Losing the pair by idling ends the host's game just as a reported failure does.
    EXPECT_EQ(Post("velunderOnline/createOnline", KeepAlive(host, game["id"].get<int>(), "2", "12"))["msg"],
              "RelayError");
    EXPECT_EQ(Join(waitingCode)["msg"], "ParamError");
    // The kept pair outlived the sweep, and its code is still good for its one join.
    EXPECT_EQ(Join(kept["joinCode"].get<std::string>())["code"], 200);
}

}  // namespace
