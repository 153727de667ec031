/*
 * Runs the server, or one review command of the operator, from one set of options. main fills a
 * Settings from the command line and the settings file, then calls Serve, or Review when that
 * subcommand was given; both open the database through Open. Serve blocks the stop signals before
 * anything else can start a thread, builds its parts so that each outlives those that use it, and
 * stays in the listener until it is stopped. The Settings live in main and are shared by
 * reference, so they outlast all of this. Exceptions end in main as a message and exit status 1.
 */
#include <csignal>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <malloc.h>

#include "engine/platform/DataFolder.h"
#include "server/Limits.h"
#include "server/Listener.h"
#include "server/Relay.h"
#include "server/Review.h"
#include "server/Service.h"

namespace {

using namespace server;

/// Names, reasons and device ids come from players: shown in a terminal, they must not move its cursor or colours.
std::string Printable(std::string_view text) {
    std::string shown;
    // Read as unsigned, since the bytes of UTF-8 text would be negative in a signed char, fall
    // below 0x20 and turn into '?'. An escape sequence such as "\x1b[31m" is shown as "?[31m".
    for (const unsigned char c : text) shown += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
    return shown;
}

// Binds each option to a field of the settings by reference: parsing writes there later, so the
// settings must live as long as the app is parsed. capture_default_str copies the value that the
// field has now into the help text, so defaults must be set before this call.
void AddOptions(CLI::App& app, Settings& settings) {
    app.add_option("--data-dir", settings.dataFolder, "Folder of the SQLite database and the outbox")
        ->capture_default_str();
    app.add_option("--database", settings.database,
                   "PostgreSQL connection, as in \"host=127.0.0.1 dbname=velunder\"; SQLite when not given");
    app.add_option("--address", settings.address, "Address to listen on")->capture_default_str();
    app.add_option("--port", settings.port, "Port to listen on; 0 for any free one")->capture_default_str();
    app.add_option("--threads", settings.threads, "Requests worked on at once")->capture_default_str();
    app.add_option("--connections-per-address", settings.connectionsPerAddress,
                   "Requests of one client address read or worked on at once")
        ->capture_default_str();
    // Zero is refused here because MemoryBudget would then turn down every share that grows.
    app.add_option("--memory-mb", settings.memoryBudgetMb, "Megabytes that requests and replies may hold at once")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--certificate", settings.certificateFile, "PEM certificate: serve HTTPS");
    app.add_option("--key", settings.privateKeyFile, "PEM private key of the certificate");
    app.add_option("--client-ca", settings.clientCaFile, "Serve only clients whose certificate this authority signed");
    app.add_option("--public-url", settings.publicUrl, "How players reach this server, ending in PellwickService/");
    app.add_flag("--auto-approve", settings.autoApprove, "Approve every import application at once");
    app.add_option("--accounts-per-device", settings.accountsPerDevice)->capture_default_str();
    app.add_option("--accounts-per-mail", settings.accountsPerMail)->capture_default_str();
    app.add_option("--token-days", settings.tokenLifetimeDays, "Days that a login token is good for")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--mail-from", settings.mailFrom, "Sender of the mails")->capture_default_str();
    app.add_option("--smtp-url", settings.smtpUrl, "smtps://host:465 or smtp://host:587; else mail goes to the outbox");
    app.add_option("--smtp-user", settings.smtpUser);
    app.add_option("--smtp-password-file", settings.smtpPasswordFile, "File whose first line is the SMTP password");
    app.add_option("--release", settings.releaseStamp, "The latest release, yyyymmdd")->capture_default_str();
    app.add_option("--download-url", settings.downloadUrl);
    app.add_option("--new-version-text", settings.newVersionText);
    app.add_option("--event-url", settings.eventUrl);
    app.add_option("--event-title", settings.eventTitle);
    app.add_option("--event-text", settings.eventText);
    app.add_option("--switch", settings.switches, "A remote switch for the game, as in \"qqGroup:12345\"");
    app.add_flag("--relay", settings.relay, "Relay online games through the internet, on a UDP port");
    app.add_option("--relay-address", settings.relayAddress, "Address of the relay's port")->capture_default_str();
    app.add_option("--relay-port", settings.relayPort, "UDP port of the relay; 0 for any free one")
        ->capture_default_str();
    app.add_option("--relay-public-host", settings.relayPublicHost, "How players reach the relay");
    // A fraction, not a percentage: 0.1 loses about one datagram in ten.
    app.add_option("--relay-loss", settings.relayLoss, "Share of forwarded datagrams lost, to try a bad network")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--relay-duplicate", settings.relayDuplicate, "Share of forwarded datagrams sent twice")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--relay-delay-min-ms", settings.relayDelayMinMs, "Least hold of a forwarded datagram");
    app.add_option("--relay-delay-max-ms", settings.relayDelayMaxMs, "Longest hold of a forwarded datagram");
    app.add_option("--online-help-max", settings.onlineHelpMax,
                   "Friends who must enter an invite code to open online play for good")
        ->capture_default_str();
    // A value on the command line wins over the same option in the file.
    app.set_config("--config", "", "Settings file: one \"name = value\" line for each long option");
}

