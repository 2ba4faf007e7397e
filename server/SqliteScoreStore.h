#pragma once
// Runs in one SQLite file in WAL mode, created on first start. One connection serves every
// thread in turn: writes are one short transaction each and table reads are cached above it.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "server/ScoreStore.h"
#include "server/WalCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace scores {

class SqliteScoreStore : public ScoreStore {
  public:
    // Throws StoreError when the file cannot be opened or set up.
    explicit SqliteScoreStore(const std::string& path);
    ~SqliteScoreStore() override;
    SqliteScoreStore(const SqliteScoreStore&) = delete;
    SqliteScoreStore& operator=(const SqliteScoreStore&) = delete;

    void AddRuns(const std::vector<const StoredRun*>& runs) override;
    std::vector<ScoreRow> Top(const TableQuery& query) override;

  private:
    void Open(const std::string& path);
    void Close();
    sqlite3_stmt* Prepare(const char* sql);
    void Exec(const char* sql);
    [[noreturn]] void Fail(const char* what);
    // What is kept of the log file's length once it starts afresh (after a burst of uploads).
    static constexpr int64_t kLogBytesKept = 64 << 20;

    std::mutex mutex_;
    std::unique_ptr<WalCheckpointer> checkpointer_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* topAll_ = nullptr;
    sqlite3_stmt* topSince_ = nullptr;
    sqlite3_stmt* topClass_ = nullptr;
};

}  // namespace scores
