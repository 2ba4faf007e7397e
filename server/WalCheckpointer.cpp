#include "server/WalCheckpointer.h"

#include <sqlite3.h>

#include <chrono>

#include "server/ScoreStore.h"

namespace scores {

WalCheckpointer::WalCheckpointer(const std::string& path) {
    // The connection reads the file once at the start: until it has, it does not know the file
    // is in WAL mode, and every checkpoint it is asked for does nothing (the log only grew).
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
        const std::string message = std::string("sqlite: cannot open the score file again: ") +
                                    (db_ ? sqlite3_errmsg(db_) : "out of memory");
        sqlite3_close(db_);
        throw StoreError(message);
    }
    thread_ = std::thread([this] { Loop(); });
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_close(db_);
}

void WalCheckpointer::Loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        const bool last =
            wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stopping_; });
        lock.unlock();
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (last) return;
        lock.lock();
    }
}

}  // namespace scores
