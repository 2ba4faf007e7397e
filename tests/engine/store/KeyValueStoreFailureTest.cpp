// When the file cannot be written (locked, disk full) the game plays on from memory and loses
// nothing once writing works again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/IntegrityCheck.h"
#include "tests/engine/store/Outages.h"
#include "tests/engine/store/ScratchDir.h"

using ember::KeyValueStore;

namespace {

// Counts newline characters, so a last line without one is not counted.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Each frame overwrites "frame" and adds two keys of its own, so a lost frame shows as missing
// keys and a stale file as an old number. The 20000 characters give every commit plenty to write.
// Frame 2 fills its string with 'c', so frames must stay below 26 to remain letters.
void WriteFrame(KeyValueStore& store, int frame) {
    store.SetInt("frame", frame);
    store.SetInt("key" + std::to_string(frame), frame);
    store.SetString("big" + std::to_string(frame),
                    std::string(20000, static_cast<char>('a' + frame)));
}

// Reads through a store of its own, so the values come from the file and not from the writer's
// memory. With frames = 4, "frame" must hold 3 and key0 to key3 must exist.
void ExpectFrames(const std::string& path, int frames) {
    KeyValueStore store;
    std::string message;
    ASSERT_TRUE(store.Open(path, &message));
    EXPECT_EQ(message, "");
    EXPECT_EQ(store.Find("frame")->intValue, frames - 1);
    for (int f = 0; f < frames; ++f) {
        ASSERT_TRUE(store.Contains("key" + std::to_string(f))) << f;
        // Index 19999 is the last of the 20000 characters, so a string cut short does not pass.
        EXPECT_EQ(store.Find("big" + std::to_string(f))->stringValue[19999], 'a' + f);
    }
}

struct Outage {
    const char* name;
    // Starts the outage on the file and gives back what ends it.
    std::function<std::function<void()>(const std::string& path)> start;
};

}  // namespace

TEST(KeyValueStoreFailure, ChangesWaitOutAnOutageAndAllReachTheFile) {
    const Outage outages[] = {
        {"locked by another program",
         [](const std::string& path) -> std::function<void()> {
             // A std::function must be copyable, so the lock sits behind a shared pointer and
             // every copy of the closure ends the same lock.
             auto lock = std::make_shared<WriteLock>(path);
             EXPECT_TRUE(lock->Held());
             return [lock] { lock->Release(); };
         }},
        {"full disk",
         [](const std::string& path) -> std::function<void()> {
             // The size limit applies to each file of the process, so it is set to the larger of
             // log and database: neither is past it already, but the larger cannot grow.
             auto size = std::max(std::filesystem::file_size(path + "-wal"),
                                  std::filesystem::file_size(path));
             auto full = std::make_shared<FullDisk>(size);
             return [full] { full->Free(); };
         }},
    };
    for (const Outage& outage : outages) {
        SCOPED_TRACE(outage.name);
        ScratchDir dir;
        const std::string path = dir.File("profile.db");
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path, nullptr));
        // One frame is committed before the outage, so that the log exists when the full disk case
        // asks for its size.
        WriteFrame(store, 0);
        ASSERT_TRUE(store.Commit());

        testing::internal::CaptureStderr();
        std::function<void()> end = outage.start(path);
        for (int frame = 1; frame < 4; ++frame) {
            WriteFrame(store, frame);
            EXPECT_FALSE(store.Commit());
            EXPECT_TRUE(store.HasPending());
            // The game reads on from memory.
            EXPECT_EQ(store.Find("frame")->intValue, frame);
            EXPECT_EQ(store.Find("big" + std::to_string(frame))->stringValue[0], 'a' + frame);
        }
        end();
        EXPECT_TRUE(store.Commit());
        // With nothing left to write, a further commit must still succeed and must print no third
        // line.
        EXPECT_TRUE(store.Commit());
        EXPECT_FALSE(store.HasPending());
        // One line when saving fails, one when it works again.
        std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Lines(told), 2) << told;
        EXPECT_NE(told.find(path), std::string::npos) << told;

        store.Close();
        EXPECT_EQ(IntegrityCheck(path), "ok");
        // Frame 0 from before the outage and frames 1 to 3 from within it make four.
        ExpectFrames(path, 4);
    }
}
