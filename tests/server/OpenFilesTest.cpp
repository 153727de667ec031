/*
 * Feeds the counter made-up times to check that a connection reported by Opened lowers the number
 * left at once, while the pipe shows only after kRecount.
 */
#include <chrono>

#include <gtest/gtest.h>
#include <unistd.h>

#include "server/OpenFiles.h"

namespace {

using namespace std::chrono_literals;
using server::OpenFiles;

TEST(OpenFilesTest, CountsTheProcesssDescriptorsNowAndThenAndItsConnectionsInBetween) {
    OpenFiles files(100'000);
    const auto start = OpenFiles::Clock::now();
    const int left = files.Left(start);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // Until the next count, only the connections counted as they open are seen.
    files.Opened();
    EXPECT_EQ(files.Left(start + 1ms), left - 1);
    // The recount finds the pipe's two ends and drops the reported connection, hence 2 fewer, not
    // 3.
    EXPECT_EQ(files.Left(start + OpenFiles::kRecount), left - 2);
    files.Closed();
    EXPECT_EQ(files.Left(start + OpenFiles::kRecount + 1ms), left - 1);
    close(ends[0]);
    close(ends[1]);
    EXPECT_EQ(files.Left(start + 2 * OpenFiles::kRecount), left);
}

}  // namespace
