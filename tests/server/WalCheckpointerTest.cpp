// The score file's write-ahead log is copied back into the file itself while the server runs:
// read alone, without its log, the file holds the stored runs a moment later.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "server/SqliteScoreStore.h"
#include "tests/server/TempFolder.h"

namespace {

// Rows in the file alone: "immutable" makes SQLite ignore the log beside it. -1 when the file
// does not even hold the table yet.
int RowsInTheFileAlone(const std::string& path) {
    sqlite3* db = nullptr;
    int rows = -1;
    const std::string uri = "file:" + path + "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM runs", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            rows = sqlite3_column_int(stmt, 0);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

TEST(WalCheckpointerTest, StoredRunsReachTheFileItselfWithinSeconds) {
    TempFolder folder;
    const std::string path = folder.File("scores.db");
    scores::SqliteScoreStore store(path);
    scores::StoredRun run;
    run.name = "Alpha";
    for (int i = 0; i < 50; ++i) store.Add(run);
    int rows = -1;
    for (int i = 0; i < 50 && rows != 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        rows = RowsInTheFileAlone(path);
    }
    EXPECT_EQ(rows, 50);
}

}  // namespace
