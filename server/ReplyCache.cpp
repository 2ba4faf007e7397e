#include "server/ReplyCache.h"

namespace scores {

ReplyCache::ReplyCache(size_t slots) : slots_(slots) {}

std::shared_ptr<const HttpReply> ReplyCache::Find(size_t slot, int64_t windowStart) const {
    const Slot& s = slots_.at(slot);
    std::lock_guard lock(s.mutex);
    if (!s.reply || s.generation != Generation() || s.windowStart != windowStart) return nullptr;
    return s.reply;
}

void ReplyCache::Keep(size_t slot, int64_t windowStart, uint64_t generation,
                      std::shared_ptr<const HttpReply> reply) {
    Slot& s = slots_.at(slot);
    std::lock_guard lock(s.mutex);
    // A slower request must not put back an older reply over a newer one.
    if (s.reply && s.generation > generation) return;
    s.generation = generation;
    s.windowStart = windowStart;
    s.reply = std::move(reply);
}

}  // namespace scores
