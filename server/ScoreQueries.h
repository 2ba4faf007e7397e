#pragma once
#include <cstdint>
#include <vector>

#include "server/ScoreStore.h"

// The statements both stores run. Parameters are numbered ($1, $2, ...): PostgreSQL takes them so
// and SQLite binds them by position, so one text serves both and no value is ever spliced in.
namespace scores::sql {

// The table itself differs only in how the row id is made.
inline constexpr const char* kRunColumns =
    "name TEXT NOT NULL,"
    " score INTEGER NOT NULL CHECK (score BETWEEN 0 AND 1000000),"
    " run_time INTEGER NOT NULL CHECK (run_time >= 0),"
    " hero INTEGER NOT NULL CHECK (hero BETWEEN 0 AND 31),"
    " win INTEGER NOT NULL CHECK (win IN (0, 1)),"
    " exp INTEGER NOT NULL CHECK (exp >= 0),"
    " arrived_at BIGINT NOT NULL";

// Best first everywhere; an index per way of filtering keeps each table a short index walk.
inline constexpr const char* kIndexes[] = {
    "CREATE INDEX IF NOT EXISTS runs_best ON runs (score DESC, run_time, id)",
    "CREATE INDEX IF NOT EXISTS runs_arrived ON runs (arrived_at)",
    "CREATE INDEX IF NOT EXISTS runs_class_best ON runs ((hero % 8), score DESC, run_time, id)",
};

inline constexpr const char* kInsert =
    "INSERT INTO runs (name, score, run_time, hero, win, exp, arrived_at)"
    " VALUES ($1, $2, $3, $4, $5, $6, $7)";

#define EMBER_SCORES_TOP_ROWS "SELECT name, score, run_time, hero FROM runs "
#define EMBER_SCORES_BEST_FIRST " ORDER BY score DESC, run_time ASC, id ASC"

// $1 = limit
inline constexpr const char* kTopAll = EMBER_SCORES_TOP_ROWS EMBER_SCORES_BEST_FIRST " LIMIT $1";
// $1 = earliest arrival, $2 = limit
inline constexpr const char* kTopSince =
    EMBER_SCORES_TOP_ROWS "WHERE arrived_at >= $1" EMBER_SCORES_BEST_FIRST " LIMIT $2";
// $1 = earliest arrival, $2 = limit, $3 = hero class
inline constexpr const char* kTopClass = EMBER_SCORES_TOP_ROWS
    "WHERE hero % 8 = $3 AND arrived_at >= $1" EMBER_SCORES_BEST_FIRST " LIMIT $2";

#undef EMBER_SCORES_TOP_ROWS
#undef EMBER_SCORES_BEST_FIRST

// The statement that answers a table query, with its parameters in the order $1, $2, ...
// (`which` tells a store's prepared statements apart: the texts' addresses may differ between
// files).
enum class TopKind { All, Since, Class };
struct TopStatement {
    TopKind which;
    const char* text;
    std::vector<int64_t> params;
};

inline TopStatement TopStatementFor(const TableQuery& query) {
    if (query.heroClass) {
        return {TopKind::Class, kTopClass, {query.since, query.limit, *query.heroClass}};
    }
    if (query.since > 0) return {TopKind::Since, kTopSince, {query.since, query.limit}};
    return {TopKind::All, kTopAll, {query.limit}};
}

}  // namespace scores::sql
