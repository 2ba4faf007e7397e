#pragma once
// The replies the tables last gave, one slot per table. A slot is good while no run has been
// stored since it was made and its window has not moved (the day's at UTC midnight, the week's
// every hour), so a table GET costs a lookup, and its bytes are sent as they are.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/HttpReply.h"

namespace scores {

class ReplyCache {
  public:
    explicit ReplyCache(size_t slots);

    // Read before asking the store, and handed to Keep with what the store said: a run stored
    // meanwhile makes that reply stale at once.
    uint64_t Generation() const { return generation_.load(std::memory_order_acquire); }
    // Null when the slot holds nothing good. The lock is held only to copy the pointer.
    std::shared_ptr<const HttpReply> Find(size_t slot, int64_t windowStart) const;
    void Keep(size_t slot, int64_t windowStart, uint64_t generation,
              std::shared_ptr<const HttpReply> reply);
    // A run was stored: every reply is stale.
    void DropAll() { generation_.fetch_add(1, std::memory_order_acq_rel); }

  private:
    struct Slot {
        mutable std::mutex mutex;
        uint64_t generation = 0;
        int64_t windowStart = 0;
        std::shared_ptr<const HttpReply> reply;
    };
    std::atomic<uint64_t> generation_{0};
    std::vector<Slot> slots_;
};

}  // namespace scores
