#pragma once
// SQLite's own full check of a store file, read with a connection of its own: "ok" when sound.
#include <sqlite3.h>

#include <string>

inline std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
        verdict = sqlite3_step(stmt) == SQLITE_ROW
                      ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                      : sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return verdict;
}
