#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

#include "server/Database.h"
#include "server/bench/Figures.h"

/// What the bench's crowds share: plain sockets from a loopback address of their own to the server on 127.0.0.1,
/// accounts that sign the game's cheapest request, and a look at the server's process.
namespace server::bench {

inline constexpr const char* kHome = "127.0.0.1";

/// A blocking socket bound to `from` and connected to `port` of 127.0.0.1; -1 when either fails. A `receiveBuffer` is
/// set before the connection is made, so that the window that it offers stays that small.
int Connect(const std::string& from, int port, int receiveBuffer = 0);
/// As `Connect`, but the socket does not block, and its connection is under way when it is returned.
int ConnectSoon(const std::string& from, int port);
/// Sends `request` from `from` and reads all that comes until the server closes or is silent for `silence`.
std::string Exchange(const std::string& from, int port, const std::string& request, std::chrono::seconds silence);

struct Account {
    int uid = 0;
    std::string sign;
};
/// Accounts 1 to `count` with a login token each, so that every request looks its caller up in the database.
std::vector<Account> SeedAccounts(Database& database, int count);
/// The game's cheapest request that looks its caller up in the database.
std::string ReadyRequest(const Account& account, bool keepAlive);

/// Each of thousands of sockets takes a descriptor: the soft limit of this process raised to the hard one.
void RaiseFileLimit();
/// The resident memory of a process, in megabytes.
double ResidentMegabytes(pid_t pid);

/// A player of 127.0.0.1 who sends `request` on a socket of its own, with the game's deadline for its reply, and again
/// a short while after each reply, on a thread of its own until `Stop`.
class OrdinaryPlayer {
public:
    OrdinaryPlayer(int port, std::string request);
    void Stop();
    Figures& Asked() { return asked; }

private:
    Figures asked;
    std::jthread thread;
};

/// The highest resident memory of a process while this lives, sampled on a thread of its own.
class Peak {
public:
    explicit Peak(pid_t pid);
    double Megabytes() const { return highest; }

private:
    std::atomic<double> highest = 0;
    std::jthread thread;
};

}  // namespace server::bench
