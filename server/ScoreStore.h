#pragma once
// Where the score server keeps its runs. Two kinds exist (a SQLite file, a PostgreSQL database)
// and they answer the same questions with the same parameterised queries.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace scores {

// One finished run as the server keeps it; `arrivedAt` is in Unix seconds (UTC).
struct StoredRun {
    std::string name;
    int32_t score = 0;
    int32_t time = 0;
    int32_t hero = 0;
    int32_t win = 0;
    int32_t exp = 0;
    int64_t arrivedAt = 0;
};

// One row of a table reply.
struct ScoreRow {
    std::string name;
    int32_t score = 0;
    int32_t time = 0;
    int32_t hero = 0;
};

// The runs one table holds: those that arrived at `since` or later, of one hero class (hero code
// % 8) or of every class; best first (score descending, then time ascending, then arrival), at
// most `limit` of them.
struct TableQuery {
    int64_t since = 0;
    std::optional<int32_t> heroClass;
    int32_t limit = 50;
};

// A store that cannot do what was asked (lost connection, full disk). The message never holds a
// password.
class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ScoreStore {
  public:
    virtual ~ScoreStore() = default;
    // Stores the runs in one transaction and returns once it is committed: a run added survives
    // the server being killed after it. All or none are stored.
    virtual void AddRuns(const std::vector<const StoredRun*>& runs) = 0;
    void Add(const StoredRun& run) { AddRuns({&run}); }
    virtual std::vector<ScoreRow> Top(const TableQuery& query) = 0;
};

}  // namespace scores
