/*
 * Plays named clips on mixer channels and tracks them by voice number. Load and LoadOnDemand fill
 * clips_; Play looks a name up there, takes a free channel and returns a voice, and the later
 * calls find the channel again through that number. A clip with a chunk is mixed by the library
 * itself, while any other is produced by StreamEffect on the mixer's thread from a Stream the
 * channel owns. That Stream is shared between threads, so Release halts a channel before it frees
 * one.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace ember {

namespace {

// Runs on the mixer's thread: fills the channel's buffer with the next stretch of the clip.
void SDLCALL StreamEffect(int, void* buffer, int bytes, void* user) {
    auto* s = static_cast<MixerAudioBackend::Stream*>(user);
    auto* out = static_cast<int16_t*>(buffer);
    const int frames = bytes / static_cast<int>(sizeof(int16_t) * MixerAudioBackend::kChannels);
    const PcmClip& c = *s->clip;
    const uint64_t n = c.Frames();
    const auto ch = static_cast<std::size_t>(c.channels);
    for (int f = 0; f < frames; ++f) {
        // The upper 32 bits of position are the source frame, the lower 32 the fraction between
        // two frames. On a loop's wrap only whole frames are subtracted, so the fraction carries
        // over and the pitch stays even across the seam.
        uint64_t i = s->position >> 32;
        if (i >= n && s->loop && n > 0) {
            s->position -= n << 32;
            i -= n;
        }
        // Once finished is set it stays set: the rest of this buffer and later ones are filled
        // with silence, and position no longer advances.
        if (i >= n || s->finished.load(std::memory_order_relaxed)) {
            s->finished.store(true, std::memory_order_relaxed);
            out[2 * f] = out[2 * f + 1] = 0;
            continue;
        }
        // The sample to interpolate towards. After the last frame a loop continues with frame 0,
        // while a one-shot repeats its last frame instead of reading past the end.
        uint64_t j = i + 1 < n ? i + 1 : (s->loop ? 0 : i);
        const int frac = static_cast<int>((s->position >> 16) & 0xffff);
        for (std::size_t k = 0; k < 2; ++k) {
            // A mono clip has ch - 1 == 0, so both output sides read the same sample.
            std::size_t src = std::min(k, ch - 1);
            int a = c.samples[i * ch + src];
            int b = c.samples[j * ch + src];
            out[2 * f + k] = static_cast<int16_t>(a + (((b - a) * frac) >> 16));
        }
        s->position += s->step;
    }
}

// Maps 0..1 onto the mixer's integer range, clamping anything outside it: with a maximum of 128,
// 0.5 becomes 64.
int ToMixerVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// Each step that fails undoes the ones before it, so a null result leaves the audio subsystem as
// it was found.
std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) *why = SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts for the device, and the streamed clips can count on
    // 44100 Hz stereo 16-bit.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, 1024, nullptr, 0) != 0) {
        if (why) *why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend());
    // A mixer channel number is also the index into channels_, so both must have the same count.
    Mix_AllocateChannels(kVoices);
    b->channels_.resize(kVoices);
    // The chunk points into silence_ without copying it, so the vector must not be resized while
    // the chunk exists.
    b->silence_.assign(2048 * kChannels, 0);
    b->silenceChunk_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(b->silence_.data()),
                                         static_cast<Uint32>(b->silence_.size() * 2));
    return b;
}

// The order matters: halting comes first so that the mixer no longer reads the streams and chunks
// freed next, and the device closes last.
MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& c : channels_) c.stream.reset();
    for (auto& [name, clip] : clips_)
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
    if (silenceChunk_) Mix_FreeChunk(silenceChunk_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::Load(const std::string& name, std::shared_ptr<const PcmClip> clip) {
    if (!clip) return;
    // emplace leaves an existing entry alone, so the old clip has to go before the new one can
    // take its name.
    Forget(name);
    Clip c;
    c.pcm = clip;
    if (clip->sampleRate == kRate && clip->channels == kChannels && !clip->samples.empty()) {
        // The mixer only reads the samples; the clip stays alive in clips_ as long as the chunk.
        auto* data = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip->samples.data()));
        c.chunk = Mix_QuickLoad_RAW(data, static_cast<Uint32>(clip->Bytes()));
    }
    clips_.emplace(name, std::move(c));
    AudioBackend::Load(name, clip);
}

// Nothing is read here. The caller supplies the length because there are no samples yet to
// measure.
void MixerAudioBackend::LoadOnDemand(const std::string& name, double seconds, Fetch fetch) {
    Forget(name);
    Clip c;
    c.fetch = std::move(fetch);
    clips_.emplace(name, std::move(c));
    Remember(name, seconds, 0);
}

void MixerAudioBackend::Forget(const std::string& name) {
    auto old = clips_.find(name);
    if (old == clips_.end()) return;
    // Nothing may still be reading the clip that is replaced.
    std::shared_ptr<const PcmClip> held =
        old->second.pcm ? old->second.pcm : old->second.inPlay.lock();
    for (std::size_t i = 0; held && i < channels_.size(); ++i)
        if (channels_[i].pcm == held.get()) Release(static_cast<int>(i));
    if (old->second.chunk) Mix_FreeChunk(old->second.chunk);
    clips_.erase(old);
}

// Returns the lowest channel that is free or whose voice has ended, cleaned up for reuse, or -1
// when all are busy. A sounding voice is never cut off to make room.
int MixerAudioBackend::FreeChannel() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].voice == 0 || !IsPlaying(channels_[i].voice)) {
            Release(static_cast<int>(i));
            return static_cast<int>(i);
        }
    }
    return -1;
}

int MixerAudioBackend::ChannelOf(int voice) const {
    // Voice 0 marks a free channel, so without this check a lookup of 0 would match one.
    if (voice <= 0) return -1;
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].voice == voice) return static_cast<int>(i);
    return -1;
}

void MixerAudioBackend::Release(int channel) {
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    // Halting takes the mixer's lock and removes the channel's effect, so once it returns the
    // stream is no longer read and may be freed.
    if (c.voice) Mix_HaltChannel(channel);
    c.stream.reset();
    c.voice = 0;
    c.pcm = nullptr;
}

// Returns a voice number above zero, or -1 when the name is unknown, the clip has no samples,
// every channel is busy or the mixer refuses.
int MixerAudioBackend::Play(const std::string& name, float volume, bool loop) {
    auto it = clips_.find(name);
    if (it == clips_.end()) return -1;
    std::shared_ptr<const PcmClip> pcm = it->second.pcm;
    if (!pcm && it->second.fetch) {
        // A second play while the first still sounds shares the samples already in memory; fetch
        // runs only when nobody holds them.
        pcm = it->second.inPlay.lock();
        if (!pcm) it->second.inPlay = pcm = it->second.fetch();
    }
    if (!pcm || pcm->samples.empty()) return -1;
    int ch = FreeChannel();
    if (ch < 0) return -1;
    Channel& c = channels_[static_cast<std::size_t>(ch)];
    Mix_Volume(ch, ToMixerVolume(volume));
    if (it->second.chunk) {
        if (Mix_PlayChannel(ch, it->second.chunk, loop ? -1 : 0) < 0) return -1;
    } else {
        c.stream = std::make_unique<Stream>();
        c.stream->clip = pcm;
        c.stream->loop = loop;
        // Source frames per output frame in 32.32 fixed point: 22050 Hz gives 2^31, half a frame.
        c.stream->step = (static_cast<uint64_t>(pcm->sampleRate) << 32) / kRate;
        // The stream is complete before it is registered, because the mixer's thread may read it
        // as soon as the channel starts.
        if (Mix_RegisterEffect(ch, StreamEffect, nullptr, c.stream.get()) == 0 ||
            Mix_PlayChannel(ch, silenceChunk_, -1) < 0) {
            Mix_UnregisterAllEffects(ch);
            c.stream.reset();
            return -1;
        }
    }
    // The voice is assigned only after a successful start, so the failures above leave the channel
    // marked free.
    c.voice = nextVoice_++;
    c.pcm = pcm.get();
    RecordPlay(name, volume, loop);
    return c.voice;
}

void MixerAudioBackend::Stop(int voice) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Release(ch);
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, ToMixerVolume(volume));
}

bool MixerAudioBackend::IsPlaying(int voice) const {
    int ch = ChannelOf(voice);
    if (ch < 0) return false;
    const Channel& c = channels_[static_cast<std::size_t>(ch)];
    // The silent chunk loops forever, so Mix_Playing would stay true after a streamed one-shot has
    // ended; the flag gives the real answer.
    if (c.stream) return !c.stream->finished.load(std::memory_order_relaxed);
    return Mix_Playing(ch) != 0;
}

void MixerAudioBackend::StopAll() {
    for (std::size_t i = 0; i < channels_.size(); ++i) Release(static_cast<int>(i));
}

void MixerAudioBackend::Advance(float) {
    // A streamed one-shot that has run out still holds its silent loop: free the channel.
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const Channel& c = channels_[i];
        if (c.stream && c.stream->finished.load(std::memory_order_relaxed))
            Release(static_cast<int>(i));
    }
}

}  // namespace ember
