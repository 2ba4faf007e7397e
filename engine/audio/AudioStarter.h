#pragma once
// Starts sound beside the first frames: the device is opened on a thread of its own (a missing
// device can take a tenth of a second to give up), then the clips are read from the cache or
// rendered, the ones named first before the rest. The game takes whatever is ready
// once a frame; until a clip is handed over, playing it is silent, never late.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/ClipRecipe.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/PcmClip.h"

struct SDL_Thread;

namespace ember {

class AudioStarter {
  public:
    enum class Device { Opening, Open, Failed };
    struct Clip {
        std::string name;
        double seconds = 0;
        // Null for a clip left on disk: one the device streams (music) and the cache holds is
        // read back when it is played rather than kept in memory.
        std::shared_ptr<const PcmClip> pcm;
        MixerAudioBackend::Fetch fetch;
    };
    using Ready = std::vector<Clip>;

    // Starts at once. Clips named in `first` are made before the others, in that order, by
    // `makers` threads side by side; beside the frames, at a lower priority than the frames.
    AudioStarter(std::vector<ClipRecipe> recipes, std::string cacheDir,
                 const std::vector<std::string>& first, unsigned makers, bool besideFrames = false);
    // Stops making clips and waits for the threads.
    ~AudioStarter();
    AudioStarter(const AudioStarter&) = delete;
    AudioStarter& operator=(const AudioStarter&) = delete;

    Device State() const { return device_.load(std::memory_order_acquire); }
    // The opened device, once State() is Open (then null).
    std::unique_ptr<MixerAudioBackend> TakeBackend();
    std::string FailReason() const;
    // The clips finished since the last call.
    Ready TakeReady();
    // Whether every clip has been made (and the device's fate is known).
    bool Finished() const;
    // Blocks until Finished (tools and tests that want everything at once).
    void Wait();

    const std::vector<ClipRecipe>& Recipes() const { return recipes_; }
    int Rendered() const { return rendered_.load(); }
    int Loaded() const { return loaded_.load(); }

  private:
    static int Opener(void* self);
    void OpenDevice();
    void MakeClips();

    std::vector<ClipRecipe> recipes_;
    std::vector<std::size_t> order_;
    std::string cacheDir_;
    unsigned makers_;
    bool besideFrames_;
    std::atomic<Device> device_{Device::Opening};
    std::atomic<std::size_t> next_{0};
    std::atomic<int> made_{0}, rendered_{0}, loaded_{0};
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::unique_ptr<MixerAudioBackend> backend_;
    std::string why_;
    Ready ready_;
    // Opens the device, then makes clips beside the other makers. An SDL thread, so what SDL
    // keeps per thread (its error text) goes with it.
    SDL_Thread* thread_ = nullptr;
};

}  // namespace ember
