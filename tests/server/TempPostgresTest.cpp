#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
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
        EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(socket, 1), 0);
        EXPECT_EQ(getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length), 0);
        port = ntohs(address.sin_port);
    }
    ~TakenPort() { close(socket); }
    TakenPort(const TakenPort&) = delete;

    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
};

TEST(TempPostgresTest, StartsOnAnotherPortWhenItsFirstIsTakenBeforeTheServerBindsIt) {
    const TakenPort taken;
    int found = 0;
    server::testing::TempPostgres postgres(false,
                                           [&] { return ++found == 1 ? taken.port : server::testing::FreePort(); });
    const std::string conninfo = postgres.NewDatabase();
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

}  // namespace
