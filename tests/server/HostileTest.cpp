#include "server/BackupTest.h"

namespace {

using HostileTest = BackupTest;
RUN_ON_BOTH_BACKENDS(HostileTest);

TEST_P(HostileTest, AnotherAccountsTokenActsForNobody) {
    const Player victim = Register("victim", "phone-v");
    const int bid = BackUp(victim, {{1, 5}});
    const Player thief = Register("thief1", "phone-t");
    const std::string b = std::to_string(bid);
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
        for (const auto& [path, fields] : calls) ExpectRefused(path, fields, "SignNotMatch");
    }
}

TEST_P(HostileTest, ABackupIdThatIsNotTheCallersTouchesNothing) {
    const Player victim = Register("victim", "phone-v");
    const int bid = BackUp(victim, {{1, 5}});
    Apply(victim, 3);
    ApproveLatest();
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
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        ExpectRefused("velunderAccount/backupApply", With(ApplyFields(player, 1), name, value), "ParamError");
    }
}

TEST_P(HostileTest, ABodyOverTheBoundIsRefusedInTheEnvelope) {
    const Player player = Register("brannoc");
    const int bid = BackUp(player, {});
    Fields fields = LevelFields(player, bid, 1, 9);
    fields.emplace_back("sqliteBuild", std::string(9 << 20, 'b'));
    ExpectRefused("velunderAccount/backupDetail", fields, "Request too large");
    ExpectRefused("velunderAccount/nothingHere", {}, "Not found");
}

}  // namespace
