// A profile under bad conditions: a folder, file or `-shm` that cannot be written, another
// program's lock, a full disk, rows of the wrong kind or with numbers no game would store.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <limits>
#include <memory>

#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "tests/engine/store/Outages.h"
#include "tests/engine/store/ScratchDir.h"

using ember::KeyValueStore;
using ember::StoreNotice;
using ember::StoreValue;

namespace {

// Chosen to differ from the default of 0, so a read of 1234 proves the row came from the file. The
// strings expected below spell out 1234 and 1234 + 5 = 1239 and must change with it.
constexpr int32_t kStored = 1234;

// Gives the notices as one bracketed text, "[]" for none or "[not saving, saving again]" for two.
// The enum's number indexes the names, so they must stay in StoreNotice's order and cover each of
// its values.
std::string Told(const std::vector<StoreNotice>& notices) {
    const char* names[] = {"fresh after damage", "not saving", "not loaded", "saving again"};
    std::string out;
    for (StoreNotice n : notices) out += std::string(out.empty() ? "" : ", ") + names[int(n)];
    return "[" + out + "]";
}

// Closes its store on return, so the row is in the file before a test tampers with it. A failed
// ASSERT here leaves only this helper and not the calling test.
void WriteProfile(const std::string& path) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path, nullptr));
    store.SetInt(kDiamonds.name, kStored);
}

// A program that keeps the profile open and so its `-shm` and `-wal` in place, as after a kill.
std::function<void()> KeepOpen(const std::string& path, sqlite3** db) {
    sqlite3_open(path.c_str(), db);
    // sqlite3_open is lazy; it takes a real read to make SQLite open the file and set up the
    // `-shm`.
    sqlite3_exec(*db, "SELECT * FROM kv", nullptr, nullptr, nullptr);
    // The closure keeps the address of the caller's pointer, not the connection, so that pointer
    // has to outlive the closure.
    return [db] { sqlite3_close(*db); };
}

// A catalogued key with the game's typed read of it.
struct Reader {
    std::string_view key;
    // Wraps the result in a StoreValue, so that int and float keys fit in one table of cases.
    std::function<StoreValue(const ProfileStore&)> typed;
};
// The key's type picks the overload. The lambda copies the key, so the reader doesn't depend on
// the reference passed in.
Reader Typed(const IntKey& k) {
    return {k.name, [k](const ProfileStore& p) { return StoreValue::Int(p.readInt(k)); }};
}
Reader Typed(const FloatKey& k) {
    return {k.name, [k](const ProfileStore& p) { return StoreValue::Float(p.readFloat(k)); }};
}

// One way of spoiling a good profile. `start` runs before the store opens, and what it returns
// runs after the first commit.
struct Condition {
    const char* name;
    // Makes the condition on the profile at `path` in `dir`; gives back what ends it.
    std::function<std::function<void()>(const std::string& dir, const std::string& path)> start;
    // Both texts are in Told's format: the first is what opening gives, the second what has been
    // added once the condition is over.
    const char* toldAtStart;
    const char* toldWhenCleared;
};

}  // namespace

