#pragma once
// The sound device through SDL2_mixer. Every clip is a chunk on a channel of its own, so the
// seven music tracks play side by side, each at its own volume, among the effects.
//
// Clips already in the device's format (44100 Hz stereo) are handed to the mixer as they are.
// Clips stored smaller (the music, 22050 Hz mono: a quarter of the memory) are streamed: their
// channel plays a short silent loop whose samples a channel effect replaces with the clip,
// resampled on the fly.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace ember {

class MixerAudioBackend : public AudioBackend {
  public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kVoices = 40;

    // Opens the default device; nullptr, with the reason in *why, when there is none.
    static std::unique_ptr<MixerAudioBackend> Open(std::string* why);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    void Load(const std::string& name, std::shared_ptr<const PcmClip> clip) override;
    // A clip kept on disk (a music track): read back when it is played, streamed, and let go once
    // nothing plays it, so only the tracks in play take memory.
    using Fetch = std::function<std::shared_ptr<const PcmClip>()>;
    void LoadOnDemand(const std::string& name, double seconds, Fetch fetch);
    int Play(const std::string& name, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void StopAll() override;
    void Advance(float dt) override;

    // Read and written by the mixer's thread inside the channel effect.
    struct Stream {
        std::shared_ptr<const PcmClip> clip;
        uint64_t position = 0;  // source frames, 32.32 fixed point
        uint64_t step = 0;
        bool loop = false;
        std::atomic<bool> finished{false};
    };

  private:
    MixerAudioBackend() = default;
    struct Clip {
        std::shared_ptr<const PcmClip> pcm;  // null: on disk
        Mix_Chunk* chunk = nullptr;          // null: streamed
        Fetch fetch;
        std::weak_ptr<const PcmClip> inPlay;  // an on-disk clip while a voice plays it
    };
    struct Channel {
        int voice = 0;  // 0: free
        const PcmClip* pcm = nullptr;
        std::unique_ptr<Stream> stream;
    };
    void Forget(const std::string& name);
    int FreeChannel();
    int ChannelOf(int voice) const;
    void Release(int channel);

    std::unordered_map<std::string, Clip> clips_;
    std::vector<Channel> channels_;
    std::vector<int16_t> silence_;
    Mix_Chunk* silenceChunk_ = nullptr;
    int nextVoice_ = 1;
};

}  // namespace ember
