#pragma once
// Moves a store's write-ahead log into its database file off the frame. SQLite's own automatic
// checkpoint runs inside the commit that fills the log and syncs the file there, stalling that
// frame for milliseconds; this one runs on a thread of its own, through a connection of its
// own, when the committing connection reports the log has grown. A commit is whole in the log
// the moment it returns, so moving it later loses nothing when the game is killed.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace ember {

class WalCheckpointer {
  public:
    // Frames in the log worth a checkpoint (SQLite's own default).
    static constexpr int kPages = 1000;

    // Watches the connection's commits and checkpoints the file at `path`. Does nothing when a
    // second connection cannot be opened (the log then waits for the store's close).
    WalCheckpointer(sqlite3* db, const std::string& path);
    // Waits for a checkpoint under way, and lets go of the connection.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    int Checkpoints() const;

  private:
    static int OnCommit(void* self, sqlite3* db, const char* schema, int pages);
    void Run();

    sqlite3* watched_;
    sqlite3* own_ = nullptr;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool wanted_ = false;
    bool stop_ = false;
    int done_ = 0;
    std::thread thread_;
};

}  // namespace ember
