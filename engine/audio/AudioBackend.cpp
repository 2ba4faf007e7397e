/*
 * Keeps each clip's length and size by name, a running total of the sizes, and a log of plays that
 * is emptied when taken.
 */
#include "engine/audio/AudioBackend.h"

#include <algorithm>

namespace ember {

void AudioBackend::Load(const std::string& name, std::shared_ptr<const PcmClip> clip) {
    if (clip) Remember(name, clip->Seconds(), clip->Bytes());
}

double AudioBackend::ClipSeconds(const std::string& name) const {
    auto it = seconds_.find(name);
    return it == seconds_.end() ? 0.0 : it->second;
}

std::vector<PlayRecord> AudioBackend::TakePlayedLog() {
    std::vector<PlayRecord> out;
    out.swap(log_);
    return out;
}

void AudioBackend::Remember(const std::string& name, double seconds, std::size_t bytes) {
    seconds_[name] = seconds;
    std::size_t& b = bytes_[name];
    // Swaps the clip's old share for the new: with 1000 bytes in all, reloading a 300 byte clip at
    // 500 gives 1200. A new name starts from 0.
    pcmBytes_ = pcmBytes_ - b + bytes;
    b = bytes;
}

void AudioBackend::RecordPlay(const std::string& name, float volume, bool loop) {
    // A console that never asks must not grow the log for ever.
    constexpr std::size_t kMaxLog = 4096;
    if (log_.size() >= kMaxLog) log_.erase(log_.begin(), log_.begin() + kMaxLog / 2);
    log_.push_back({name, std::clamp(volume, 0.0f, 1.0f), loop});
}

}  // namespace ember
