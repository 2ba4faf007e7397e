/*
 * Checks a key-value store by writing through one store object and reading back through another on
 * the same path, or by reading the same object before and after a commit. Tests that touch a file
 * make their scratch folder first, so the stores declared after it are destroyed before the folder
 * is removed. One table of edge values serves both the writing and the reading side of the round
 * trip, and one helper compares the results. The last test runs thousands of commits and watches
 * the size of the log beside the file.
 */
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <thread>

#include "tests/engine/store/ScratchDir.h"

using ember::KeyValueStore;
using ember::StoreKind;
using ember::StoreValue;

namespace {

struct Case {
    const char* key;
    StoreValue value;
};

// Builds the same table afresh on each call, so the writing and the checking loop agree. Keys must
// stay distinct, because the test compares the size of the table with the number of keys in the
// store.
std::vector<Case> EveryKindOfValue() {
    using L = std::numeric_limits<float>;
    return {
        {"int.zero", StoreValue::Int(0)},
        {"int.min", StoreValue::Int(std::numeric_limits<int32_t>::min())},
        {"int.max", StoreValue::Int(std::numeric_limits<int32_t>::max())},
        {"float.volume", StoreValue::Float(0.8f)},
        {"float.tenth", StoreValue::Float(0.1f)},
        {"float.negativeZero", StoreValue::Float(-0.0f)},
        {"float.smallest", StoreValue::Float(L::denorm_min())},
        {"float.max", StoreValue::Float(L::max())},
        {"float.infinity", StoreValue::Float(-L::infinity())},
        {"float.nan", StoreValue::Float(L::quiet_NaN())},
        {"string.empty", StoreValue::String("")},
        {"string.list", StoreValue::String("0,1,0,1")},
        {"string.text", StoreValue::String("Ærwin \"the\" ✓ ' ; DROP TABLE kv")},
        {"string.nul", StoreValue::String(std::string("a\0b", 3))},
        {"string.long", StoreValue::String(std::string(100000, 'x'))},
        {"", StoreValue::Int(7)},
    };
}

// A failed ASSERT leaves only this helper, so the caller's loop still checks the remaining keys.
void ExpectSame(const StoreValue* got, const StoreValue& want, const std::string& key) {
    ASSERT_NE(got, nullptr) << key;
    EXPECT_EQ(got->kind, want.kind) << key;
    // NaN is unequal even to itself, so here it is enough that a NaN comes back, whatever its
    // bits.
    if (want.kind == StoreKind::Float && std::isnan(want.floatValue)) {
        EXPECT_TRUE(std::isnan(got->floatValue)) << key;
    } else {
        EXPECT_TRUE(got->SameAs(want)) << key;
    }
}

}  // namespace

TEST(KeyValueStore, EveryKindOfValueSurvivesReopenExactly) {
    ScratchDir dir;
    const std::string path = dir.File("profile.db");
    {
        // This store goes out of scope with neither Commit nor Close called, so the checks below
        // also require that its destruction saves what is pending.
        KeyValueStore store;
        // Starts with text in it to show that a successful Open clears the message.
        std::string message = "stale";
        ASSERT_TRUE(store.Open(path, &message));
        EXPECT_EQ(message, "");
        for (const Case& c : EveryKindOfValue()) store.Set(c.key, c.value);
        // A key may be given another kind; the last write wins.
        store.SetString("int.zero", "now a string");
        // Ends on the value and kind the table lists, so the comparison after reopening holds for
        // this key too.
        store.SetInt("int.zero", 0);
    }
    KeyValueStore store;
    std::string message;
    ASSERT_TRUE(store.Open(path, &message));
    EXPECT_EQ(message, "");
    for (const Case& c : EveryKindOfValue()) ExpectSame(store.Find(c.key), c.value, c.key);
    // A key that changed kind twice must still count once.
    EXPECT_EQ(store.Keys().size(), EveryKindOfValue().size());
}

