#pragma once
// Group commit for uploads, on a thread of its own: runs that arrive while a commit is in
// progress wait, and the next commit writes all of them in one transaction. Each run's `done` is
// called (on that thread) only once the transaction holding it is committed, with an empty error,
// or with the store's error when the batch failed, so a 200 still means "stored" while a busy
// server pays for one commit per batch instead of one per run, and no request thread ever waits.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/ScoreStore.h"

namespace scores {

class CommitQueue {
  public:
    using Done = std::function<void(const std::string& error)>;

    explicit CommitQueue(ScoreStore& store);
    ~CommitQueue();  // commits what is pending first
    CommitQueue(const CommitQueue&) = delete;
    CommitQueue& operator=(const CommitQueue&) = delete;

    void Add(StoredRun run, Done done);

  private:
    struct Entry {
        StoredRun run;
        Done done;
    };
    void Loop();

    ScoreStore& store_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Entry> pending_;
    bool stopping_ = false;
    std::thread writer_;
};

}  // namespace scores
