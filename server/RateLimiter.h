#pragma once
// Uploads allowed per address: a bucket of `burst` tokens per address that refills at `perMinute`
// tokens a minute; an upload takes one token or is refused. Addresses whose bucket has filled up
// again are forgotten once many are known, so the table stays small under a flood of addresses.
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace scores {

class RateLimiter {
  public:
    RateLimiter(double perMinute, double burst);

    // `nowMs` in milliseconds of any steady count. True when the upload may go ahead.
    bool Allow(const std::string& address, int64_t nowMs);
    // Seconds until the address has a token again (at least 1), for a Retry-After header.
    int64_t SecondsUntilNext() const;

  private:
    struct Bucket {
        double tokens = 0;
        int64_t lastMs = 0;
    };
    double Refilled(const Bucket& bucket, int64_t nowMs) const;
    void ForgetFullBuckets(int64_t nowMs);

    static constexpr size_t kForgetAbove = 10000;

    double perMs_;
    double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace scores
