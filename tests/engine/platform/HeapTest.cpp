#include <chrono>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include <unistd.h>

#include "support/EngineTest.h"
#include "support/HeapFigures.h"

namespace {

double ResidentMb() {
    double pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<double>(getpagesize()) / (1024. * 1024.);
}

class HeapTest : public EngineTest {};

/// What a walk frees lies between what it keeps, as pictures and objects come and go: the heap holds on to those
/// pages unless it is told to give them back, and the frames do that now and then. The blocks are of a size that
/// leaves holes at every place within a page.
TEST_F(HeapTest, FramesGiveBackWhatWasFreedBetweenBlocksStillInUse) {
    if (!kHeapFiguresTell) GTEST_SKIP() << "the sanitizer keeps a heap of its own";
    constexpr size_t kBlocks = 10'000, kBlockBytes = 3'000, kKeptEvery = 8;
    std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
    for (auto& block : blocks) {
        block = std::make_unique<char[]>(kBlockBytes);
        std::fill_n(block.get(), kBlockBytes, 'x');
    }
    for (size_t i = 0; i < kBlocks; ++i) {
        if (i % kKeptEvery != 0) blocks[i].reset();
    }
    const double held = ResidentMb();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1200);
    while (std::chrono::steady_clock::now() < end) {
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_LT(ResidentMb(), held - 15);
}

}  // namespace
