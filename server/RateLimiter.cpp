#include "server/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace scores {

RateLimiter::RateLimiter(double perMinute, double burst)
    : perMs_(perMinute / 60000.0), burst_(burst) {}

double RateLimiter::Refilled(const Bucket& bucket, int64_t nowMs) const {
    const double elapsed = static_cast<double>(std::max<int64_t>(0, nowMs - bucket.lastMs));
    return std::min(burst_, bucket.tokens + elapsed * perMs_);
}

bool RateLimiter::Allow(const std::string& address, int64_t nowMs) {
    std::lock_guard lock(mutex_);
    if (buckets_.size() > kForgetAbove) ForgetFullBuckets(nowMs);
    auto [it, fresh] = buckets_.try_emplace(address, Bucket{burst_, nowMs});
    Bucket& bucket = it->second;
    if (!fresh) bucket.tokens = Refilled(bucket, nowMs);
    bucket.lastMs = std::max(bucket.lastMs, nowMs);
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

int64_t RateLimiter::SecondsUntilNext() const {
    return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(1.0 / (perMs_ * 1000.0))));
}

void RateLimiter::ForgetFullBuckets(int64_t nowMs) {
    std::erase_if(buckets_,
                  [&](const auto& entry) { return Refilled(entry.second, nowMs) >= burst_; });
}

}  // namespace scores
