/*
 * Moves an import application and the backup it asks for through their states together. An
 * application starts pending and puts its backup in review; approval and rejection work only while
 * it is pending and no newer application exists for the same backup. Ending an import closes the
 * approved application and returns the backup to its normal status. The two tables are written by
 * separate statements, so the caller's transaction is what keeps them in step.
 */
#include "server/Review.h"

#include "core/AccountRecords.h"

namespace server {
namespace {

// Indexed by the value of ApplicationState, so the order must follow the enum: kRejected is 2 and
// gives "rejected". The words are stored in the table, and a changed one would no longer match the
// rows already written.
constexpr std::string_view kStateNames[] = {"pending", "approved", "rejected", "finished", "cancelled"};

std::string StateName(ApplicationState state) {
    return std::string(kStateNames[static_cast<int>(state)]);
}

/// The application that is in `state` and the newest of its backup.
std::optional<Row> FindApplication(Connection& db, std::int64_t id, ApplicationState state) {
    // A later application for the same backup hides the earlier ones: with ids 5 and 8 for one
    // backup, 5 is not found even while it is still pending. Callers read the row by position, 0
    // for the backup and 1 for the device.
    auto rows = db.Query(
        "SELECT a.bid, a.phone_id FROM applications a WHERE a.id = ? AND a.state = ? AND NOT EXISTS "
        "(SELECT 1 FROM applications b WHERE b.bid = a.bid AND b.id > a.id)",
        {id, StateName(state)});
    if (rows.empty()) return std::nullopt;
    return std::move(rows[0]);
}

}  // namespace

std::int64_t AddApplication(Connection& db, const Application& a) {
    const std::int64_t id =
        db.Query(
              "INSERT INTO applications (bid, uid, phone_id, game_user_id, nick_name, gold_num, reason_type, reason, "
              "phone_type, in_google, version, created_at, state) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
              "RETURNING id",
              {a.bid, a.uid, a.phoneId, a.gameUserId, a.nickName, a.goldNum, a.reasonType, a.reason, a.phoneType,
               a.inGoogle, a.version, a.createdAt, StateName(ApplicationState::kPending)})
            .at(0)
            .Int(0);
    // Clears the reason that an earlier rejection may have left on the backup.
    db.Query("UPDATE backups SET status = ?, reason = '' WHERE id = ?", {std::int64_t{MyBackupInfo::kInReview}, a.bid});
    return id;
}

std::vector<Application> PendingApplications(Connection& db) {
    std::vector<Application> pending;
    for (const Row& row :
         db.Query("SELECT p.id, p.bid, p.uid, p.phone_id, p.game_user_id, p.nick_name, p.gold_num, p.reason_type, "
                  "p.reason, p.phone_type, p.in_google, p.version, p.created_at, a.user_name FROM applications p "
                  "JOIN accounts a ON a.id = p.uid WHERE p.state = ? ORDER BY p.id",
                  {StateName(ApplicationState::kPending)})) {
        // The indexes follow the column order of the SELECT, so a column added in the middle
        // shifts those after it.
        pending.push_back({.id = row.Int(0),
                           .bid = row.Int(1),
                           .uid = row.Int(2),
                           .phoneId = row.Text(3),
                           .gameUserId = row.Text(4),
                           .nickName = row.Text(5),
                           .goldNum = row.Int(6),
                           .reasonType = row.Int(7),
                           .reason = row.Text(8),
                           .phoneType = row.Text(9),
                           .inGoogle = row.Int(10),
                           .version = row.Int(11),
                           .createdAt = row.Int(12),
                           .userName = row.Text(13)});
    }
    return pending;
}

bool Approve(Connection& db, std::int64_t id) {
    const auto application = FindApplication(db, id, ApplicationState::kPending);
    if (!application) return false;
    db.Query("UPDATE applications SET state = ? WHERE id = ?", {StateName(ApplicationState::kApproved), id});
    // The device comes from the application's row, not from the operator's call.
    db.Query("UPDATE backups SET status = ?, phone_id = ? WHERE id = ?",
             {std::int64_t{MyBackupInfo::kImportAllowed}, application->Text(1), application->Int(0)});
    return true;
}

bool Reject(Connection& db, std::int64_t id, const std::string& reason) {
    const auto application = FindApplication(db, id, ApplicationState::kPending);
    if (!application) return false;
    db.Query("UPDATE applications SET state = ? WHERE id = ?", {StateName(ApplicationState::kRejected), id});
    db.Query("UPDATE backups SET status = ?, reason = ? WHERE id = ?",
             {std::int64_t{MyBackupInfo::kRejected}, reason, application->Int(0)});
    return true;
}

bool Freeze(Connection& db, std::int64_t uid) {
    // RETURNING yields a row only if the account exists, so freezing a frozen account again still
    // returns true.
    if (db.Query("UPDATE accounts SET frozen = 1 WHERE id = ? RETURNING id", {uid}).empty()) return false;
    // Call::Identify looks for the token's row, so existing sign-ins end here.
    db.Query("DELETE FROM tokens WHERE uid = ?", {uid});
    for (const Row& row : db.Query("SELECT id FROM applications WHERE uid = ? AND state = ?",
                                   {uid, StateName(ApplicationState::kPending)})) {
        // Goes through Reject so that the backup's status changes along with the application.
        Reject(db, row.Int(0), "");
    }
    return true;
}

void EndImport(Connection& db, std::int64_t bid, ApplicationState how) {
    // Without an approved application no application changes, but the backup still returns to
    // normal.
    const auto approved = db.Query(
        "SELECT id, game_user_id FROM applications WHERE bid = ? AND state = ? "
        "ORDER BY id DESC LIMIT 1",
        {bid, StateName(ApplicationState::kApproved)});
    const std::string owner = how == ApplicationState::kFinished && !approved.empty() ? approved[0].Text(1) : "";
    if (!approved.empty()) {
        db.Query("UPDATE applications SET state = ? WHERE id = ?", {StateName(how), approved[0].Int(0)});
    }
    db.Query("UPDATE backups SET status = ?, game_user_id = ? WHERE id = ?",
             {std::int64_t{MyBackupInfo::kNormal}, owner, bid});
}

}  // namespace server
