/*
 * Tests WorkQueue alone, on its limit of waiting work, its time limit and work that throws, and
 * then a whole server whose routes throw. The queue tests hold up a single worker with their first
 * job, so that what happens to the jobs behind it does not depend on timing luck.
 */
#include <future>
#include <semaphore>

#include "server/ServerTest.h"
#include "server/WorkQueue.h"

namespace {

using namespace std::chrono_literals;
using server::WorkQueue;

TEST(WorkQueue, TakesNoMoreThanItsShareOfWaitingWork) {
    WorkQueue queue(1, 2, 10s);
    std::binary_semaphore release(0);
    std::promise<void> started;
    ASSERT_TRUE(queue.Post([&](bool) {
        started.set_value();
        release.acquire();
    }));
    // Until the first job runs it would itself count as waiting, and one of the two posts expected
    // to fit could be refused.
    started.get_future().wait();
    std::atomic<int> ran = 0;
    EXPECT_TRUE(queue.Post([&](bool) { ++ran; }));
    EXPECT_TRUE(queue.Post([&](bool) { ++ran; }));
    EXPECT_FALSE(queue.Post([&](bool) { ++ran; }));
    EXPECT_EQ(queue.Waiting(), 2u);
    release.release();
    queue.Join();
    EXPECT_EQ(ran, 2);
}

TEST(WorkQueue, WorkThatWaitedTooLongIsToldSoAndAThrowEndsOnlyItsOwnWork) {
    WorkQueue queue(1, 8, 50ms);
    std::vector<bool> fresh;
    ASSERT_TRUE(queue.Post([&](bool isFresh) {
        fresh.push_back(isFresh);
        // Sleeping 100 ms on the only worker outlasts the 50 ms limit, so both jobs behind this
        // one are told false.
        std::this_thread::sleep_for(100ms);
        throw std::bad_alloc();
    }));
    ASSERT_TRUE(queue.Post([&](bool isFresh) {
        fresh.push_back(isFresh);
        // An int is no std::exception, so a handler for that type alone would miss it.
        throw 7;
    }));
    ASSERT_TRUE(queue.Post([&](bool isFresh) { fresh.push_back(isFresh); }));
    queue.Join();
    EXPECT_EQ(fresh, (std::vector{true, false, false}));
}

/// A server whose clock, which every route reads, throws while a test wants it to.
class FailingRouteTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        client.reset();
        listener.reset();
        settings.publicUrl.clear();
        service = std::make_unique<server::Service>(settings, *database, *mailer, [this]() -> std::int64_t {
            if (throwing == 1) throw std::bad_alloc();
            if (throwing == 2) throw 7;
            return now;
        });
        listener = std::make_unique<server::Listener>(settings, *service);
        listener->Start();
        client = std::make_unique<server::testing::Client>(settings.publicUrl);
    }

    // Picks what the clock throws: 1 a std::bad_alloc, 2 an int, anything else nothing. Atomic, as
    // the test sets it while the server's threads may read it.
    std::atomic<int> throwing = 0;
};
RUN_ON_BOTH_BACKENDS(FailingRouteTest);

TEST_P(FailingRouteTest, AnExceptionAnswersItsRequestWithTheEnvelopesErrorAndTheServerGoesOn) {
    const Player player = Register("brannoc");
    const std::tuple<int, const char*, Fields> cases[] = {
        {1, "velunder/fcmAuth", {{"name", "Brannoc"}, {"sfz", "110101200001010015"}}},
        {2, "velunderAccount/login", {{"userName", "brannoc"}, {"passWord", "pass-word"}, {"phoneId", "device-a"}}},
        {2, "velunderAccount/listBackup", As(player, {})},
    };
    for (const auto& [thrown, path, fields] : cases) {
        SCOPED_TRACE(path);
        throwing = thrown;
        const json reply = Post(path, fields);
        EXPECT_EQ(reply.value("code", 0), 500);
        EXPECT_EQ(reply.value("msg", ""), "UnknowError");
        // The clock has to work again before the next request, which shows that the server
        // outlived the exception.
        throwing = 0;
        Ok("velunderAccount/listBackup", As(player, {}));
    }
}

}  // namespace
