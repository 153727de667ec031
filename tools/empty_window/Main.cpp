// The least that a program with an SDL window can do. velunder-bench compares the game's start and memory with it.

#include <cstdio>

#include <SDL.h>

#include "bench/Clocks.h"
#include "bench/Memory.h"

int main() {
    constexpr int kWidth = 1280, kHeight = 720, kFrames = 10;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_CreateWindowAndRenderer(kWidth, kHeight, 0, &window, &renderer) != 0) {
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
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
