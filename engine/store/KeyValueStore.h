#pragma once
// A persisted key-value store on one SQLite file. Everything is read from an in-memory copy, so a
// read never touches the disk; writes change the copy at once and reach the file with the next
// Commit, all of a frame's writes in one transaction. A file that is not a usable store is moved
// aside, never written over, and the store starts empty. A sound file that cannot be written (a
// read-only folder, file or mount, a full disk, another program's lock) is read and played on;
// the changes are kept and saved as soon as writing works again. With no readable file at all the
// store works in memory only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/store/WalCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ember {

enum class StoreKind { Int, Float, String };

// "int", "float" or "string", for messages and tools.
const char* StoreKindName(StoreKind kind);

// One stored value. Only the field that belongs to `kind` means anything.
struct StoreValue {
    StoreKind kind = StoreKind::Int;
    int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    static StoreValue Int(int32_t v);
    static StoreValue Float(float v);
    static StoreValue String(std::string v);
    // Same kind and same value; floats compare by their bits, so -0 and NaN writes are kept.
    bool SameAs(const StoreValue& other) const;
};

// What the player should be told about the store, each once, when it happens.
enum class StoreNotice {
    FreshAfterDamage,  // the file was damaged, set aside, and a fresh one started
    NotSaving,         // changes cannot be written for now; they are kept and saved later
    NotLoaded,         // the saved data cannot be read: this session is not saved
    SavingAgain,       // writing works again and every kept change is saved
};

class KeyValueStore {
  public:
    // A store that was never opened lives in memory only.
    KeyValueStore() = default;
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens or creates the file and loads every pair, replacing whatever the store held. Returns
    // true when the store is backed by a file. `message` (may be null) gets one line when
    // something went wrong and is cleared otherwise: a bad file moved aside, or no file at all.
    bool Open(const std::string& path, std::string* message);
    // Writes every changed key in one transaction. On failure everything stays pending for the
    // next Commit and the failure is told once on stderr (and the recovery once). Returns true
    // when nothing is left pending. A store without a file has nothing to commit.
    bool Commit();
    bool HasPending() const { return !dirty_.empty(); }
    // Commits and lets go of the file; the values stay readable in memory.
    bool Close();

    bool IsPersistent() const { return db_ != nullptr; }
    // What happened since the last call, oldest first.
    std::vector<StoreNotice> TakeNotices();
    const std::string& Path() const { return path_; }

    const StoreValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    std::optional<StoreKind> KindOf(std::string_view key) const;
    // Every stored key, sorted, for tools.
    std::vector<std::string> Keys() const;

    // Replaces the value (and kind) under the key. Writing the value it already holds is free.
    void Set(std::string_view key, StoreValue value);
    void SetInt(std::string_view key, int32_t v) { Set(key, StoreValue::Int(v)); }
    void SetFloat(std::string_view key, float v) { Set(key, StoreValue::Float(v)); }
    void SetString(std::string_view key, std::string v) {
        Set(key, StoreValue::String(std::move(v)));
    }

  private:
    struct Entry {
        StoreValue value;
        bool dirty = false;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
    enum class OpenResult { Ok, Bad, Unavailable };

    // `reattach`: the store already holds the game's values; the file only fills in keys
    // that were not changed since.
    OpenResult OpenFile(const std::string& path, std::string* why, bool reattach);
    // Reads the pairs through a connection that never writes; false when even that fails.
    bool ReadOnly(const std::string& path);
    bool Reattach();
    void MakeCompanionsWritable(const std::string& path);
    // These return an SQLite result code; `why` says what failed.
    int CheckAndLoad(std::string* why);
    int ReadPairs(std::string* why);
    int Load(std::string* why);
    int Prepare(std::string* why);
    int ProbeWrite(std::string* why);
    bool WriteDirty();
    bool MoveAside(const std::string& path, std::string* movedTo);
    void CloseFile();
    void ReportFailure();
    void ReportRecovery();

    Map entries_;
    // Element pointers of an unordered_map survive rehashing, and keys are never erased.
    std::vector<Map::value_type*> dirty_;
    std::string path_;
    std::string lastError_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    bool failing_ = false;
    // The file was read (or was not there) but cannot be written: retry now and then.
    bool retrying_ = false;
    // The file's pairs are in memory (or it did not exist): safe to write back into it.
    bool loaded_ = false;
    bool reattach_ = false;
    int commitsSinceRetry_ = 0;
    std::vector<StoreNotice> notices_;
    // The log is checkpointed off the frame (see WalCheckpointer).
    std::unique_ptr<WalCheckpointer> checkpointer_;
};

}  // namespace ember
