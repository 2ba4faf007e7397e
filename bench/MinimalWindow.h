#pragma once
// The baseline of the window benchmarks: the least an SDL2 program does to show a frame (a
// window, a software renderer, one cleared frame presented). The benchmark program runs itself
// with --minimal-window to measure it the same way it measures the game.
#include <SDL.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace minimalwindow {

inline bool Wanted(int argc, char** argv) {
    return argc > 1 && std::strcmp(argv[1], "--minimal-window") == 0;
}

inline int Main() {
    // As the game does without a GPU: the software renderer straight into the window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 2;
    SDL_Window* w = SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     540, 960, SDL_WINDOW_SHOWN);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!r) return 2;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    std::printf("shown\n");
    std::fflush(stdout);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}

inline std::string Self() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace minimalwindow

// main() of a window benchmark program: the baseline when asked for, the benchmarks otherwise.
#define EMBER_WINDOW_BENCHMARK_MAIN()                                        \
    int main(int argc, char** argv) {                                        \
        if (minimalwindow::Wanted(argc, argv)) return minimalwindow::Main(); \
        benchmark::Initialize(&argc, argv);                                  \
        benchmark::RunSpecifiedBenchmarks();                                 \
        benchmark::Shutdown();                                               \
        return 0;                                                            \
    }
