/*
 * Runs real PostgreSQL servers through TempPostgres to see how it picks a port and how it ends.
 * Two tests pass it a callback that chooses the port and names one already held by a listening
 * socket, at first only or every time. The third starts a server in a forked child, kills the
 * child, and polls until neither the port nor the folder is left.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/Database.h"
#include "server/testing/TempPostgres.h"

namespace {

/// A port on 127.0.0.1 that something else listens on, as when another program took it first.
class TakenPort {
public:
    TakenPort() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The zeroed address asks for port 0, so the kernel picks a free one, and getsockname then
        // tells which.
        EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(socket, 1), 0);
        EXPECT_EQ(getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length), 0);
        port = ntohs(address.sin_port);
    }
    ~TakenPort() { close(socket); }
    TakenPort(const TakenPort&) = delete;

    // Initialised before the constructor's body, which binds it. The member hides the function of
    // the same name, hence the leading colons.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
};

TEST(TempPostgresTest, StartsOnAnotherPortWhenItsFirstIsTakenBeforeTheServerBindsIt) {
    const TakenPort taken;
    int found = 0;
    // The first call gets the taken port and each later one a free port, so a start that succeeds
    // proves a second try.
    server::testing::TempPostgres postgres(false,
                                           [&] { return ++found == 1 ? taken.port : server::testing::FreePort(); });
    const std::string conninfo = postgres.NewDatabase();
    // The space ends the number: without it, a taken port 5432 would also be found in
    // "port=54321".
    EXPECT_EQ(conninfo.find("port=" + std::to_string(taken.port) + " "), std::string::npos) << conninfo;
    EXPECT_EQ(server::OpenPostgres(conninfo)->Borrow()->Query("SELECT 1").size(), 1u);
}

TEST(TempPostgresTest, APortThatStaysTakenFailsWithTheServersOwnWords) {
    const TakenPort taken;
    try {
        server::testing::TempPostgres postgres(false, [&] { return taken.port; });
        FAIL() << "started on a taken port";
    } catch (const std::runtime_error& failure) {
        EXPECT_NE(std::string(failure.what()).find("Address already in use"), std::string::npos) << failure.what();
    }
}

/// Whether something listens on that port of 127.0.0.1.
bool Listening(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    const bool connected = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

TEST(TempPostgresTest, EndsWithItsFolderWhenTheProcessThatStartedItIsKilled) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Says where its server is, and waits to be killed.
        close(ends[0]);
        try {
            server::testing::TempPostgres postgres;
            const std::string said = postgres.NewDatabase() + "\n" + postgres.Folder().string() + "\n";
            if (write(ends[1], said.data(), said.size()) < 0) _exit(1);
        } catch (const std::exception&) {
            _exit(1);
        }
        for (;;) pause();
    }
    // With the parent's copy of the write end open, read would never report the end of the pipe if
    // the child gave up without writing.
    close(ends[1]);
    std::string said;
    char got[256];
    // A pipe may deliver the text in pieces, so reading goes on until both lines, conninfo and
    // folder, have ended.
    for (ssize_t n; std::count(said.begin(), said.end(), '\n') < 2 && (n = read(ends[0], got, sizeof got)) > 0;) {
        said.append(got, static_cast<size_t>(n));
    }
    close(ends[0]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const size_t portAt = said.find("port=");
    ASSERT_NE(portAt, std::string::npos) << "the child started no PostgreSQL";
    const int port = std::stoi(said.substr(portAt + 5));
    // The text between the two newlines: in "a\n/tmp/x\n" they are at 1 and 8, so 8 - 1 - 1 = 6
    // characters are taken from 2.
    const std::filesystem::path folder = said.substr(said.find('\n') + 1, said.rfind('\n') - said.find('\n') - 1);
    ASSERT_TRUE(Listening(port));

    const auto due = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((Listening(port) || std::filesystem::exists(folder)) && std::chrono::steady_clock::now() < due) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_FALSE(Listening(port));
    EXPECT_FALSE(std::filesystem::exists(folder)) << folder;
}

}  // namespace
