// The phone may kill the game at any moment. A child process commits generation after generation
// (every commit sets all its keys to the same number) and is killed at random moments; after each
// kill the file must be sound and hold one whole generation, the last one committed or, when the
// kill fell between the commit and its report, the one after.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/IntegrityCheck.h"
#include "tests/engine/store/ScratchDir.h"

using ember::KeyValueStore;

namespace {

constexpr int kKills = 200;
constexpr int kIntKeys = 20;

std::string Padding(int32_t generation) {
    return std::string(3000, static_cast<char>('a' + generation % 26));
}

void WriteGeneration(KeyValueStore& store, int32_t generation) {
    for (int k = 0; k < kIntKeys; ++k) store.SetInt("gen" + std::to_string(k), generation);
    store.SetFloat("genFloat", static_cast<float>(generation));
    store.SetString("genText", std::to_string(generation) + Padding(generation));
}

template <class Condition>
bool WaitFor(Condition condition) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
}

// What the child tells the parent through shared memory.
struct Report {
    std::atomic<int32_t> committed{0};
};

// The child: continue from what the file holds, report each commit, never return.
[[noreturn]] void CommitForever(const std::string& path, Report* report) {
    KeyValueStore store;
    store.Open(path, nullptr);
    const ember::StoreValue* start = store.Find("gen0");
    int32_t generation = start ? start->intValue : 0;
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < giveUp) {
        WriteGeneration(store, ++generation);
        if (store.Commit()) report->committed.store(generation);
    }
    _exit(0);
}

// The one generation the file holds: 0 when nothing was ever committed, -1 when torn.
int32_t StoredGeneration(const std::string& path) {
    KeyValueStore store;
    std::string message;
    if (!store.Open(path, &message) || !message.empty()) return -1;
    if (!store.Contains("gen0")) return store.Keys().empty() ? 0 : -1;
    int32_t generation = store.Find("gen0")->intValue;
    for (int k = 0; k < kIntKeys; ++k) {
        const ember::StoreValue* v = store.Find("gen" + std::to_string(k));
        if (!v || v->intValue != generation) return -1;
    }
    const ember::StoreValue* f = store.Find("genFloat");
    const ember::StoreValue* s = store.Find("genText");
    if (!f || f->floatValue != static_cast<float>(generation)) return -1;
    if (!s || s->stringValue != std::to_string(generation) + Padding(generation)) return -1;
    return generation;
}

}  // namespace

TEST(KeyValueStoreCrash, KillAtAnyMomentLeavesOneWholeCommittedGeneration) {
    ScratchDir dir;
    const std::string path = dir.File("profile.db");
    void* shared =
        mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* report = new (shared) Report();

    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> startUpUs(0, 6000);
    std::uniform_int_distribution<int> committingUs(0, 3000);
    int32_t stored = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        report->committed.store(stored);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) CommitForever(path, report);
        // One kill in four lands while the child opens the file, the rest once it commits.
        if (kill % 4 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(startUpUs(rng)));
        } else {
            bool committing = WaitFor([&] { return report->committed.load() != stored; });
            if (!committing) ::kill(child, SIGKILL);
            ASSERT_TRUE(committing) << "the child made no commit at kill " << kill;
            std::this_thread::sleep_for(std::chrono::microseconds(committingUs(rng)));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own at kill " << kill;

        // Killed before the file was even made: nothing to check yet.
        if (!std::filesystem::exists(path)) continue;
        ASSERT_EQ(IntegrityCheck(path), "ok") << "kill " << kill;
        const int32_t last = report->committed.load();
        const int32_t now = StoredGeneration(path);
        ASSERT_TRUE(now == last || now == last + 1)
            << "kill " << kill << ": file holds " << now << ", last commit told " << last;
        stored = now;
    }
    munmap(shared, sizeof(Report));
}
