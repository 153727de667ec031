// The least that a program with an SDL window can do. velunder-bench compares the game's start, memory and painting
// with it. Given a number of seconds, it also presents frames at 60 a second for so long, as the game does, and
// prints the CPU time of each.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <SDL.h>

#include "bench/Clocks.h"
#include "bench/Memory.h"

namespace {

constexpr int kFramesPerSecond = 60;

double PaintingMs(SDL_Renderer* renderer, double seconds) {
    using Steady = std::chrono::steady_clock;
    const int frames = static_cast<int>(seconds * kFramesPerSecond);
    const bench::ProcessTime process;
    Steady::time_point due = Steady::now();
    for (int frame = 0; frame < frames; ++frame) {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        due = std::max(due + std::chrono::microseconds(1'000'000 / kFramesPerSecond), Steady::now());
        std::this_thread::sleep_until(due);
    }
    return process.Elapsed() / std::max(frames, 1);
}

}  // namespace

int main(int argc, char** argv) {
    constexpr int kWidth = 1280, kHeight = 720, kFrames = 10;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The game asks for frames in step with the display.
    const Uint32 rendererFlags = argc > 1 ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        !(window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0)) ||
        !(renderer = SDL_CreateRenderer(window, -1, rendererFlags))) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    for (int frame = 0; frame < kFrames; ++frame) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0) std::printf("first_frame_at %f\n", bench::WallTime::Now());
    }
    const bench::Memory memory = bench::Memory::Now();
    std::printf("memory_mb %f\nown_memory_mb %f\n", memory.resident, memory.own);
    if (argc > 1) std::printf("paint_cpu_ms %f\n", PaintingMs(renderer, std::atof(argv[1])));
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
