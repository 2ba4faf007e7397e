// A profile file that is not a usable store must be kept, byte for byte, beside a fresh one.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/ScratchDir.h"

using ember::KeyValueStore;

namespace {

// Lists the files beside the store whose names begin with its own name and ".corrupt-", sorted
// because a directory listing has no fixed order. A -wal file moved along with a copy is not
// counted as another copy.
std::vector<std::string> CorruptCopies(const std::string& path) {
    std::vector<std::string> found;
    // A path such as plain-file/profile.db has no folder to list, and directory_iterator would
    // throw on it.
    if (!std::filesystem::is_directory(std::filesystem::path(path).parent_path())) return found;
    const std::string prefix = std::filesystem::path(path).filename().string() + ".corrupt-";
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
        std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can only match at the start of the name.
        if (name.rfind(prefix, 0) == 0 && !name.ends_with("-wal")) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Nothing is committed by hand: the callers read the file right after this returns, so they rely
// on the store's destructor having written it.
void WriteGood(const std::string& path, int keys) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path, nullptr));
    for (int i = 0; i < keys; ++i)
        store.SetString("key" + std::to_string(i), std::string(100, 'v'));
}

void MakeGarbage(const std::string& path) {
    std::string bytes;
    // The letters are scattered but the same in each run: 7919 % 26 is 15, so the text begins A,
    // P, E, T. It lacks the header a SQLite file starts with.
    for (int i = 0; i < 5000; ++i) bytes += static_cast<char>('A' + (i * 7919) % 26);
    ScratchDir::WriteBytes(path, bytes);
}

void MakeTruncated(const std::string& path) {
    WriteGood(path, 400);
    std::string bytes = ScratchDir::ReadBytes(path);
    // Half of more than 8192 bytes is over 4096, so SQLite's 100-byte header survives the cut and
    // the damage lies in the missing pages.
    ASSERT_GT(bytes.size(), 8192u);
    ScratchDir::WriteBytes(path, bytes.substr(0, bytes.size() / 2));
}

void MakeCutHeader(const std::string& path) {
    WriteGood(path, 10);
    // Keeps only half of the 100-byte header.
    ScratchDir::WriteBytes(path, ScratchDir::ReadBytes(path).substr(0, 50));
}

// A sound SQLite file of some other program: readable, but not our table.
void MakeForeign(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The table has the name the store uses, kv, but other columns, so looking for the name alone
    // would not tell it apart.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE kv(a, b); INSERT INTO kv VALUES(1, 2)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

struct DamageCase {
    const char* name;
    void (*make)(const std::string&);
};

}  // namespace

TEST(KeyValueStoreDamage, BadFileIsMovedAsideAndAFreshStoreStarts) {
    const DamageCase cases[] = {
        {"garbage", MakeGarbage},
        {"truncated", MakeTruncated},
        {"header cut short", MakeCutHeader},
        {"another program's database", MakeForeign},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const std::string path = dir.File("profile.db");
        c.make(path);
        // Read before Open, which moves the file away and puts a new one at this path.
        const std::string oldBytes = ScratchDir::ReadBytes(path);

        KeyValueStore store;
        std::string message;
        ASSERT_TRUE(store.Open(path, &message));
        std::vector<std::string> copies = CorruptCopies(path);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_TRUE(ScratchDir::ReadBytes(copies[0]) == oldBytes) << "the moved copy differs";
        // The message must tell the player's side where the old file went, in a single line.
        EXPECT_NE(message.find(copies[0]), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
        EXPECT_TRUE(store.Keys().empty());

        store.SetInt("diamonds", 3);
        ASSERT_TRUE(store.Close());
        ASSERT_TRUE(store.Open(path, &message));
        // The same string still held the first message, so Open must clear it when it finds
        // nothing wrong.
        EXPECT_EQ(message, "");
        EXPECT_EQ(store.Find("diamonds")->intValue, 3);
    }
}

TEST(KeyValueStoreDamage, ASecondBadFileNeverOverwritesTheFirstCopy) {
    ScratchDir dir;
    const std::string path = dir.File("profile.db");
    KeyValueStore store;
    ScratchDir::WriteBytes(path, std::string(3000, 'a'));
    ASSERT_TRUE(store.Open(path, nullptr));
    store.Close();
    ScratchDir::WriteBytes(path, std::string(3000, 'b'));
    ASSERT_TRUE(store.Open(path, nullptr));

    std::vector<std::string> copies = CorruptCopies(path);
    ASSERT_EQ(copies.size(), 2u);
    // The copies are sorted by name, which need not be the order they were made in, so their
    // contents are sorted before being compared.
    std::vector<std::string> contents = {ScratchDir::ReadBytes(copies[0]),
                                         ScratchDir::ReadBytes(copies[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_TRUE(contents[0] == std::string(3000, 'a'));
    EXPECT_TRUE(contents[1] == std::string(3000, 'b'));
}

TEST(KeyValueStoreDamage, WithNoUsableFileTheStoreKeepsWorkingInMemory) {
    ScratchDir dir;
    const std::string isFolder = dir.File("folder.db");
    // Two paths that cannot become a file: one is already a folder, the other would need a plain
    // file as its parent folder.
    std::filesystem::create_directory(isFolder);
    const std::string blocker = dir.File("plain-file");
    ScratchDir::WriteBytes(blocker, "x");

    for (const std::string& path : {isFolder, blocker + "/profile.db"}) {
        SCOPED_TRACE(path);
        KeyValueStore store;
        std::string message;
        EXPECT_FALSE(store.Open(path, &message));
        EXPECT_NE(message.find("without saving"), std::string::npos) << message;
        EXPECT_FALSE(store.IsPersistent());
        store.SetInt("diamonds", 4);
        EXPECT_EQ(store.Find("diamonds")->intValue, 4);
        // In memory Commit still succeeds and leaves nothing pending, so callers need no special
        // case for a store without a file.
        EXPECT_TRUE(store.Commit());
        EXPECT_FALSE(store.HasPending());
        EXPECT_TRUE(CorruptCopies(path).empty());
    }
    // What stood in the way is neither moved nor overwritten.
    EXPECT_TRUE(std::filesystem::is_directory(isFolder));
    EXPECT_EQ(ScratchDir::ReadBytes(blocker), "x");
}

TEST(KeyValueStoreDamage, AFileThatCanBeReadButNotSetUpIsPlayedFromMemory) {
    ScratchDir dir;
    const std::string path = dir.File("profile.db");
    // A store left in the old rollback journal mode, while another program reads it: the switch
    // to WAL needs the file to itself and gives up after the start-up wait.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // The transaction is left open on purpose: after the SELECT has finished, BEGIN without COMMIT
    // keeps the read lock until the connection is closed.
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                           " value) WITHOUT ROWID; INSERT INTO kv VALUES('diamonds', 0, 12);"
                           "BEGIN; SELECT * FROM kv;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    KeyValueStore store;
    std::string message;
    // A false here does not mean an empty store: the rows could be read beside the other reader,
    // so diamonds is still 12. The file is sound, so no copy is set aside.
    EXPECT_FALSE(store.Open(path, &message));
    sqlite3_close(other);
    EXPECT_NE(message.find("not be saved"), std::string::npos) << message;
    EXPECT_EQ(store.Find("diamonds")->intValue, 12);
    EXPECT_TRUE(CorruptCopies(path).empty());
}
