#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>

#include <unistd.h>

namespace ember {

namespace {

// kind: 0 int, 1 float, 2 string. No CHECK on it: a constraint makes every upsert keep a
// statement journal, which costs more than the whole rest of the commit.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
    " WITHOUT ROWID";

constexpr const char* kUpsert =
    "INSERT INTO kv(key, kind, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// Waiting for another program's lock is fine while the game starts, never during a frame.
constexpr int kOpenBusyMs = 1000;
// A store that cannot write its file tries again after this many commits with changes.
constexpr int kRetryCommits = 120;

// A file path as the path of an SQLite URI: everything but plain characters percent-encoded.
std::string UriPath(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Runs one statement to its end; `firstRow` (may be null) gets the first column of the first row.
int Exec(sqlite3* db, const char* sql, std::string* firstRow) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (first && firstRow) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            *firstRow = text ? reinterpret_cast<const char*>(text) : "";
        }
        first = false;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Errors that say the file itself is bad, as opposed to a lock, a full disk or a missing folder.
bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT ||
           primary == SQLITE_ERROR;
}

std::string ErrorText(sqlite3* db, int rc) {
    if (db && sqlite3_errcode(db) == rc) return sqlite3_errmsg(db);
    return sqlite3_errstr(rc);
}

void Finalize(sqlite3_stmt*& stmt) {
    sqlite3_finalize(stmt);
    stmt = nullptr;
}

// The value of a (kind, value) row in columns 1 and 2; nothing for a kind this game never wrote.
std::optional<StoreValue> ColumnValue(sqlite3_stmt* stmt) {
    switch (sqlite3_column_int(stmt, 1)) {
        case 0:
            return StoreValue::Int(sqlite3_column_int(stmt, 2));
        case 1:
            // SQLite keeps a NaN as NULL.
            if (sqlite3_column_type(stmt, 2) == SQLITE_NULL) {
                return StoreValue::Float(std::numeric_limits<float>::quiet_NaN());
            }
            return StoreValue::Float(static_cast<float>(sqlite3_column_double(stmt, 2)));
        case 2: {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            size_t bytes = static_cast<size_t>(sqlite3_column_bytes(stmt, 2));
            return StoreValue::String(text ? std::string(text, bytes) : std::string());
        }
        default:
            return std::nullopt;
    }
}

bool Exists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

}  // namespace

const char* StoreKindName(StoreKind kind) {
    switch (kind) {
        case StoreKind::Int:
            return "int";
        case StoreKind::Float:
            return "float";
        case StoreKind::String:
            return "string";
    }
    return "?";
}

StoreValue StoreValue::Int(int32_t v) {
    StoreValue s;
    s.kind = StoreKind::Int;
    s.intValue = v;
    return s;
}

StoreValue StoreValue::Float(float v) {
    StoreValue s;
    s.kind = StoreKind::Float;
    s.floatValue = v;
    return s;
}

StoreValue StoreValue::String(std::string v) {
    StoreValue s;
    s.kind = StoreKind::String;
    s.stringValue = std::move(v);
    return s;
}

bool StoreValue::SameAs(const StoreValue& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
        case StoreKind::Int:
            return intValue == other.intValue;
        case StoreKind::Float:
            return std::bit_cast<uint32_t>(floatValue) == std::bit_cast<uint32_t>(other.floatValue);
        case StoreKind::String:
            return stringValue == other.stringValue;
    }
    return false;
}

KeyValueStore::~KeyValueStore() {
    Close();
}

