#pragma once

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "engine/render/raster/Bitmap.h"

namespace engine {

struct SpriteData;

/// Turns sprites into trimmed bitmaps on a thread of its own, those hurried first and then the tallest, since an atlas
/// packs those best.
class Rasteriser {
public:
    /// Asking for its value never waits for a turn: work that has not begun is then done on the spot. That throws
    /// AssetError for a broken picture.
    using Job = std::shared_future<Bitmap>;

    Job Add(const SpriteData& sprite, float scale);
    /// Has that one made before all that was added before it, if it has not begun.
    void Hurry(const SpriteData& sprite, float scale);
    /// Makes all of these at once, on threads of their own as well as the caller's, and returns when all are made: for
    /// what a frame waits for, such as the pictures of a panel that opens. Each comes with its size in pixels, so that
    /// the largest begin first.
    static void MakeTogether(std::vector<std::pair<float, Job>> jobs);

private:
    struct Pending {
        float height;
        Job job;
        const SpriteData* sprite;
        float scale;
        int hurriedAs = 0;  ///< Of those hurried, the first is 1.
    };

    void Work(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any added;
    std::vector<Pending> jobs;
    int hurried = 0;
    std::jthread thread{[this](std::stop_token stop) { Work(stop); }};
};

}  // namespace engine
