// The least that a program with an SDL window can do. velunder-bench compares the game's start and memory with it.

#include <chrono>
#include <cstdio>

#include <SDL.h>
#include <sys/resource.h>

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
        const std::chrono::duration<double, std::milli> now = std::chrono::steady_clock::now().time_since_epoch();
        if (frame == 0) std::printf("first_frame_at %f\n", now.count());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("memory_mb %f\n", static_cast<double>(usage.ru_maxrss) / 1024);
    SDL_Quit();
    return 0;
}
