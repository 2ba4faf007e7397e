// What the profile costs the frame: a read (every sound reads "soundVolume" before it plays) and
// the end-of-frame commit of a busy frame's writes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"

namespace {

// A profile file of about the size a long-played profile reaches.
class BenchProfile {
  public:
    BenchProfile() {
        char pattern[] = "/tmp/ember-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        dir_ = made ? made : "/tmp";
        store.Open(dir_ + "/profile.db", nullptr);
        for (const ProfileKeyInfo& info : ProfileKeyCatalogue())
            store.Set(info.key, info.Default());
        store.SetString(kScoreTable.name, std::string(4000, 's'));
        store.Commit();
    }
    ~BenchProfile() {
        store.Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    ember::KeyValueStore store;

  private:
    std::string dir_;
};

void BM_ReadFloat(benchmark::State& state) {
    BenchProfile bench;
    ProfileStore profile(bench.store);
    profile.writeFloat(kSoundVolume, 0.5f);
    for (auto _ : state) benchmark::DoNotOptimize(profile.readFloat(kSoundVolume));
}
BENCHMARK(BM_ReadFloat);

void BM_ReadInt(benchmark::State& state) {
    BenchProfile bench;
    ProfileStore profile(bench.store);
    for (auto _ : state) benchmark::DoNotOptimize(profile.readInt(kChampionSkin));
}
BENCHMARK(BM_ReadInt);

// A frame that changes 20 keys (the end of a run writes about that many), then its commit.
void BM_CommitFrameOf20Writes(benchmark::State& state) {
    BenchProfile bench;
    ProfileStore profile(bench.store);
    auto catalogue = ProfileKeyCatalogue();
    int32_t frame = 0;
    for (auto _ : state) {
        ++frame;
        int written = 0;
        for (const ProfileKeyInfo& info : catalogue) {
            if (info.kind != ember::StoreKind::Int) continue;
            profile.writeInt(info.key, frame);
            if (++written == 20) break;
        }
        benchmark::DoNotOptimize(bench.store.Commit());
    }
}
BENCHMARK(BM_CommitFrameOf20Writes)->Unit(benchmark::kMicrosecond);

// Most frames write nothing; their commit must cost nothing.
void BM_CommitIdleFrame(benchmark::State& state) {
    BenchProfile bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.store.Commit());
}
BENCHMARK(BM_CommitIdleFrame);

}  // namespace

BENCHMARK_MAIN();