std::unique_ptr<Database> Open(const Settings& settings) {
    // Comes first because the SQLite file lies in this folder; it is made for PostgreSQL too, as
    // the outbox lies there as well.
    std::filesystem::create_directories(settings.dataFolder);
    auto database = settings.database.empty() ? OpenSqlite(settings.SqliteFile()) : OpenPostgres(settings.database);
    // Runs at every start and for each review command, so it must accept a database that already
    // has its tables.
    database->CreateSchema();
    return database;
}

/// Rate limits and mailed links that have run out, so that their tables do not grow without end.
void ForgetStaleCounts(Database& database) {
    const std::int64_t now = SystemSeconds();
    auto db = database.Borrow();
    // Everything is kept for a day past its time stamp; mailed codes thus stay a day beyond their
    // expiry. Serve calls this once, at its start.
    db->Query("DELETE FROM limits WHERE window_start < ?", {now - limits::kDay});
    db->Query("DELETE FROM mail_codes WHERE expires_at < ?", {now - limits::kDay});
    db->Query("DELETE FROM relay_tokens WHERE created_at < ?", {now - limits::kDay});
    // Lookups have no time of their own and are found through their games, so they must go before
    // the games do: the other way round, the subquery would no longer find them.
    db->Query("DELETE FROM online_lookups WHERE game_id IN (SELECT id FROM online_games WHERE refreshed_at < ?)",
              {now - limits::kDay});
    db->Query("DELETE FROM online_games WHERE refreshed_at < ?", {now - limits::kDay});
}

/// The pairs of this process's relay end with it: nothing forwards their datagrams any longer, so their hosts learn
/// at their next keep-alive that the game is broken, and no partner is given a join to one.
void ForgetRelayPairs(Database& database, const Settings& settings) {
    // Matched by public host and port, so that a relay with another address on the same database
    // keeps its pairs.
    database.Borrow()->Query("DELETE FROM relay_allocations WHERE relay_host = ? AND relay_port = ?",
                             {settings.relayPublicHost, std::int64_t{settings.relayPort}});
}

/// Left to itself the C library learns from the first large body to hold on to blocks of that size, on every thread,
/// and a burst of them would stay with the process.
void ReturnLargeBlocksWhenFreed() {
    constexpr int kLargeBlock = 1 << 20;
    // Blocks from 1 MiB up get a mapping of their own, which goes back to the system as soon as it
    // is freed. Setting a threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
}

