/*
 * Each allowed upload moves its address's spent time one interval further, and the distance from
 * now decides the next.
 */
#include "server/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace scores {

RateLimiter::RateLimiter(double perMinute, double burst)
    : intervalMs_(std::max<int64_t>(1, std::llround(60000.0 / perMinute))),
      toleranceMs_(intervalMs_ * std::max<int64_t>(1, std::llround(burst))) {}

bool RateLimiter::Allow(const std::string& address, int64_t nowMs) {
    std::lock_guard lock(mutex_);
    if (spentUntil_.size() > kForgetAbove) {
        std::erase_if(spentUntil_, [&](const auto& entry) { return entry.second <= nowMs; });
    }
    int64_t& spent = spentUntil_.try_emplace(address, nowMs).first->second;
    const int64_t next = std::max(spent, nowMs) + intervalMs_;
    // With 6 per minute and burst 3, uploads at once reach 10000, 20000 and 30000 ms; a fourth
    // would reach 40000.
    if (next - nowMs > toleranceMs_) return false;
    spent = next;
    return true;
}

}  // namespace scores
