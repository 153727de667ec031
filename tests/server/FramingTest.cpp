#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "server/Framing.h"

namespace {

/// Whether the buffer finds a fold in `head` when its bytes come `step` at a time, and `before` was there already.
bool FoldedIn(std::string_view before, std::string_view head, size_t step) {
    server::HeadBuffer buffer;
    std::memcpy(buffer.prepare(before.size()).data(), before.data(), before.size());
    buffer.commit(before.size());
    buffer.WatchHead();
    for (size_t at = 0; at < head.size(); at += step) {
        const size_t count = std::min(step, head.size() - at);
        std::memcpy(buffer.prepare(count).data(), head.data() + at, count);
        buffer.commit(count);
    }
    return buffer.Folded();
}

TEST(FramingTest, AFoldedLineIsFoundInAHeadHoweverItsBytesCome) {
    const std::string_view line = "POST /x HTTP/1.1\r\nHost: v\r\n";
    const struct {
        std::string_view rest;
        bool folded;
    } cases[] = {
        {"X-Note: one\r\n two\r\n\r\n", true},
        {"X-Note: one\r\n\ttwo\r\n\r\n", true},
        {"X-Note: one two\r\nContent-Length: 4\r\n\r\n", false},
        // A body is no head: it may hold anything.
        {"Content-Length: 9\r\n\r\na\r\n b\r\n c", false},
    };
    for (const auto& [rest, folded] : cases) {
        const std::string head = std::string(line) + std::string(rest);
        for (const size_t step : {size_t{1}, size_t{2}, size_t{7}, head.size()}) {
            SCOPED_TRACE(head + " by " + std::to_string(step));
            EXPECT_EQ(FoldedIn("", head, step), folded);
            EXPECT_EQ(FoldedIn(head.substr(0, step), head.substr(step), step), folded);
        }
    }
}

}  // namespace
