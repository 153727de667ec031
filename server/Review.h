#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/Database.h"

/// The operator's review of import applications, shared by the `review` command and by `backupApply` when
/// applications are approved as they come. Each function runs in the caller's transaction.
namespace server {

enum class ApplicationState { kPending, kApproved, kRejected, kFinished, kCancelled };

/// A request to import an account's backup onto another device.
struct Application {
    std::int64_t id = 0;
    std::int64_t bid = 0;
    std::int64_t uid = 0;
    std::string phoneId;     ///< The device that asks; an approval lets it, and only it, import.
    std::string gameUserId;  ///< That device's guest name.
    std::string nickName;
    std::int64_t goldNum = 0;
    std::int64_t reasonType = 0;  ///< 1 new device, 2 the game installed again, 3 save lost, 4 see `reason`.
    std::string reason;
    std::string phoneType;
    std::int64_t inGoogle = 0;
    std::int64_t version = 0;
    std::int64_t createdAt = 0;
    std::string userName;  ///< Filled by `PendingApplications`.
};

/// Puts the backup under review.
std::int64_t AddApplication(Connection& db, const Application& application);
std::vector<Application> PendingApplications(Connection& db);
/// The backup may be imported by the applicant's device. False unless the application is pending.
bool Approve(Connection& db, std::int64_t application);
/// The game shows `reason` under the status.
bool Reject(Connection& db, std::int64_t application, const std::string& reason);
/// Locks the account: it is signed out everywhere, cannot sign in and its pending application is rejected. False for
/// an account that does not exist.
bool Freeze(Connection& db, std::int64_t uid);
/// Ends an allowed import: finished, the backup belongs to the applicant's installation; cancelled, it stays as it was.
void EndImport(Connection& db, std::int64_t bid, ApplicationState how);

}  // namespace server
