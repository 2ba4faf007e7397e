#pragma once
// A sound that sits on a screen object: the game's "clickAudio", "walkAudio" and the music
// manager's tracks. A sound effect takes the player's sound volume at the moment it plays; music
// clears useSoundVolume and sets its own volume every frame.
#include <string>

#include "engine/scene/Behaviour.h"

namespace ember {

class AudioSource : public Behaviour {
  public:
    EMBER_FIELDS(AudioSource, clip, volume, loop, useSoundVolume)

    AudioSource() = default;
    explicit AudioSource(std::string clipName, bool looping = false)
        : clip(std::move(clipName)), loop(looping) {}
    // A copy (a template's instance) is a new source: it does not own the original's voice.
    AudioSource(const AudioSource& o)
        : Behaviour(o),
          clip(o.clip),
          volume(o.volume),
          loop(o.loop),
          useSoundVolume(o.useSoundVolume) {}
    AudioSource& operator=(const AudioSource& o) {
        Behaviour::operator=(o);
        clip = o.clip;
        volume = o.volume;
        loop = o.loop;
        useSoundVolume = o.useSoundVolume;
        return *this;
    }
    ~AudioSource() override = default;

    std::string clip;
    float volume = 1;
    bool loop = false;
    bool useSoundVolume = true;

    // Starts the clip from its beginning (a voice still sounding from this source is cut).
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Sets the volume of the voice that is playing, at once, and of every later play.
    void SetVolume(float v);
    // The backend's voice of the last play, -1 before any.
    int Voice() const { return voice_; }

    // A looping sound ends with its object; a one-shot plays to its end (a click that changes
    // the scene is still heard).
    void OnDestroy() override;

  private:
    int voice_ = -1;
    bool voiceLoops_ = false;
};

}  // namespace ember