bool KeyValueStore::Open(const std::string& path, std::string* message) {
    Close();
    entries_.clear();
    dirty_.clear();
    failing_ = false;
    retrying_ = false;
    commitsSinceRetry_ = 0;
    path_ = path;

    std::string line;
    std::string why;
    OpenResult result = OpenFile(path, &why, false);
    if (result == OpenResult::Bad) {
        std::string movedTo;
        if (!MoveAside(path, &movedTo)) {
            line = "The saved data at " + path + " could not be read (" + why +
                   ") nor moved aside; playing without saving.";
            notices_.push_back(StoreNotice::NotLoaded);
        } else if (OpenFile(path, &why, false) != OpenResult::Ok) {
            line = "The saved data at " + path + " could not be read and was moved to " + movedTo +
                   ", but no new file could be made (" + why + "); playing without saving.";
            notices_.push_back(StoreNotice::FreshAfterDamage);
            notices_.push_back(StoreNotice::NotLoaded);
        } else {
            line = "The saved data at " + path + " could not be read (" + why +
                   "); it was moved to " + movedTo + " and a fresh one was started.";
            notices_.push_back(StoreNotice::FreshAfterDamage);
        }
    } else if (result == OpenResult::Unavailable && (loaded_ || ReadOnly(path))) {
        // Read but not writable (a read-only folder or file, a full disk): play on what was
        // read, keep every change and save it once the file can be written.
        retrying_ = true;
        failing_ = true;
        line = "The saved data at " + path + " can be read but not written (" + why +
               "); changes will not be saved until it can be written, and are kept till then.";
        notices_.push_back(StoreNotice::NotSaving);
    } else if (result == OpenResult::Unavailable) {
        line = "The saved data at " + path + " cannot be opened (" + why +
               "); playing without saving.";
        notices_.push_back(StoreNotice::NotLoaded);
    } else if (failing_) {
        line = "The saved data at " + path + " is in use by another program (" + why +
               "); changes are kept and saved once it is free.";
        notices_.push_back(StoreNotice::NotSaving);
    }
    if (message) {
        *message = line;
    } else if (!line.empty()) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    return db_ != nullptr;
}

KeyValueStore::OpenResult KeyValueStore::OpenFile(const std::string& path, std::string* why,
                                                  bool reattach) {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    MakeCompanionsWritable(path);
    if (!reattach) loaded_ = false;
    reattach_ = reattach;

    int rc =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        *why = ErrorText(db_, rc);
        CloseFile();
        return OpenResult::Unavailable;
    }
    // Until the file has passed its check, closing must not checkpoint into it: a damaged file
    // is kept exactly as it was found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A retry runs inside a frame, which must not wait for anybody's lock.
    sqlite3_busy_timeout(db_, reattach ? 0 : kOpenBusyMs);
    rc = CheckAndLoad(why);
    // Another program's write lock passes: the connection stays and commits retry every frame.
    const bool locked = rc == SQLITE_OK && ((rc = ProbeWrite(why)) & 0xff) == SQLITE_BUSY;
    if (rc != SQLITE_OK && !locked) {
        CloseFile();
        if (!IsDamage(rc) || reattach) return OpenResult::Unavailable;
        entries_.clear();
        return OpenResult::Bad;
    }
    if (locked) failing_ = true;
    sqlite3_busy_timeout(db_, 0);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    checkpointer_ = std::make_unique<WalCheckpointer>(db_, path);
    return OpenResult::Ok;
}

int KeyValueStore::CheckAndLoad(std::string* why) {
    int rc = ReadPairs(why);
    if (rc != SQLITE_OK) return rc;
    // WAL keeps the last committed state whole when the game is killed mid-write; NORMAL sync is
    // enough for that and keeps a frame's commit free of fsync.
    std::string mode;
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kSchema}) {
        rc = Exec(db_, sql, &mode);
        if (rc != SQLITE_OK) return *why = ErrorText(db_, rc), rc;
    }
    return Prepare(why);
}

int KeyValueStore::ReadPairs(std::string* why) {
    std::string verdict;
    int rc = Exec(db_, "PRAGMA quick_check", &verdict);
    if (rc != SQLITE_OK) return *why = ErrorText(db_, rc), rc;
    if (verdict != "ok") return *why = "quick_check: " + verdict, SQLITE_CORRUPT;
    // Everything up to here only read the file; a file of some other program must leave as it
    // came, so it is recognised (and our pairs loaded) before anything is written.
    std::string tables;
    rc = Exec(db_, "SELECT group_concat(name) FROM sqlite_schema WHERE type = 'table'", &tables);
    if (rc != SQLITE_OK) return *why = ErrorText(db_, rc), rc;
    if (!tables.empty() && tables != "kv") return *why = "tables of another program", SQLITE_NOTADB;
    if (!tables.empty() && (rc = Load(why)) != SQLITE_OK) return rc;
    loaded_ = true;
    return SQLITE_OK;
}

