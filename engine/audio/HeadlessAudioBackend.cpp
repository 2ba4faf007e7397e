/*
 * Imitates a sound device by bookkeeping alone. Play stores a voice with its clip's length, and
 * Advance adds the frame's time and drops one-shots that have run out. A clip has to be made known
 * through Load or Declare first, or Play returns -1. Stop and SetVolume ignore a number whose
 * voice is gone.
 */
#include "engine/audio/HeadlessAudioBackend.h"

#include <algorithm>

namespace ember {

void HeadlessAudioBackend::Load(const std::string& name, std::shared_ptr<const PcmClip> clip) {
    // Only the length matters here; the samples are not kept.
    if (clip) Declare(name, clip->Seconds());
}

void HeadlessAudioBackend::Declare(const std::string& name, double seconds) {
    Remember(name, seconds, 0);
}

int HeadlessAudioBackend::Play(const std::string& name, float volume, bool loop) {
    if (!Has(name)) return -1;
    int id = nextVoice_++;
    voices_[id] = Voice{ClipSeconds(name), 0.0, std::clamp(volume, 0.0f, 1.0f), loop};
    // Passes on the volume as asked for, while the voice holds it clamped: 1.5 is recorded as 1.5
    // but kept as 1.
    RecordPlay(name, volume, loop);
    return id;
}

void HeadlessAudioBackend::Stop(int voice) {
    voices_.erase(voice);
}

void HeadlessAudioBackend::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

bool HeadlessAudioBackend::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && (it->second.loop || it->second.elapsed < it->second.seconds);
}

float HeadlessAudioBackend::VoiceVolume(int voice) const {
    // An unknown number is not playing, so at() is reached only for a voice that exists.
    return IsPlaying(voice) ? voices_.at(voice).volume : -1.0f;
}

void HeadlessAudioBackend::StopAll() {
    voices_.clear();
}

void HeadlessAudioBackend::Advance(float dt) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        // A negative dt counts as 0. A one-shot of 0.25 seconds stepped by 0.1 goes on the third
        // call.
        it->second.elapsed += std::max(0.0f, dt);
        if (!it->second.loop && it->second.elapsed >= it->second.seconds) {
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace ember
