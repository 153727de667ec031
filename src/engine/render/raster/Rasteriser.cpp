#include "engine/render/raster/Rasteriser.h"

#include "engine/render/raster/SpriteData.h"

namespace engine {

Rasteriser::Job Rasteriser::Add(const SpriteData& sprite, float scale) {
    const Job job = std::async(std::launch::deferred, [&sprite, scale] {
        Bitmap bitmap = sprite.Rasterise(scale).Trimmed();
        bitmap.BleedColors();
        return bitmap;
    });
    const std::scoped_lock lock(mutex);
    jobs.push_back({sprite.size.y * scale, job});
    added.notify_one();
    return job;
}

void Rasteriser::Work(std::stop_token stop) {
    for (;;) {
        std::unique_lock lock(mutex);
        added.wait(lock, stop, [&] { return !jobs.empty(); });
        if (stop.stop_requested()) return;
        const auto tallest = std::ranges::max_element(jobs, {}, &Pending::height);
        const Job job = std::move(tallest->job);
        *tallest = std::move(jobs.back());
        jobs.pop_back();
        lock.unlock();
        job.wait();
    }
}

}  // namespace engine
