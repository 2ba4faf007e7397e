// Peak memory of a whole run played in a window (Xvfb, no GPU), at 540 x 960 and 1080 x 1920,
// with and without a sound device: the peak resident size at rows 20, 60 and 120 and at the end,
// in MB, so growth over the run shows. Beside them, a minimal SDL2 window. Each figure is one
// whole run; its time is not the point here. Needs a display (DISPLAY).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/ChildProcess.h"
#include "bench/MinimalWindow.h"
#include "bench/WholeRun.h"

namespace {

double MB(long kib) {
    return static_cast<double>(kib) / 1024.0;
}

bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("no display: run under Xvfb");
    return false;
}

void WholeRunWindow(benchmark::State& state, const char* size, bool sound) {
    if (!HasDisplay(state)) return;
    for (auto _ : state) {
        wholerun::TempDir dir;
        std::string script = dir.File("run.txt", wholerun::Script() + "quit\n");
        std::vector<std::string> env = {sound ? "SDL_AUDIODRIVER=dummy" : "SDL_AUDIODRIVER=alsa",
                                        "XDG_DATA_HOME=" + dir.path};
        auto sample = [&](pid_t pid, double, const std::string& line) {
            if (line == "row 20" || line == "row 60" || line == "row 120")
                state.counters["row" + line.substr(4) + "_MB"] = MB(ChildProcess::PeakKiB(pid));
        };
        ChildRun run = ChildProcess::Run({wholerun::GameBinary(), "--seed", "1", "--size", size,
                                          "--profile", dir.File("profile.db"), "--script", script},
                                         env, sample);
        if (run.status != 0 || ChildProcess::TimeOf(run, "done") < 0) {
            state.SkipWithError("the game did not finish the run");
            return;
        }
        state.counters["peak_MB"] = MB(run.peakKiB);
        state.SetIterationTime(run.seconds);
    }
}

void Window540(benchmark::State& state) {
    WholeRunWindow(state, "540x960", false);
}
BENCHMARK(Window540)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

void Window540Sound(benchmark::State& state) {
    WholeRunWindow(state, "540x960", true);
}
BENCHMARK(Window540Sound)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

void Window1080Sound(benchmark::State& state) {
    WholeRunWindow(state, "1080x1920", true);
}
BENCHMARK(Window1080Sound)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

void MinimalSdlWindow(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    for (auto _ : state) {
        ChildRun run = ChildProcess::Run({minimalwindow::Self(), "--minimal-window"}, {});
        state.counters["peak_MB"] = MB(run.peakKiB);
        state.SetIterationTime(run.seconds);
    }
}
BENCHMARK(MinimalSdlWindow)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

EMBER_WINDOW_BENCHMARK_MAIN()
