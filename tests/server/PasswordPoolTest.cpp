/*
 * Checks the pool that runs password jobs away from the caller's thread, first alone and then
 * behind the login endpoint. The first test holds the jobs on a latch so that the pool is full at
 * a known moment. The second sends 128 logins before it reads a reply, so that more arrive than
 * the pool takes.
 */
#include <atomic>
#include <latch>
#include <set>

#include "engine/platform/PasswordHash.h"
#include "server/PasswordPool.h"
#include "server/ServerTest.h"

namespace {

TEST(PasswordPoolTest, RunsOnItsOwnThreadsAndRefusesAtOnceWhenFull) {
    std::latch release(1);
    std::atomic<int> ran = 0;
    std::mutex mutex;
    std::set<std::thread::id> threads;
    // There is room for 2 + 1 = 3 jobs, so the fourth is refused while the latch holds the others.
    server::PasswordPool pool(2, 1);
    const auto job = [&] {
        release.wait();
        const std::scoped_lock lock(mutex);
        threads.insert(std::this_thread::get_id());
        ++ran;
    };
    for (int i = 0; i < 3; ++i) {
        server::PasswordPool::Job taken = job;
        EXPECT_TRUE(pool.TryPost(std::move(taken)));
    }
    server::PasswordPool::Job refused = job;
    EXPECT_FALSE(pool.TryPost(std::move(refused)));
    EXPECT_TRUE(refused) << "a refused job is left to its caller";
    // The latch must open before Join, which would otherwise wait for jobs that can't end.
    release.count_down();
    pool.Join();
    EXPECT_EQ(ran, 3);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
    server::PasswordPool::Job late = job;
    EXPECT_FALSE(pool.TryPost(std::move(late)));
}

using SignInCrowdTest = ServerTest;
RUN_ON_BOTH_BACKENDS(SignInCrowdTest);

TEST_P(SignInCrowdTest, SignInsOverThePoolAreToldToWaitAMomentAndTheRestSignIn) {
    constexpr int kAddresses = 8, kEach = 16;
    // One hash serves every account, which saves hashing 128 times during the setup.
    const std::string hash = engine::HashPassword("pass-word");
    for (int i = 0; i < kAddresses * kEach; ++i) {
        Db().Query(
            "INSERT INTO accounts (user_name, pass_hash, nick_name, game_user_id, phone_id, created_at) "
            "VALUES (?, ?, 'Crowd', '', 'crowd', 0)",
            {fmt::format("crowd{}", i), hash});
    }
    std::vector<std::unique_ptr<RawConnection>> crowd;
    for (int i = 0; i < kAddresses * kEach; ++i) {
        const std::string from = fmt::format("127.0.0.{}", 2 + i / kEach);
        crowd.push_back(std::make_unique<RawConnection>(from.c_str(), listener->Port()));
        ASSERT_TRUE(crowd.back()->Connected());
    }
    for (int i = 0; auto& connection : crowd) {
        connection->Send(
            FormRequest("velunderAccount/login", fmt::format("userName=crowd{}&passWord=pass-word&phoneId=p", i++)));
    }
    int signedIn = 0, waiting = 0;
    for (auto& connection : crowd) {
        const std::string reply = connection->ReadReply(std::chrono::seconds(20));
        signedIn += reply.find("\"code\":200") != std::string::npos ? 1 : 0;
        waiting += reply.find("\"msg\":\"WaitSomeTimeFive\"") != std::string::npos ? 1 : 0;
    }
    EXPECT_GT(signedIn, 0);
    EXPECT_GT(waiting, 0);
    // The sum shows that no login was dropped or answered in a third way.
    EXPECT_EQ(signedIn + waiting, kAddresses * kEach);
    EXPECT_EQ(Db().Query("SELECT uid FROM tokens").size(), static_cast<size_t>(signedIn));
}

}  // namespace
