#include "server/CommitQueue.h"

namespace scores {

void CommitQueue::Add(const StoredRun& run) {
    Waiter me;
    std::unique_lock lock(mutex_);
    pending_.push_back({&run, &me});
    committed_.wait(lock, [&] { return me.done || !writing_; });
    if (!me.done) {
        // Nobody is writing: this thread writes everything pending, its own run included.
        writing_ = true;
        std::vector<Entry> batch;
        batch.swap(pending_);
        lock.unlock();
        std::vector<const StoredRun*> runs;
        runs.reserve(batch.size());
        for (const Entry& e : batch) runs.push_back(e.run);
        std::string error;
        try {
            store_.AddRuns(runs);
        } catch (const StoreError& e) {
            error = e.what();
        }
        lock.lock();
        for (const Entry& e : batch) {
            e.waiter->done = true;
            e.waiter->error = error;
        }
        writing_ = false;
        committed_.notify_all();
    }
    if (!me.error.empty()) throw StoreError(me.error);
}

}  // namespace scores