int Serve(Settings& settings) {
    ReturnLargeBlocksWhenFreed();
    // The signals are taken by a thread of their own, so that no request thread is interrupted.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // New threads inherit this mask, so it must be set before the first of them starts. A thread
    // with the signals open could receive SIGTERM, whose default action ends the process without
    // the orderly stop below.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // The order of these locals matters, as they are destroyed in reverse: the stopper is joined
    // first, while the listener it refers to still exists, and the database goes last, after all
    // that borrow from it.
    const auto database = Open(settings);
    ForgetStaleCounts(*database);
    const Mailer mailer(settings);
    std::optional<Relay> relay;
    if (settings.relay) relay.emplace(settings, *database);
    Service service(settings, *database, mailer);
    Listener listener(settings, service);
    std::cout << "Serving " << settings.publicUrl << std::endl;
    std::jthread stopper([&] {
        int signal;
        sigwait(&signals, &signal);
        listener.Stop();
    });
    // Until a signal: then no request is taken, those under way are finished, and kept-alive connections end.
    listener.Run();
    // Should Run return without a signal, the stopper would still sit in sigwait and its join
    // would never end. This wakes it; SIGTERM is blocked in that thread, so it does not kill the
    // process. The handle stays valid until the join, even if the thread has already finished.
    pthread_kill(stopper.native_handle(), SIGTERM);
    if (relay) {
        // Ended before its rows are deleted, so that it cannot add a pair after the delete.
        relay.reset();
        ForgetRelayPairs(*database, settings);
    }
    return 0;
}

void ListApplications(Connection& db) {
    const auto pending = PendingApplications(db);
    if (pending.empty()) std::cout << "No application waits for review.\n";
    for (const Application& a : pending) {
        // Times are in UTC. Text that comes from a player goes through Printable, and so must any
        // such field added here.
        std::cout << fmt::format(
            "#{} {:%Y-%m-%d %H:%M} account {} \"{}\" (nickname \"{}\"), backup {}\n"
            "    device {} ({}, guest \"{}\", version {}, {} carrots), reason {}: {}\n",
            a.id, fmt::gmtime(static_cast<std::time_t>(a.createdAt)), a.uid, Printable(a.userName),
            Printable(a.nickName), a.bid, Printable(a.phoneId), Printable(a.phoneType), Printable(a.gameUserId),
            a.version, a.goldNum, a.reasonType, Printable(a.reason));
    }
}

/// Each decision of the operator in one transaction; exit status 1 when there was nothing to decide.
int Review(const Settings& settings, const std::string& action, std::int64_t id, const std::string& reason) {
    const auto database = Open(settings);
    auto db = database->Borrow();
    if (action == "list") {
        // Only reads, so it returns before a transaction is opened.
        ListApplications(*db);
        return 0;
    }
    Transaction transaction(*db);
    // Freeze takes whatever is neither approve nor reject, and relies on the list of actions that
    // main checks. A new action needs its own branch here, or it would freeze the account with
    // that number.
    const bool done = action == "approve"  ? Approve(*db, id)
                      : action == "reject" ? Reject(*db, id, reason)
                                           : Freeze(*db, id);
    // Reached also when nothing was decided; an exception from a decision skips it.
    transaction.Commit();
    if (!done) std::cerr << (action == "freeze" ? "No such account.\n" : "No such application waits for review.\n");
    return done ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    // Set before AddOptions, which shows it in the help as the default.
    settings.dataFolder = engine::DataFolder::Default("velunder-server").string();
    CLI::App app("The Velunder game server: accounts, cloud backups, their review, and rankings.");
    AddOptions(app, settings);

    // The options below refer to these three, so they must exist until parsing is done.
    std::string action;
    std::int64_t id = 0;
    std::string reason;
    CLI::App* review = app.add_subcommand("review", "Review import applications");
    review->add_option("action", action, "list, approve ID, reject ID [REASON] or freeze ACCOUNT")
        ->required()
        ->check(CLI::IsMember({"list", "approve", "reject", "freeze"}));
    review->add_option("id", id, "Application, or account to freeze");
    review->add_option("reason", reason, "Shown to the player under a rejection");
    // Returns from main by itself on a wrong option and after --help.
    CLI11_PARSE(app, argc, argv);

    try {
        if (!*review) return Serve(settings);
        // The id stays 0 when it is left out, so "review approve" alone stops here instead of
        // looking for application 0. The option itself cannot be required, because "list" takes
        // none.
        if (action != "list" && id <= 0) throw std::runtime_error("Say which application or account");
        return Review(settings, action, id, reason);
    } catch (const std::exception& error) {
        // Failures at the start end here too, such as an SMTP password file that cannot be read.
        std::cerr << "velunder-server: " << error.what() << '\n';
        return 1;
    }
}
