#pragma once
// Minimum, median and maximum of a benchmark's samples, reported as counters beside its mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

class Spread {
  public:
    void Add(double value) { samples_.push_back(value); }
    // Counters name_min, name_med and name_max, scaled (1e3 for milliseconds from seconds).
    void Report(benchmark::State& state, const std::string& name, double scale = 1e3) {
        if (samples_.empty()) return;
        std::sort(samples_.begin(), samples_.end());
        state.counters[name + "_min"] = samples_.front() * scale;
        state.counters[name + "_med"] = samples_[samples_.size() / 2] * scale;
        state.counters[name + "_max"] = samples_.back() * scale;
    }

  private:
    std::vector<double> samples_;
};
