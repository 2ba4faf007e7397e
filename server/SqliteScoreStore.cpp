#include "server/SqliteScoreStore.h"

#include <sqlite3.h>

#include <string>

#include "server/ScoreQueries.h"

namespace scores {

namespace {

// Binds by the parameter's name ("$1"): SQLite numbers named parameters by first appearance, not
// by the digits in their names.
void Bind(sqlite3_stmt* stmt, const char* name, int64_t value) {
    sqlite3_bind_int64(stmt, sqlite3_bind_parameter_index(stmt, name), value);
}

void BindText(sqlite3_stmt* stmt, const char* name, const std::string& value) {
    sqlite3_bind_text(stmt, sqlite3_bind_parameter_index(stmt, name), value.data(),
                      static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

// Resets a statement however the block that used it ends.
struct ResetOnExit {
    sqlite3_stmt* stmt;
    ~ResetOnExit() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

}  // namespace

SqliteScoreStore::SqliteScoreStore(const std::string& path) {
    try {
        Open(path);
    } catch (...) {
        Close();  // a constructor that throws runs no destructor
        throw;
    }
}

void SqliteScoreStore::Open(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        Fail("cannot open the score file");
    }
    sqlite3_busy_timeout(db_, 5000);
    // WAL with NORMAL sync: a commit's pages are written to the log, into the operating system's
    // hands, before AddRuns returns, so a killed server process loses nothing it acknowledged;
    // only a crash of the machine itself (a power cut) may drop the last moments, as the log is
    // not flushed to the disk at each commit (FULL would do that, once per batch, at a cost of a
    // disk flush in every upload's wait). Checkpoints are the checkpointer's job, off the upload
    // path.
    const std::string setup =
        std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;") +
        "PRAGMA wal_autocheckpoint=0; PRAGMA journal_size_limit=" + std::to_string(kLogBytesKept) +
        ";" + "CREATE TABLE IF NOT EXISTS runs (id INTEGER PRIMARY KEY, " + sql::kRunColumns + ");";
    if (sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail("cannot set up the score file");
    }
    for (const char* index : sql::kIndexes) {
        if (sqlite3_exec(db_, index, nullptr, nullptr, nullptr) != SQLITE_OK) {
            Fail("cannot index the score file");
        }
    }
    insert_ = Prepare(sql::kInsert);
    topAll_ = Prepare(sql::kTopAll);
    topSince_ = Prepare(sql::kTopSince);
    topClass_ = Prepare(sql::kTopClass);
    checkpointer_ = std::make_unique<WalCheckpointer>(path);
}

SqliteScoreStore::~SqliteScoreStore() {
    Close();
}

void SqliteScoreStore::Close() {
    checkpointer_.reset();
    for (sqlite3_stmt* stmt : {insert_, topAll_, topSince_, topClass_}) sqlite3_finalize(stmt);
    insert_ = topAll_ = topSince_ = topClass_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
}

sqlite3_stmt* SqliteScoreStore::Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        Fail("cannot prepare a query");
    }
    return stmt;
}

void SqliteScoreStore::Fail(const char* what) {
    throw StoreError(std::string("sqlite: ") + what + ": " +
                     (db_ ? sqlite3_errmsg(db_) : "out of memory"));
}

void SqliteScoreStore::Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("cannot store runs");
}

void SqliteScoreStore::AddRuns(const std::vector<const StoredRun*>& runs) {
    std::lock_guard lock(mutex_);
    Exec("BEGIN IMMEDIATE");
    for (const StoredRun* run : runs) {
        ResetOnExit reset{insert_};
        BindText(insert_, "$1", run->name);
        Bind(insert_, "$2", run->score);
        Bind(insert_, "$3", run->time);
        Bind(insert_, "$4", run->hero);
        Bind(insert_, "$5", run->win);
        Bind(insert_, "$6", run->exp);
        Bind(insert_, "$7", run->arrivedAt);
        if (sqlite3_step(insert_) != SQLITE_DONE) {
            const std::string message =
                std::string("sqlite: cannot store a run: ") + sqlite3_errmsg(db_);
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw StoreError(message);
        }
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string message =
            std::string("sqlite: cannot commit runs: ") + sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw StoreError(message);
    }
}

std::vector<ScoreRow> SqliteScoreStore::Top(const TableQuery& query) {
    std::lock_guard lock(mutex_);
    const sql::TopStatement top = sql::TopStatementFor(query);
    sqlite3_stmt* stmt = top.which == sql::TopKind::Class   ? topClass_
                         : top.which == sql::TopKind::Since ? topSince_
                                                            : topAll_;
    ResetOnExit reset{stmt};
    for (size_t i = 0; i < top.params.size(); ++i) {
        Bind(stmt, ("$" + std::to_string(i + 1)).c_str(), top.params[i]);
    }
    std::vector<ScoreRow> rows;
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        rows.push_back({name ? name : "", sqlite3_column_int(stmt, 1), sqlite3_column_int(stmt, 2),
                        sqlite3_column_int(stmt, 3)});
    }
    if (status != SQLITE_DONE) {
        throw StoreError(std::string("sqlite: cannot read a table: ") + sqlite3_errmsg(db_));
    }
    return rows;
}

}  // namespace scores
