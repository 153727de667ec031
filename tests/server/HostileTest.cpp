/*
 * Sends the server forged, foreign, malformed, oversized and ambiguously framed requests and
 * checks that they are refused without effect. The first tests go through the ordinary client
 * calls and compare the message in the reply. The framing test writes raw bytes to a connection
 * instead, because what matters there is where one request ends and the next begins. It finishes
 * with a well-framed pair, which shows that the refusals come from the framing and not from the
 * requests themselves.
 */
#include "server/BackupTest.h"

namespace {

using HostileTest = BackupTest;
RUN_ON_BOTH_BACKENDS(HostileTest);

TEST_P(HostileTest, AnotherAccountsTokenActsForNobody) {
    const Player victim = Register("victim", "phone-v");
    const int bid = BackUp(victim, {{1, 5}});
    const Player thief = Register("thief1", "phone-t");
    const std::string b = std::to_string(bid);
    // Both forgeries name the victim's id: one with a token that is valid, but for the thief's
    // account, the other with no token.
    for (const Player& forged : {Player{.id = victim.id, .sign = thief.sign, .phoneId = "phone-t"},
                                 Player{.id = victim.id, .sign = "", .phoneId = "phone-t"}}) {
        const std::pair<const char*, Fields> calls[] = {
            {"velunderAccount/update", As(forged, {{"passWord", "stolen-pass"}, {"nickName", "41"}})},
            {"velunderMail/mailApply", As(forged, {{"mail", "thief@example.org"}, {"lang", "English"}})},
            {"velunderAccount/listBackup", As(forged, {})},
            {"velunderAccount/backupMain", MainFields(forged)},
            {"velunderAccount/backupDetail", LevelFields(forged, bid, 1, 99)},
            {"velunderAccount/backupApply", ApplyFields(forged, 1)},
            {"velunderAccount/backupImportNew", ImportFields(forged, bid)},
            {"velunderAccount/finishImport", As(forged, {{"bid", b}})},
            {"velunderAccount/backupImportCancel", As(forged, {{"bid", b}})},
            {"velunderRank/saveRanking", RankingFields(forged, 1, 9)},
            {"velunderRank/list", RankingFields(forged, 1, 9)},
        };
        // The token is checked ahead of what a call is about, so calls on backups, mail and
        // rankings all give the same message.
        for (const auto& [path, fields] : calls) ExpectRefused(path, fields, "SignNotMatch");
    }
}

TEST_P(HostileTest, ABackupIdThatIsNotTheCallersTouchesNothing) {
    const Player victim = Register("victim", "phone-v");
    const int bid = BackUp(victim, {{1, 5}});
    Apply(victim, 3);
    // With the victim's import approved, the refusals below cannot come from a missing approval.
    ApproveLatest();
    // The thief is properly signed in, on the same phoneId as the victim, and has a backup too;
    // neither sharing a device nor owning some backup opens another account's.
    const Player thief = Register("thief1", "phone-v");
    BackUp(thief, {{1, 50}});
    const std::string b = std::to_string(bid);
    ExpectRefused("velunderAccount/backupDetail", LevelFields(thief, bid, 1, 99), "YouAreNot");
    ExpectRefused("velunderAccount/backupImportNew", ImportFields(thief, bid), "YouAreNot");
    ExpectRefused("velunderAccount/finishImport", As(thief, {{"bid", b}}), "YouAreNot");
    ExpectRefused("velunderAccount/backupImportCancel", As(thief, {{"bid", b}}), "YouAreNot");
}

TEST_P(HostileTest, MalformedFieldsAreRefused) {
    const Player player = Register("brannoc");
    BackUp(player, {});
    const std::pair<const char*, std::string> cases[] = {
        {"reason", "4G4F"},                                    // bad hex
        {"reason", "4"},                                       // half a byte
        {"reason", server::ToHex("\xed\xa0\x80")},             // a surrogate is no UTF-8
        {"reason", server::ToHex(std::string(100'000, 'r'))},  // 100 kB
        {"nickName", server::ToHex(std::string(100'000, 'n'))},
        {"phoneId", std::string(100'000, 'd')},
        {"reasonType", "5"},
        {"goldNum", "1e3"},
    };
    // One field at a time is replaced in a form that is otherwise in order, so the refusal is down
    // to that field.
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        ExpectRefused("velunderAccount/backupApply", With(ApplyFields(player, 1), name, value), "ParamError");
    }
}

TEST_P(HostileTest, ABodyOverTheBoundIsRefusedInTheEnvelope) {
    const Player player = Register("brannoc");
    const int bid = BackUp(player, {});
    Fields fields = LevelFields(player, bid, 1, 9);
    // 9 << 20 is 9,437,184 bytes, 9 MiB, in a single field.
    fields.emplace_back("sqliteBuild", std::string(9 << 20, 'b'));
    ExpectRefused("velunderAccount/backupDetail", fields, "Request too large");
    // An unknown path gets its message in the same kind of reply as a refused call.
    ExpectRefused("velunderAccount/nothingHere", {}, "Not found");
}

TEST_P(HostileTest, ARequestFramedTwoWaysIsRefusedAndNothingInItsBodyRuns) {
    constexpr std::string_view kForm = "userName=smuggled&passWord=pass-word&nickName=41&phoneId=smuggler";
    // A complete request that would create the account \"smuggled\". It travels inside or behind
    // the first one, and whether it ran can be read from the accounts table.
    const std::string second = FormRequest("velunderAccount/add", kForm, kKeepAlive);
    // Its body as a proxy in front reads it when it takes the coding for chunked: the second request is in it.
    const std::string chunk = fmt::format("{:x}\r\n", second.size());
    const std::string chunked = chunk + second + "\r\n0\r\n\r\n";
    const std::string line = "POST /PellwickService/velunderOnline/readyOnline HTTP/1.1\r\n";
    // Content-Length covers just the chunk's size line. If `second` has 200 bytes, that line is
    // \"c8\" with its line end, 4 bytes: a reader going by length would stop there and take
    // `second` for the next request, while one going by chunks sees it as body.
    const auto byLength = [&](std::string_view coding) {
        return fmt::format("{}Host: velunder\r\nTransfer-Encoding: {}\r\nContent-Length: {}\r\n\r\n{}", line, coding,
                           chunk.size(), chunked);
    };
    // The last two cases have an empty body and a plain second request behind it; there it is the
    // folded header or the absent Host that must stop the connection.
    const std::pair<const char*, std::string> cases[] = {
        {"xchunked", byLength("xchunked")},
        {"gzip", byLength("gzip")},
        {"chunked, identity", byLength("chunked, identity")},
        {"chunked with a length",
         fmt::format("{}Host: velunder\r\nContent-Length: {}\r\nTransfer-Encoding: chunked\r\n\r\n{}", line,
                     chunk.size(), chunked)},
        {"a folded line", line + "Host: velunder\r\nContent-Length: 0\r\nX-Note: one\r\n two\r\n\r\n" + second},
        {"no host", line + "Content-Length: 0\r\n\r\n" + second},
    };
    for (const auto& [name, request] : cases) {
        SCOPED_TRACE(name);
        RawConnection connection("127.0.0.2", listener->Port());
        connection.Send(request);
        const std::string said = connection.ReadAll(std::chrono::seconds(5));
        EXPECT_NE(said.find("\"code\":400"), std::string::npos) << said;
        // Searching on from behind the first status line finds no other, so the second request got
        // no answer.
        EXPECT_EQ(said.find("HTTP/1.1 ", said.find("HTTP/1.1 ") + 1), std::string::npos) << said;
        // Closing matters as much as the refusal: on an open connection the bytes left over would
        // be read as a request.
        EXPECT_TRUE(connection.Closed());
    }
    // This test registers nobody, so a single row here would mean that the embedded request ran.
    EXPECT_TRUE(Db().Query("SELECT id FROM accounts").empty());

    // A body chunked alone is read so, and the request after it runs.
    RawConnection sound("127.0.0.2", listener->Port());
    // One chunk of three bytes, \"uid\", then the closing chunk of size 0; the next request starts
    // right behind it.
    sound.Send(line + "Host: velunder\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nuid\r\n0\r\n\r\n" +
               FormRequest("velunderAccount/add", kForm));
    const std::string said = sound.ReadAll(std::chrono::seconds(5));
    const size_t first = said.find("HTTP/1.1 ");
    EXPECT_NE(said.find("HTTP/1.1 ", first + 1), std::string::npos) << said;
    EXPECT_EQ(Db().Query("SELECT id FROM accounts WHERE user_name = 'smuggled'").size(), 1u);
}

}  // namespace
