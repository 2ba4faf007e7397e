// From the program's start to its first frame shown in a window (Xvfb, no GPU): with no sound
// device, with one (SDL's dummy device, which the game renders its sounds for), on the first
// launch (no picture or sound cache yet) and on later ones. Beside them, a minimal SDL2 window
// measured the same way; and headless, where the game is silent and its clips are known by their
// length at once. The window figures need a display (DISPLAY).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/ChildProcess.h"
#include "bench/MinimalWindow.h"
#include "bench/Spread.h"
#include "bench/WholeRun.h"

namespace {

constexpr const char* kNoDevice = "SDL_AUDIODRIVER=alsa";  // this machine has no sound card
constexpr const char* kDevice = "SDL_AUDIODRIVER=dummy";

// The time to the game's "shown" line, printed by the script after its first frame, or with
// `toSoundsReady` to its "ready" line, printed once every sound (the menu's seven tracks among
// them) is made and handed to the device.
void FirstFrame(benchmark::State& state, const char* audio, bool firstLaunch, bool headless = false,
                bool toSoundsReady = false) {
    if (!headless && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under Xvfb");
        return;
    }
    wholerun::TempDir warm;
    const char* marker = toSoundsReady ? "ready" : "shown";
    std::string script = warm.File(
        "first.txt", toSoundsReady ? "frames 1\necho shown\nuntil sounds ready == true 20\n"
                                     "echo ready\nquit\n"
                                   : "frames 1\necho shown\nquit\n");
    auto launch = [&](const std::string& home) {
        std::vector<std::string> argv = {wholerun::GameBinary(), "--seed",   "1",   "--profile",
                                         home + "/profile.db",   "--script", script};
        if (headless) argv.push_back("--headless");
        return ChildProcess::Run(argv, {audio, "XDG_DATA_HOME=" + home});
    };
    if (!firstLaunch) launch(warm.path);  // fills the caches
    double cpu = 0;
    Spread spread;
    for (auto _ : state) {
        wholerun::TempDir fresh;
        ChildRun run = launch(firstLaunch ? fresh.path : warm.path);
        double shown = ChildProcess::TimeOf(run, marker);
        if (run.status != 0 || shown < 0) {
            state.SkipWithError(toSoundsReady ? "the sounds were not ready in 20 s"
                                              : "the game showed no frame");
            return;
        }
        state.SetIterationTime(shown);
        spread.Add(shown);
        cpu += run.cpuSeconds;
    }
    spread.Report(state, "ms");
    state.counters["cpu_to_exit_ms"] =
        benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}

void NoSoundDevice(benchmark::State& state) {
    FirstFrame(state, kNoDevice, false);
}
BENCHMARK(NoSoundDevice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void SoundDeviceWarm(benchmark::State& state) {
    FirstFrame(state, kDevice, false);
}
BENCHMARK(SoundDeviceWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void SoundDeviceFirstLaunch(benchmark::State& state) {
    FirstFrame(state, kDevice, true);
}
BENCHMARK(SoundDeviceFirstLaunch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The main menu in a window until all its sounds are ready, read from the cache of an earlier
// start.
void SoundsReadyWarm(benchmark::State& state) {
    FirstFrame(state, kDevice, false, false, true);
}
BENCHMARK(SoundsReadyWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The main menu's first frame headless, its sound cache filled by an earlier start.
void Headless(benchmark::State& state) {
    FirstFrame(state, kDevice, false, true);
}
BENCHMARK(Headless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void MinimalSdlWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under Xvfb");
        return;
    }
    Spread spread;
    for (auto _ : state) {
        ChildRun run = ChildProcess::Run({minimalwindow::Self(), "--minimal-window"}, {});
        double shown = ChildProcess::TimeOf(run, "shown");
        if (shown < 0) {
            state.SkipWithError("the minimal window showed nothing");
            return;
        }
        state.SetIterationTime(shown);
        spread.Add(shown);
    }
    spread.Report(state, "ms");
}
BENCHMARK(MinimalSdlWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

EMBER_WINDOW_BENCHMARK_MAIN()
