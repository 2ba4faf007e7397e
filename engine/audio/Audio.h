#pragma once
// The game's one audio service: owns the backend, makes every clip (from the cache when it can)
// and tells the game how loud sounds should be.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace ember {

class MusicBook;
class SoundBank;

class Audio {
  public:
    struct Stats {
        int clips = 0;
        int rendered = 0;  // made by the synthesizer at this start
        int loaded = 0;    // read from the cache
        std::size_t pcmBytes = 0;
        double initSeconds = 0;
        bool device = false;  // false: silent, clips known by their length only
    };

    // Reads contentDir/sounds.json and contentDir/music.json. Headless, or when no sound device
    // opens (said in one line on stderr), the game runs silent: clips are known by their length
    // and nothing is rendered. cacheDir keeps rendered clips between launches ("" for none).
    // A bad content file throws ContentError with one line naming file, record and field.
    // Returns whether sound reaches a device.
    static bool Init(bool headless, const std::string& contentDir, const std::string& cacheDir);
    // The same from content already read.
    static bool Init(bool headless, const SoundBank& sounds, const MusicBook& music,
                     const std::string& cacheDir);
    // The same without waiting: the device opens and the clips are made beside the first frames
    // (those named in `first` before the rest), each handed over at the end of the frame it is
    // ready in. Until then the game is silent: a sound asked for earlier is not played late.
    static void Start(bool headless, const SoundBank& sounds, const MusicBook& music,
                      const std::string& cacheDir, const std::vector<std::string>& first = {});
    // Whether the device and every clip are settled (true at once when headless).
    static bool Settled();
    // Tests and tools: a backend of one's own, its clips loaded by the caller.
    static void Init(std::unique_ptr<AudioBackend> backend);
    static void Shutdown();
    static bool IsInitialised();

    // Before Init (or after Shutdown) a backend that knows no clips: plays fail quietly.
    static AudioBackend& Backend();
    // Once a frame: takes what has become ready, then steps the backend.
    static void Advance(float dt);
    static std::vector<PlayRecord> TakePlayedLog();
    static bool Has(const std::string& name);
    static double ClipSeconds(const std::string& name);
    static const Stats& LastInit();

    // The volume every sound effect plays at, read just before it plays: the game points this at
    // its "soundVolume" setting. Unset, sounds play at 0.8.
    static std::function<float()> soundVolumeProvider;
    static float SoundVolume();
    static constexpr float kDefaultSoundVolume = 0.8f;

  private:
    static void StartWith(bool headless, const SoundBank& sounds, const MusicBook& music,
                          const std::string& cacheDir, const std::vector<std::string>& first,
                          unsigned makers, bool besideFrames);
};

}  // namespace ember
