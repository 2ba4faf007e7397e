#pragma once
// Moves a SQLite file's write-ahead log back into the file, once a second, on a thread and a
// connection of its own. Left to SQLite, the commit that fills the log does it, and every upload
// behind that commit waits for the file to be written and synced. A passive checkpoint never
// blocks a writer or a reader. SQLite starts the log afresh only at a commit that finds all of
// it copied, so under uploads that never pause for a moment (thousands a second, on end) the
// log keeps growing until they do.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace scores {

class WalCheckpointer {
  public:
    // Throws StoreError when the file cannot be opened.
    explicit WalCheckpointer(const std::string& path);
    ~WalCheckpointer();  // one last checkpoint
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  private:
    void Loop();

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace scores
