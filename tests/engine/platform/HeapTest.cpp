#include <fstream>
#include <memory>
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
/// leaves holes at every place within a page. The frames count their own time, not the clock's: the driver plays far
/// faster than real time, and what it measures would otherwise see the heap given back far less often than a sitting.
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
    // A second of frames, played in a few milliseconds as the driver and the bench play them.
    Seconds(1.2f);
    EXPECT_LT(ResidentMb(), held - 15);
}

}  // namespace