// Each condition gets the same play: open, read 1234, add 5, commit, end the condition, commit for
// 150 frames and reopen. The value must be readable throughout, and the 5 added while saving was
// impossible must still reach the file.
TEST(ProfileConditions, AGoodProfileThatCannotBeWrittenIsPlayedAndSavedOnceItCanBe) {
    // Static, so the lambda below can use it without a capture and the closing closure still finds
    // it after `start` has returned.
    static sqlite3* other = nullptr;
    const Condition conditions[] = {
        {"read-only folder",
         [](const std::string& dir, const std::string&) -> std::function<void()> {
             // The file itself stays writable, but SQLite can't create its journal files in a
             // folder without write permission.
             chmod(dir.c_str(), 0555);
             return [dir] { chmod(dir.c_str(), 0755); };
         },
         "[not saving]", "[saving again]"},
        {"read-only file",
         [](const std::string&, const std::string& path) -> std::function<void()> {
             chmod(path.c_str(), 0444);
             return [path] { chmod(path.c_str(), 0644); };
         },
         "[not saving]", "[saving again]"},
        {"-shm left read-only",
         [](const std::string&, const std::string& path) -> std::function<void()> {
             // The other connection has to come first: the `-shm` must exist before its mode can
             // be changed. Ending this condition closes that connection and doesn't restore the
             // mode.
             auto close = KeepOpen(path, &other);
             chmod((path + "-shm").c_str(), 0444);
             return close;
         },
         "[]", "[]"},
        {"locked by another program",
         [](const std::string&, const std::string& path) -> std::function<void()> {
             // The lock must outlive this call, and std::function needs a copyable closure, so a
             // shared pointer holds it until the end.
             auto lock = std::make_shared<WriteLock>(path);
             return [lock] { lock->Release(); };
         },
         "[not saving]", "[saving again]"},
        {"full disk at start",
         [](const std::string&, const std::string& path) -> std::function<void()> {
             // Takes the size the profile has now, after WriteProfile has filled it.
             auto full = std::make_shared<FullDisk>(std::filesystem::file_size(path));
             return [full] { full->Free(); };
         },
         "[not saving]", "[saving again]"},
    };
    for (const Condition& c : conditions) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const std::string path = dir.File("profile.db");
        WriteProfile(path);
        // Root ignores permission bits, so the chmod conditions only bite for a plain user. The
        // body just returns a text of what it saw, and the check is made outside.
        std::string seen = AsPlainUser(dir.Path(), [&] {
            std::function<void()> end = c.start(dir.Path(), path);
            KeyValueStore store;
            // The result isn't asserted; the value read and the notices tell how the opening went.
            store.Open(path, nullptr);
            ProfileStore profile(store);
            // Taking the notices here leaves only later ones for the second Told.
            std::string out = "read " + std::to_string(profile.readInt(kDiamonds)) + " told " +
                              Told(store.TakeNotices());
            // Changes the value while the condition still holds, so 1239 has to be kept in memory
            // until a later commit can write it.
            profile.AddInt(kDiamonds, 5);
            store.Commit();
            end();
            // A store that could not write tries again every couple of seconds of play.
            for (int frame = 0; frame < 150; ++frame) store.Commit();
            out += " then " + Told(store.TakeNotices());
            // Closed first, so that the second store can get the value only from the file.
            store.Close();
            KeyValueStore again;
            again.Open(path, nullptr);
            return out + " saved " + std::to_string(ProfileStore(again).readInt(kDiamonds));
        });
        EXPECT_EQ(seen, std::string("read 1234 told ") + c.toldAtStart + " then " +
                            c.toldWhenCleared + " saved 1239");
    }
}

