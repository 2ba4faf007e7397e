/*
 * Passes runs from the threads that call Add to one writer thread, which stores them in batches
 * and then reports to each caller.
 */
#include "server/CommitQueue.h"

namespace scores {

CommitQueue::CommitQueue(ScoreStore& store) : store_(store), writer_([this] { Loop(); }) {}

CommitQueue::~CommitQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

void CommitQueue::Add(StoredRun run, Done done) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back({std::move(run), std::move(done)});
    }
    wake_.notify_one();
}

void CommitQueue::Loop() {
    std::vector<Entry> batch;
    std::vector<const StoredRun*> runs;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        // While runs are pending the loop goes on even when stopping, so the destructor's join
        // waits for them.
        if (pending_.empty()) return;  // stopping, nothing left
        batch.swap(pending_);
        lock.unlock();
        runs.clear();
        // The pointers refer into batch, which must stay unchanged until AddRuns returns.
        for (const Entry& e : batch) runs.push_back(&e.run);
        std::string error;
        try {
            store_.AddRuns(runs);
        } catch (const StoreError& e) {
            error = e.what();
        }
        // Called without the lock, so a callback may itself call Add.
        for (Entry& e : batch) e.done(error);
        batch.clear();
        lock.lock();
    }
}

}  // namespace scores
