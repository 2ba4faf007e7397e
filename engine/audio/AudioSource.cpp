/*
 * Drives one backend voice per source: Play remembers the voice number, and the other calls act on
 * it unless it is negative.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace ember {

void AudioSource::Play() {
    AudioBackend& b = Audio::Backend();
    if (voice_ >= 0) b.Stop(voice_);
    if (useSoundVolume) volume = Audio::SoundVolume();
    voice_ = b.Play(clip, volume, loop);
    voiceLoops_ = loop;
}

void AudioSource::Stop() {
    if (voice_ >= 0) Audio::Backend().Stop(voice_);
    voice_ = -1;
}

bool AudioSource::IsPlaying() const {
    return voice_ >= 0 && Audio::Backend().IsPlaying(voice_);
}

void AudioSource::SetVolume(float v) {
    volume = v;
    if (voice_ >= 0) Audio::Backend().SetVolume(voice_, v);
}

void AudioSource::OnDestroy() {
    // voiceLoops_ is the loop flag as it stood at the last Play, so changing loop afterwards does
    // not alter what happens here.
    if (voiceLoops_) Stop();
}

}  // namespace ember
