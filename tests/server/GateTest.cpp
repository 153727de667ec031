#include <optional>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <gtest/gtest.h>

#include "server/Gate.h"

namespace {

using namespace std::chrono_literals;

/// A gate of a share of one, whose answers arrive on a poller that the test runs.
class GateTest : public ::testing::Test {
protected:
    /// What the gate has told the request so far: none while it waits.
    std::shared_ptr<std::optional<bool>> Enter(const std::string& address) {
        auto told = std::make_shared<std::optional<bool>>();
        gate.Enter(address, io.get_executor(), [told](bool entered) { *told = entered; });
        io.poll();
        io.restart();
        return told;
    }
    void Leave(const std::string& address) {
        gate.Leave(address);
        io.poll();
        io.restart();
    }

    boost::asio::io_context io;
    server::Gate gate{1, 300ms};
};

TEST_F(GateTest, ARequestOverTheShareWaitsForOneToEndOrIsRefusedOnceItsWhileHasPassed) {
    EXPECT_EQ(*Enter("127.0.0.2"), true);
    EXPECT_EQ(*Enter("127.0.0.3"), true);
    const auto waiting = Enter("127.0.0.2");
    EXPECT_FALSE(waiting->has_value());
    // As many wait as the share lets in: one more is refused at once.
    EXPECT_EQ(*Enter("127.0.0.2"), false);
    Leave("127.0.0.2");
    EXPECT_EQ(*waiting, true);

    const auto tooLate = Enter("127.0.0.2");
    const auto began = std::chrono::steady_clock::now();
    io.run_for(1s);
    EXPECT_EQ(*tooLate, false);
    EXPECT_GE(std::chrono::steady_clock::now() - began, 250ms);
    // The one that was refused took no place: the next after the last leaves enters at once.
    Leave("127.0.0.2");
    EXPECT_EQ(*Enter("127.0.0.2"), true);
}

TEST_F(GateTest, AnIpv6AddressSharesWithTheRestOfItsSlash64) {
    EXPECT_EQ(server::Gate::ShareOf("2001:db8:1:2:aaaa::1"), server::Gate::ShareOf("2001:db8:1:2:bbbb::9"));
    EXPECT_NE(server::Gate::ShareOf("2001:db8:1:2::1"), server::Gate::ShareOf("2001:db8:1:3::1"));
    EXPECT_EQ(server::Gate::ShareOf("::ffff:127.0.0.2"), "127.0.0.2");
    EXPECT_EQ(server::Gate::ShareOf("127.0.0.2"), "127.0.0.2");
    EXPECT_EQ(*Enter("2001:db8:1:2::1"), true);
    EXPECT_FALSE(Enter("2001:db8:1:2::2")->has_value());
    EXPECT_EQ(*Enter("2001:db8:1:3::1"), true);
}

}  // namespace
