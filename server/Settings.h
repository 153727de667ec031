#pragma once

#include <string>
#include <vector>

namespace server {

/// How one server process runs. Read from the command line and from the settings file of its data folder.
struct Settings {
    std::string dataFolder;
    /// A PostgreSQL connection ("host=... dbname=..."); when empty, SQLite in the data folder.
    std::string database;

    std::string address = "127.0.0.1";
    int port = 8300;
    /// Workers: requests worked on at once, with their database work. A connection that is idle or whose request is
    /// still arriving holds none.
    int threads = 64;
    /// Requests of one address read or worked on at once, a new connection counting as one until its first reply;
    /// connections over it are closed as they come, so that one client cannot take every worker. Idle kept-alive
    /// connections do not count, so a household behind one address keeps its connections.
    int connectionsPerAddress = 16;
    /// Megabytes that requests and replies may hold in memory at once; a request that finds no room is answered
    /// "ServiceNotReady".
    int memoryBudgetMb = 256;
    /// HTTPS with these; without them only a loopback address is served.
    std::string certificateFile, privateKeyFile;
    /// When set, only clients with a certificate signed by this authority are served.
    std::string clientCaFile;
    /// How the players reach this server, for the links in mails. Ends in "PellwickService/".
    std::string publicUrl;

    /// Import applications are approved as they come: for a server of one's own.
    bool autoApprove = false;
    int accountsPerDevice = 5;
    int accountsPerMail = 5;
    /// A login token is refused this long after it was issued, and the game asks the player to sign in again.
    int tokenLifetimeDays = 30;

    std::string mailFrom = "velunder@localhost";
    /// "smtps://host:465" or "smtp://host:587"; when empty, mail is written to the outbox folder.
    std::string smtpUrl, smtpUser;
    /// Read from a file, so that it shows in no list of processes.
    std::string smtpPasswordFile;

    /// What the start-up request of the game learns.
    int releaseStamp = 20230831;
    std::string downloadUrl, newVersionText, eventUrl, eventTitle, eventText;
    std::vector<std::string> switches;

    /// The relay of online play through the internet: a UDP port beside the HTTP one, in this process.
    bool relay = false;
    std::string relayAddress = "127.0.0.1";
    /// 0 takes any free port; the relay writes the one it took here.
    int relayPort = 8301;
    /// How the players reach the relay; the relay's address when empty.
    std::string relayPublicHost;
    /// For trying the game on a bad network: forwarded datagrams are lost, doubled and held back at random.
    double relayLoss = 0, relayDuplicate = 0;
    int relayDelayMinMs = 0, relayDelayMaxMs = 0;
    /// How many friends must enter a player's invite code before online play opens for good. None by default: a
    /// friend whose code a player entered can no longer enter his, so two friends who have only each other could
    /// open it for good for one of them at most.
    int onlineHelpMax = 0;

    std::string OutboxFolder() const { return dataFolder + "/outbox"; }
    std::string SqliteFile() const { return dataFolder + "/velunder-server.db"; }
    bool ServesHttps() const { return !certificateFile.empty(); }
};

}  // namespace server
