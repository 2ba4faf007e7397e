#pragma once
// Group commit for uploads: runs that arrive while a commit is in progress wait, and the next
// commit writes all of them in one transaction. Each Add returns only once its own run is
// committed (or throws the store's error for its batch), so a 200 still means "stored", but a
// busy server pays for one commit per batch instead of one per run.
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "server/ScoreStore.h"

namespace scores {

class CommitQueue {
  public:
    explicit CommitQueue(ScoreStore& store) : store_(store) {}

    void Add(const StoredRun& run);

  private:
    struct Waiter {
        bool done = false;
        std::string error;
    };
    struct Entry {
        const StoredRun* run;
        Waiter* waiter;
    };

    ScoreStore& store_;
    std::mutex mutex_;
    std::condition_variable committed_;
    std::vector<Entry> pending_;
    bool writing_ = false;
};

}  // namespace scores
