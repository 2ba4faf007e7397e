#pragma once
// No device: plays nothing, but keeps every voice for as long as its clip would sound, counted in
// the game time handed to Advance, so the game's "is it still playing" checks behave as they
// would with sound.
#include <map>

#include "engine/audio/AudioBackend.h"

namespace ember {

class HeadlessAudioBackend : public AudioBackend {
  public:
    void Load(const std::string& name, std::shared_ptr<const PcmClip> clip) override;
    // A clip known by its length alone: nothing is rendered for a silent run.
    void Declare(const std::string& name, double seconds);

    int Play(const std::string& name, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void StopAll() override;
    void Advance(float dt) override;

    // The voice's current volume, -1 when it is not playing.
    float VoiceVolume(int voice) const;

  private:
    struct Voice {
        double seconds = 0;
        double elapsed = 0;
        float volume = 0;
        bool loop = false;
    };
    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
};

}  // namespace ember