TEST(KeyValueStore, WritesShowAtOnceButReachTheFileOnlyOnCommit) {
    ScratchDir dir;
    const std::string path = dir.File("profile.db");
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path, nullptr));
    store.SetInt("diamonds", 5);
    EXPECT_EQ(store.Find("diamonds")->intValue, 5);
    EXPECT_EQ(store.KindOf("diamonds"), StoreKind::Int);
    EXPECT_TRUE(store.HasPending());

    // Opens a second store on the file while the first is still open, so it sees committed values
    // only. A missing key gives nullopt, which keeps it apart from a stored 0.
    auto onDisk = [&path](const char* key) -> std::optional<int32_t> {
        KeyValueStore reader;
        EXPECT_TRUE(reader.Open(path, nullptr));
        const StoreValue* v = reader.Find(key);
        return v ? std::optional<int32_t>(v->intValue) : std::nullopt;
    };
    EXPECT_EQ(onDisk("diamonds"), std::nullopt);
    EXPECT_TRUE(store.Commit());
    EXPECT_FALSE(store.HasPending());
    EXPECT_EQ(onDisk("diamonds"), 5);

    // Writing what is already there costs the next commit nothing.
    store.SetInt("diamonds", 5);
    EXPECT_FALSE(store.HasPending());
    store.SetFloat("volume", 0.0f);
    ASSERT_TRUE(store.Commit());
    // 0.0f == -0.0f is true in C++, so a plain comparison would drop this write; the store has to
    // notice the sign. The commit just before leaves nothing else that could be pending.
    store.SetFloat("volume", -0.0f);
    EXPECT_TRUE(store.HasPending());
}

// No file is opened here: a store works from memory alone. The keys go in as b, c, a, so insertion
// order would not pass for sorted order.
TEST(KeyValueStore, KeysAreListedSortedWithTheirKinds) {
    KeyValueStore store;
    store.SetString("b", "x");
    store.SetInt("c", 1);
    store.SetFloat("a", 1.5f);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(store.KindOf("a"), StoreKind::Float);
    EXPECT_EQ(store.KindOf("b"), StoreKind::String);
    EXPECT_EQ(store.KindOf("missing"), std::nullopt);
    EXPECT_FALSE(store.Contains("missing"));
    EXPECT_STREQ(ember::StoreKindName(StoreKind::Float), "float");
}

TEST(KeyValueStore, ReopeningReplacesWhatTheStoreHeld) {
    ScratchDir dir;
    KeyValueStore store;
    store.SetInt("memoryOnly", 1);
    ASSERT_TRUE(store.Open(dir.File("a.db"), nullptr));
    // What was set before any file was open is dropped by Open, not carried into the file.
    EXPECT_FALSE(store.Contains("memoryOnly"));
    store.SetInt("inA", 1);
    // "inA" has not been committed at this point, yet it must be found when a.db is opened again,
    // so Open has to save pending changes to the old file before it switches.
    ASSERT_TRUE(store.Open(dir.File("b.db"), nullptr));
    EXPECT_FALSE(store.Contains("inA"));
    ASSERT_TRUE(store.Open(dir.File("a.db"), nullptr));
    EXPECT_TRUE(store.Contains("inA"));
}

// A long session's commits are moved from the log into the file beside the frames: the log stays
// a few megabytes instead of growing with every frame, and every committed value is kept. The
// frames come back to back here, with a pause now and then where a game's frame would wait for
// the display: that is when a checkpoint catches up and the log starts over.
TEST(KeyValueStore, TheLogIsCheckpointedOffTheFrameAndStaysSmall) {
    ScratchDir dir;
    const std::string path = dir.File("profile.db");
    constexpr int kFrames = 6000;
    {
        ember::KeyValueStore store;
        ASSERT_TRUE(store.Open(path, nullptr));
        for (int f = 1; f <= kFrames; ++f) {
            // Every value changes in every frame, so no commit is empty. As k stays below 100, the
            // number tells frame and key apart: key7 in frame 6000 holds 600007.
            for (int k = 0; k < 20; ++k) store.SetInt("key" + std::to_string(k), f * 100 + k);
            ASSERT_TRUE(store.Commit());
            // Gives 12 pauses of 30 ms over the 6000 frames.
            if (f % 500 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        // Without checkpoints the log would hold every frame's pages: about 50 MB by now.
        EXPECT_LT(std::filesystem::file_size(path + "-wal"), std::uintmax_t{16} << 20);
    }
    // The first store is gone by now, so the last frame's values must come from disk.
    ember::KeyValueStore again;
    ASSERT_TRUE(again.Open(path, nullptr));
    for (int k = 0; k < 20; ++k) {
        const ember::StoreValue* v = again.Find("key" + std::to_string(k));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->intValue, kFrames * 100 + k);
    }
}
