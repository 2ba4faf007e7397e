// What the profile costs the frame: a read (every sound reads "soundVolume" before it plays) and
// the end-of-frame commit of a busy frame's writes.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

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

// The tail of a frame's commit over a long session: 20,000 frames of 20 writes each, every commit
// timed on its own; p50, p99.9 and the maximum in microseconds. The write-ahead log fills and is
// checkpointed along the way, so the slow frames show here and not in a mean.
constexpr int kTailFrames = 20000;

void ReportTail(benchmark::State& state, std::vector<double>& us) {
    std::sort(us.begin(), us.end());
    if (us.empty()) return;
    state.counters["p50_us"] = us[us.size() / 2];
    state.counters["p999_us"] = us[us.size() * 999 / 1000];
    state.counters["max_us"] = us.back();
}

template <class Frame>
void TimeFrames(benchmark::State& state, Frame frame) {
    std::vector<double> us;
    us.reserve(kTailFrames);
    for (auto _ : state) {
        us.clear();
        for (int32_t f = 1; f <= kTailFrames; ++f) {
            auto began = std::chrono::steady_clock::now();
            frame(f);
            us.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - began)
                    .count());
        }
    }
    ReportTail(state, us);
}

void BM_CommitTail(benchmark::State& state) {
    BenchProfile bench;
    ProfileStore profile(bench.store);
    std::vector<std::string> keys;
    for (const ProfileKeyInfo& info : ProfileKeyCatalogue())
        if (info.kind == ember::StoreKind::Int && keys.size() < 20) keys.emplace_back(info.key);
    TimeFrames(state, [&](int32_t f) {
        for (const std::string& k : keys) profile.writeInt(k, f);
        benchmark::DoNotOptimize(bench.store.Commit());
    });
}
BENCHMARK(BM_CommitTail)->Unit(benchmark::kMillisecond)->Iterations(1);

// The baseline: the same transaction straight on SQLite, automatic checkpoints off.
void BM_CommitTailRawSqliteNoCheckpoint(benchmark::State& state) {
    char pattern[] = "/tmp/ember-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    std::string dir = made ? made : "/tmp";
    sqlite3* db = nullptr;
    sqlite3_open((dir + "/raw.db").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;"
                 "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
                 " WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO kv(key, kind, value) VALUES(?1, 0, ?2) ON CONFLICT(key) DO "
                       "UPDATE SET kind = excluded.kind, value = excluded.value",
                       -1, &upsert, nullptr);
    std::vector<std::string> keys;
    for (int i = 0; i < 20; ++i) keys.push_back("key" + std::to_string(i));
    TimeFrames(state, [&](int32_t f) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const std::string& k : keys) {
            sqlite3_bind_text(upsert, 1, k.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, f);
            sqlite3_step(upsert);
            sqlite3_reset(upsert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    });
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_CommitTailRawSqliteNoCheckpoint)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