// Plants one odd row in a good profile and reads it three ways, which must agree. Opening must
// raise no notice: an odd row doesn't count as a damaged file.
TEST(ProfileConditions, StoredRowsReadWithinTheKeysKindAndRange) {
    struct Row {
        // Pasted after VALUES as key, kind and value; in these rows kind 0 goes with ints, 1 with
        // floats and 2 with strings.
        const char* sql;  // the row as another program or an old version left it
        Reader key;
        StoreValue read;
    };
    // A row of the wrong kind gives the key's default: diamonds stored as '5' reads 0. A number
    // out of range goes to the nearest bound: selectedCharacter 99 reads 7, difficulty -1 reads 0,
    // musicVolume -3.5 reads 0. NULL, and 1e300, which no float can hold, give diffM's default of
    // 0.8, while 1.7 is kept as it is.
    const Row rows[] = {
        {"('diamonds', 2, '5')", Typed(kDiamonds), StoreValue::Int(0)},
        {"('soundVolume', 0, 1)", Typed(kSoundVolume), StoreValue::Float(0.8f)},
        {"('vitSaved', 0, -2000000000)", Typed(kVitSaved), StoreValue::Int(0)},
        {"('strSaved', 0, 2000000000)", Typed(kStrSaved),
         StoreValue::Int(profile_range::kMaxSavedAttribute)},
        {"('selectedCharacter', 0, 99)", Typed(kSelectedCharacter), StoreValue::Int(7)},
        {"('difficulty', 0, -1)", Typed(kDifficulty), StoreValue::Int(0)},
        {"('templarSkin', 0, 9)", Typed(kTemplarSkin), StoreValue::Int(3)},
        {"('championSkin', 0, 1000)", Typed(kChampionSkin), StoreValue::Int(31)},
        {"('legendaryUp', 0, 5)", Typed(kLegendaryUp), StoreValue::Int(1)},
        {"('musicVolume', 1, -3.5)", Typed(kMusicVolume), StoreValue::Float(0.0f)},
        {"('soundVolume', 1, 7.0)", Typed(kSoundVolume), StoreValue::Float(1.0f)},
        {"('diffM', 1, 1.7)", Typed(kDiffM), StoreValue::Float(1.7f)},
        {"('diffM', 1, NULL)", Typed(kDiffM), StoreValue::Float(0.8f)},
        {"('diffM', 1, 1e300)", Typed(kDiffM), StoreValue::Float(0.8f)},
        {"('diamonds', 0, 2147483647)", Typed(kDiamonds), StoreValue::Int(2147483647)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sql);
        ScratchDir dir;
        const std::string path = dir.File("profile.db");
        // Also creates the `kv` table that the raw INSERT below needs.
        WriteProfile(path);
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        // OR REPLACE matters for the diamonds rows, because WriteProfile has already stored that
        // key.
        std::string sql = std::string("INSERT OR REPLACE INTO kv VALUES ") + r.sql;
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // Closed before the store opens, so that no second connection plays a part in what is
        // read.
        sqlite3_close(db);

        KeyValueStore store;
        ASSERT_TRUE(store.Open(path, nullptr));
        EXPECT_EQ(Told(store.TakeNotices()), "[]");
        ProfileStore profile(store);
        // As the game reads it, as the console reads it, and by name as content names keys.
        StoreValue typed = r.key.typed(profile);
        EXPECT_TRUE(typed.SameAs(r.read)) << typed.intValue << " " << typed.floatValue;
        std::optional<StoreValue> read = profile.ReadCatalogued(r.key.key);
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->SameAs(r.read)) << read->intValue << " " << read->floatValue;
        // A read by name falls back on the caller's default, so the expected value is passed as
        // that default: the diamonds string row gives back 0. For selectedCharacter 99 the answer
        // must still be 7, which shows that the range holds for reads by name too.
        if (r.read.kind == ember::StoreKind::Int) {
            EXPECT_EQ(profile.readInt(r.key.key, r.read.intValue), r.read.intValue);
        } else {
            EXPECT_EQ(profile.readFloat(r.key.key, r.read.floatValue), r.read.floatValue);
        }
    }
}

// The catalogue's kind wins over the kind of the stored row. The string row reads as 0, refuses
// another string, and is replaced by the first int written.
TEST(ProfileConditions, AWrongKindRowGivesWayToTheFirstWriteOfTheCataloguesKind) {
    ScratchDir dir;
    const std::string path = dir.File("profile.db");
    WriteProfile(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "INSERT OR REPLACE INTO kv VALUES ('diamonds', 2, '5')", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path, nullptr));
        ProfileStore profile(store);
        EXPECT_EQ(profile.readInt(kDiamonds), 0);
        testing::internal::CaptureStderr();
        profile.writeString(kDiamonds.name, "6");  // never the wrong kind again
        profile.AddInt(kDiamonds, 3);
        profile.AddInt(kDiamonds, 4);
        std::string told = testing::internal::GetCapturedStderr();
        // One line for the refused string and one for the row replaced by the first AddInt. The
        // second AddInt finds an int and says nothing.
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 2) << told;
        EXPECT_NE(told.find("\"diamonds\" held a string"), std::string::npos) << told;
        // The string '5' counts for nothing: 0 + 3 + 4 = 7.
        EXPECT_EQ(profile.readInt(kDiamonds), 7);
        // Counters stop at the top of the int range instead of wrapping round.
        profile.writeInt(kDiamonds, std::numeric_limits<int32_t>::max());
        profile.AddInt(kDiamonds, 1);
        EXPECT_EQ(profile.readInt(kDiamonds), std::numeric_limits<int32_t>::max());
        // Puts 7 back after the overflow check, as the reopened store below is expected to hold
        // it.
        profile.writeInt(kDiamonds, 7);
    }
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path, nullptr));
    // The kind in the file has changed as well, not just the value in memory.
    EXPECT_EQ(store.KindOf(kDiamonds.name), ember::StoreKind::Int);
    EXPECT_EQ(ProfileStore(store).readInt(kDiamonds), 7);
}