int KeyValueStore::Load(std::string* why) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM kv", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return *why = ErrorText(db_, rc), rc;
    std::vector<std::pair<std::string, StoreValue>> read;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (!key) continue;
        std::string_view name(key, static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        std::optional<StoreValue> value = ColumnValue(stmt);
        if (value) read.emplace_back(std::string(name), std::move(*value));
    }
    if (rc != SQLITE_DONE) *why = ErrorText(db_, rc);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return rc;
    for (auto& [key, value] : read) {
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            entries_.emplace(std::move(key), Entry{std::move(value), false});
        } else if (!it->second.dirty && !reattach_) {
            it->second.value = std::move(value);
        }
    }
    return SQLITE_OK;
}

// A write transaction that writes nothing: it fails on a file, folder or `-shm` that cannot be
// written, and is busy while another program holds the write lock.
int KeyValueStore::ProbeWrite(std::string* why) {
    if (sqlite3_db_readonly(db_, "main") == 1) {
        *why = "the file is read-only";
        return SQLITE_READONLY;
    }
    int rc = sqlite3_step(begin_);
    sqlite3_reset(begin_);
    if (rc != SQLITE_DONE) return *why = ErrorText(db_, rc), rc;
    sqlite3_step(rollback_);
    sqlite3_reset(rollback_);
    return SQLITE_OK;
}

bool KeyValueStore::ReadOnly(const std::string& path) {
    // Nothing there to read: a file that appears later may be the player's real one, which the
    // changes of a fresh session must never be written over.
    if (!Exists(path)) return false;
    std::string uri = "file:" + UriPath(path);
    std::error_code ec;
    const bool logEmpty =
        !Exists(path + "-wal") || std::filesystem::file_size(path + "-wal", ec) == 0;
    // mode=ro reads the log through a `-shm` that is there; where none can be made (a read-only
    // folder after a clean exit) the file alone holds everything, and immutable reads it.
    for (const char* how : {"?mode=ro", "?immutable=1"}) {
        if (std::string_view(how) == "?immutable=1" && !logEmpty) break;
        std::string wanted = uri + how;
        int rc =
            sqlite3_open_v2(wanted.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db_, kOpenBusyMs);
            std::string readWhy;
            rc = ReadPairs(&readWhy);
        }
        CloseFile();
        if (rc == SQLITE_OK) return true;
    }
    entries_.clear();
    loaded_ = false;
    return false;
}

void KeyValueStore::MakeCompanionsWritable(const std::string& path) {
    // A `-shm` or `-wal` left read-only (the folder copied or restored that way) keeps SQLite
    // from ever writing, although the file itself is writable again; they are ours, so they get
    // their owner's write permission back.
    namespace fs = std::filesystem;
    std::error_code ec;
    if (access(path.c_str(), W_OK) != 0) return;
    for (const char* suffix : {"-shm", "-wal"}) {
        std::string companion = path + suffix;
        if (Exists(companion) && access(companion.c_str(), W_OK) != 0) {
            fs::permissions(companion, fs::perms::owner_write, fs::perm_options::add, ec);
        }
    }
}

bool KeyValueStore::Reattach() {
    std::string why;
    const bool existed = Exists(path_);
    if (OpenFile(path_, &why, true) != OpenResult::Ok) {
        lastError_ = why;
        return false;
    }
    retrying_ = false;
    // The file went away meanwhile: everything the game holds goes into the new one.
    if (!existed) {
        for (auto& entry : entries_) {
            if (!entry.second.dirty) dirty_.push_back(&entry);
            entry.second.dirty = true;
        }
    }
    return true;
}

int KeyValueStore::Prepare(std::string* why) {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&upsert_, kUpsert},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (const auto& [stmt, sql] : statements) {
        int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) return *why = ErrorText(db_, rc), rc;
    }
    return SQLITE_OK;
}

bool KeyValueStore::MoveAside(const std::string& path, std::string* movedTo) {
    namespace fs = std::filesystem;
    std::string base =
        path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string target = base;
    for (int n = 2; Exists(target) || Exists(target + "-wal"); ++n) {
        target = base + "-" + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) return false;
    // The log belongs to the bad file: left in place, it would be replayed into the fresh one.
    if (Exists(path + "-wal")) {
        fs::rename(path + "-wal", target + "-wal", ec);
        if (ec) fs::remove(path + "-wal", ec);
    }
    fs::remove(path + "-shm", ec);
    *movedTo = target;
    return !Exists(path + "-wal");
}

