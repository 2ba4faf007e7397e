/*
 * Turns commits on a watched connection into log checkpoints on a worker thread. The commit hook
 * just sets a flag under the mutex and signals; the worker clears the flag and copies the log with
 * the mutex released, so the hook does not wait for the copying. The watched connection must still
 * be open at destruction, which unhooks it first.
 */
#include "engine/store/WalCheckpointer.h"

#include <sqlite3.h>

namespace ember {

WalCheckpointer::WalCheckpointer(sqlite3* db, const std::string& path) : watched_(db) {
    if (sqlite3_open_v2(path.c_str(), &own_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK ||
        sqlite3_exec(own_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // SQLite can return a handle even from a failed open, so it is closed here as well.
        sqlite3_close(own_);
        own_ = nullptr;
    }
    // Replaces SQLite's automatic checkpoint, which would otherwise run inside the commit.
    sqlite3_wal_hook(watched_, own_ ? &WalCheckpointer::OnCommit : nullptr, this);
    if (own_) thread_ = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() {
    sqlite3_wal_hook(watched_, nullptr, nullptr);
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
    if (own_) sqlite3_close(own_);
}

int WalCheckpointer::Checkpoints() const {
    std::lock_guard lock(mutex_);
    return done_;
}

int WalCheckpointer::OnCommit(void* self, sqlite3*, const char*, int pages) {
    auto* c = static_cast<WalCheckpointer*>(self);
    if (pages >= kPages) {
        {
            std::lock_guard lock(c->mutex_);
            c->wanted_ = true;
        }
        c->wake_.notify_one();
    }
    return SQLITE_OK;
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return wanted_ || stop_; });
        if (stop_) return;
        // Cleared before unlocking: a commit that asks during the copy sets it again and gets
        // another pass.
        wanted_ = false;
        lock.unlock();
        // Passive: copies what no reader still needs and never waits on the game's connection.
        sqlite3_wal_checkpoint_v2(own_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
        ++done_;
    }
}

}  // namespace ember
