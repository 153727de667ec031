#include "engine/render/raster/Rasteriser.h"

#include <atomic>
#include <limits>
#include <system_error>

#include <SDL_thread.h>

#include "engine/render/raster/SpriteData.h"

namespace engine {
namespace {

/// SDL keeps what it holds for a thread that it did not start, such as the error of a picture that would not load,
/// until the thread tells it that it ends.
void EndThread() {
    SDL_TLSCleanup();
}

}  // namespace

Rasteriser::Job Rasteriser::Add(const SpriteData& sprite, float scale) {
    const Job job = std::async(std::launch::deferred, [&sprite, scale] {
        Bitmap bitmap = sprite.Rasterise(scale).Trimmed();
        bitmap.BleedColors();
        return bitmap;
    });
    const std::scoped_lock lock(mutex);
    jobs.push_back({sprite.size.y * scale, job, &sprite, scale});
    added.notify_one();
    return job;
}

void Rasteriser::Hurry(const SpriteData& sprite, float scale) {
    const std::scoped_lock lock(mutex);
    const auto found = std::ranges::find_if(
        jobs, [&](const Pending& pending) { return pending.sprite == &sprite && pending.scale == scale; });
    if (found != jobs.end() && found->hurriedAs == 0) found->hurriedAs = ++hurried;
}

void Rasteriser::MakeTogether(std::vector<std::pair<float, Job>> jobs) {
    constexpr unsigned kMostThreads = 4;
    std::erase_if(jobs, [](const auto& entry) {
        return entry.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (jobs.empty()) return;
    std::ranges::sort(jobs, std::greater(), &std::pair<float, Job>::first);
    std::atomic<size_t> next = 0;
    // A job that another thread has begun is waited for, not done twice.
    const auto work = [&] {
        for (size_t taken = next++; taken < jobs.size(); taken = next++) jobs[taken].second.wait();
    };
    const auto helpers =
        std::min<size_t>({jobs.size() - 1, kMostThreads - 1, std::max(std::thread::hardware_concurrency(), 1u) - 1});
    std::vector<std::jthread> threads;
    try {
        for (size_t i = 0; i < helpers; ++i) {
            threads.emplace_back([&] {
                work();
                EndThread();
            });
        }
    } catch (const std::system_error&) {
        // The threads that did start, and this one, make them all.
    }
    work();
}

void Rasteriser::Work(std::stop_token stop) {
    for (;;) {
        std::unique_lock lock(mutex);
        added.wait(lock, stop, [&] { return !jobs.empty(); });
        if (stop.stop_requested()) {
            EndThread();
            return;
        }
        const auto turn = [](const Pending& pending) {
            return pending.hurriedAs > 0 ? pending.hurriedAs : std::numeric_limits<int>::max();
        };
        auto next = std::ranges::min_element(jobs, {}, turn);
        if (next->hurriedAs == 0) next = std::ranges::max_element(jobs, {}, &Pending::height);
        const Job job = std::move(next->job);
        *next = std::move(jobs.back());
        jobs.pop_back();
        lock.unlock();
        job.wait();
    }
}

}  // namespace engine
