// A whole scripted run headless, as CI and the balance tools run the game: the program started,
// 122 rows played with six boss fights, and the program gone. Beside it, the start-up alone (the
// program started, its one start-up frame, gone), measured in the same run.
#include <benchmark/benchmark.h>

#include "bench/ChildProcess.h"
#include "bench/Spread.h"
#include "bench/WholeRun.h"

namespace {

ChildRun Headless(const wholerun::TempDir& dir, const std::string& script) {
    std::vector<std::string> argv = {
        wholerun::GameBinary(), "--headless", "--seed", "1", "--profile", dir.File("profile.db")};
    if (!script.empty()) {
        argv.push_back("--script");
        argv.push_back(dir.File("run.txt", script));
    }
    return ChildProcess::Run(argv, {"SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + dir.path});
}

void Measure(benchmark::State& state, const std::string& script) {
    double cpu = 0;
    Spread spread;
    for (auto _ : state) {
        wholerun::TempDir dir;
        ChildRun run = Headless(dir, script);
        if (run.status != 0) {
            state.SkipWithError("the game did not finish the script");
            return;
        }
        state.SetIterationTime(run.seconds);
        spread.Add(run.seconds);
        cpu += run.cpuSeconds;
    }
    spread.Report(state, "ms");
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}

void WholeRunHeadless(benchmark::State& state) {
    Measure(state, wholerun::Script());
}
BENCHMARK(WholeRunHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

void StartUpAloneHeadless(benchmark::State& state) {
    Measure(state, {});
}
BENCHMARK(StartUpAloneHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

BENCHMARK_MAIN();
