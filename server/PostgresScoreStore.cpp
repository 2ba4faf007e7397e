/*
 * Keeps runs in PostgreSQL over a single libpq connection. The constructor connects and creates
 * the table and indexes; after that AddRuns and Top each hold the mutex for their whole work, so
 * statements of two threads cannot mix inside one transaction. Both go through Run, which turns an
 * unexpected result into a StoreError and tries to reconnect when the connection is broken.
 */
#include "server/PostgresScoreStore.h"

#include <libpq-fe.h>

#include <charconv>
#include <cstring>
#include <memory>

#include "server/ScoreQueries.h"

namespace scores {

namespace {

struct ClearResult {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ClearResult>;

// A NULL column reads as an empty string, and from_chars leaves `value` alone on failure, so NULL,
// non-numeric or out-of-range text gives 0.
int32_t IntAt(PGresult* result, int row, int column) {
    const char* text = PQgetvalue(result, row, column);
    int32_t value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

// libpq's message without its trailing newline.
std::string ErrorOf(PGconn* conn) {
    std::string message = PQerrorMessage(conn);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) {
        message.pop_back();
    }
    return message;
}

}  // namespace

PostgresScoreStore::PostgresScoreStore(const std::string& address) {
    conn_ = PQconnectdb(address.c_str());
    // PQconnectdb hands back an object even on failure. Its message must be copied before PQfinish
    // frees it.
    if (PQstatus(conn_) != CONNECTION_OK) {
        // libpq's message names host and port, never the password.
        std::string message = "postgresql: cannot connect: " + ErrorOf(conn_);
        PQfinish(conn_);
        conn_ = nullptr;
        throw StoreError(message);
    }
    // "already exists, skipping" notices are not news on every start.
    PQsetNoticeProcessor(
        conn_, [](void*, const char*) {}, nullptr);
    // A constructor that throws gets no destructor call, so the connection has to be closed here.
    try {
        const std::string create = std::string("CREATE TABLE IF NOT EXISTS runs (") +
                                   "id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, " +
                                   sql::kRunColumns + ")";
        Result(Run(create.c_str(), {}, PGRES_COMMAND_OK));
        for (const char* index : sql::kIndexes) Result(Run(index, {}, PGRES_COMMAND_OK));
    } catch (...) {
        PQfinish(conn_);
        conn_ = nullptr;
        throw;
    }
}

PostgresScoreStore::~PostgresScoreStore() {
    PQfinish(conn_);
}

PGresult* PostgresScoreStore::Run(const char* sql, const std::vector<std::string>& params,
                                  int expected) {
    std::vector<const char*> values;
    // These pointers borrow from `params`, which outlives the call below.
    for (const std::string& p : params) values.push_back(p.c_str());
    PGresult* result = PQexecParams(conn_, sql, static_cast<int>(values.size()), nullptr,
                                    values.data(), nullptr, nullptr, 0);
    if (PQresultStatus(result) == expected) return result;
    PQclear(result);
    // Taken before PQreset, which would replace the connection's error message.
    std::string message = "postgresql: " + ErrorOf(conn_);
    // A broken connection is opened again for the next request; this one has failed either way
    // (a run is never sent twice, in case the first attempt was committed).
    if (PQstatus(conn_) == CONNECTION_BAD) PQreset(conn_);
    throw StoreError(message);
}

void PostgresScoreStore::AddRuns(const std::vector<const StoredRun*>& runs) {
    std::lock_guard lock(mutex_);
    // The runs are stored together or not at all, since one failed insert leaves the loop before
    // COMMIT. Each temporary Result clears its PGresult at the end of its statement.
    Result(Run("BEGIN", {}, PGRES_COMMAND_OK));
    try {
        for (const StoredRun* run : runs) {
            Result(Run(sql::kInsert,
                       {run->name, std::to_string(run->score), std::to_string(run->time),
                        std::to_string(run->hero), std::to_string(run->win),
                        std::to_string(run->exp), std::to_string(run->arrivedAt)},
                       PGRES_COMMAND_OK));
        }
        Result(Run("COMMIT", {}, PGRES_COMMAND_OK));
    } catch (const StoreError&) {
        // Run may already have reconnected; the new session has no open transaction, and ROLLBACK
        // there only draws a warning. Its result is ignored so that the first error is the one
        // thrown on.
        if (PQstatus(conn_) == CONNECTION_OK) PQclear(PQexec(conn_, "ROLLBACK"));
        throw;
    }
}

std::vector<ScoreRow> PostgresScoreStore::Top(const TableQuery& query) {
    std::lock_guard lock(mutex_);
    const sql::TopStatement top = sql::TopStatementFor(query);
    std::vector<std::string> params;
    for (int64_t p : top.params) params.push_back(std::to_string(p));
    Result result(Run(top.text, params, PGRES_TUPLES_OK));
    std::vector<ScoreRow> rows;
    for (int i = 0; i < PQntuples(result.get()); ++i) {
        // The column numbers follow the SELECT list shared by the Top statements: name, score,
        // run_time, hero.
        rows.push_back({PQgetvalue(result.get(), i, 0), IntAt(result.get(), i, 1),
                        IntAt(result.get(), i, 2), IntAt(result.get(), i, 3)});
    }
    return rows;
}

}  // namespace scores
