#pragma once
// Runs in a PostgreSQL database, reached through libpq with a postgresql:// address, for when the
// tables outgrow one machine. Same table, same queries as the SQLite file; one connection serves
// every thread in turn and is re-opened after it breaks.
#include <mutex>
#include <string>
#include <vector>

#include "server/ScoreStore.h"

struct pg_conn;
struct pg_result;

namespace scores {

class PostgresScoreStore : public ScoreStore {
  public:
    // Throws StoreError when the database cannot be reached or set up.
    explicit PostgresScoreStore(const std::string& address);
    ~PostgresScoreStore() override;
    PostgresScoreStore(const PostgresScoreStore&) = delete;
    PostgresScoreStore& operator=(const PostgresScoreStore&) = delete;

    void AddRuns(const std::vector<const StoredRun*>& runs) override;
    std::vector<ScoreRow> Top(const TableQuery& query) override;

  private:
    // Runs one statement with text parameters; throws StoreError unless it returned `expected`
    // (a libpq ExecStatusType). The caller owns the result.
    pg_result* Run(const char* sql, const std::vector<std::string>& params, int expected);

    std::mutex mutex_;
    pg_conn* conn_ = nullptr;
};

}  // namespace scores
