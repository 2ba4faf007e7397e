#pragma once
// Uploads allowed per address: `burst` at once, then one each 60 / `perMinute` seconds. Kept as
// the time each address's allowance is spent up to (a "theoretical arrival time", in whole
// milliseconds, so the count never drifts). Addresses whose allowance has filled up again are
// forgotten once many are known, so the table stays small under a flood of addresses.
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace scores {

class RateLimiter {
  public:
    RateLimiter(double perMinute, double burst);

    // `nowMs` in milliseconds of any count that does not go back. True when the upload may go
    // ahead; a refused upload spends nothing.
    bool Allow(const std::string& address, int64_t nowMs);
    // Seconds until a refused address may upload again at most, for a Retry-After header.
    int64_t RetryAfterSeconds() const { return (intervalMs_ + 999) / 1000; }

  private:
    static constexpr size_t kForgetAbove = 10000;

    int64_t intervalMs_;
    int64_t toleranceMs_;
    std::mutex mutex_;
    std::unordered_map<std::string, int64_t> spentUntil_;
};

}  // namespace scores