void KeyValueStore::CloseFile() {
    checkpointer_.reset();
    Finalize(begin_);
    Finalize(upsert_);
    Finalize(commit_);
    Finalize(rollback_);
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool KeyValueStore::Close() {
    if (retrying_ && !dirty_.empty()) commitsSinceRetry_ = kRetryCommits;
    if (!db_ && !retrying_) return true;
    bool saved = Commit();
    if (!saved) {
        std::fprintf(stderr, "Closing %s with %zu unsaved change(s); they are lost.\n",
                     path_.c_str(), dirty_.size());
    }
    for (auto* entry : dirty_) entry->second.dirty = false;
    dirty_.clear();
    failing_ = false;
    retrying_ = false;
    CloseFile();
    return saved;
}

std::vector<StoreNotice> KeyValueStore::TakeNotices() {
    std::vector<StoreNotice> taken;
    taken.swap(notices_);
    return taken;
}

const StoreValue* KeyValueStore::Find(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second.value;
}

std::optional<StoreKind> KeyValueStore::KindOf(std::string_view key) const {
    const StoreValue* value = Find(key);
    if (!value) return std::nullopt;
    return value->kind;
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void KeyValueStore::Set(std::string_view key, StoreValue value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        it = entries_.emplace(std::string(key), Entry{std::move(value), false}).first;
    } else if (it->second.value.SameAs(value)) {
        return;
    } else {
        it->second.value = std::move(value);
    }
    if ((db_ || retrying_) && !it->second.dirty) {
        it->second.dirty = true;
        dirty_.push_back(&*it);
    }
}

bool KeyValueStore::Commit() {
    if (dirty_.empty()) return true;
    if (!db_) {
        // Reopening costs a file check: about every two seconds of play, not every frame.
        if (++commitsSinceRetry_ < kRetryCommits) return false;
        commitsSinceRetry_ = 0;
        if (!Reattach()) return false;
    }
    if (!WriteDirty()) {
        ReportFailure();
        return false;
    }
    for (auto* entry : dirty_) entry->second.dirty = false;
    dirty_.clear();
    ReportRecovery();
    return true;
}

bool KeyValueStore::WriteDirty() {
    auto ok = [this](sqlite3_stmt* stmt) {
        int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) lastError_ = sqlite3_errmsg(db_);
        sqlite3_reset(stmt);
        return rc == SQLITE_DONE;
    };
    bool written = ok(begin_);
    for (size_t i = 0; written && i < dirty_.size(); ++i) {
        const auto& [key, entry] = *dirty_[i];
        const StoreValue& value = entry.value;
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(value.kind));
        switch (value.kind) {
            case StoreKind::Int:
                sqlite3_bind_int(upsert_, 3, value.intValue);
                break;
            case StoreKind::Float:
                sqlite3_bind_double(upsert_, 3, value.floatValue);
                break;
            case StoreKind::String:
                sqlite3_bind_text(upsert_, 3, value.stringValue.data(),
                                  static_cast<int>(value.stringValue.size()), SQLITE_STATIC);
                break;
        }
        written = ok(upsert_);
    }
    sqlite3_clear_bindings(upsert_);
    written = written && ok(commit_);
    if (!written && !sqlite3_get_autocommit(db_)) {
        std::string error = lastError_;
        ok(rollback_);
        lastError_ = error;
    }
    return written;
}

void KeyValueStore::ReportFailure() {
    if (failing_) return;
    failing_ = true;
    notices_.push_back(StoreNotice::NotSaving);
    std::fprintf(stderr,
                 "Saving to %s failed (%s); changes are kept and saved once writing works.\n",
                 path_.c_str(), lastError_.c_str());
}

void KeyValueStore::ReportRecovery() {
    if (!failing_) return;
    failing_ = false;
    notices_.push_back(StoreNotice::SavingAgain);
    std::fprintf(stderr, "Saving to %s works again; every kept change is saved.\n", path_.c_str());
}

}  // namespace ember
