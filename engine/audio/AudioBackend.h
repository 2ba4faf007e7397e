#pragma once
// Where clips are played: the sound device, or nothing at all (headless runs, no device). Voices
// are numbered from 1 and never reused, so an old number never touches a newer sound.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/PcmClip.h"

namespace ember {

struct PlayRecord {
    std::string name;
    float volume = 0;
    bool loop = false;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // The backend keeps the clip for as long as it lives (a later Load of the name replaces it).
    virtual void Load(const std::string& name, std::shared_ptr<const PcmClip> clip);
    bool Has(const std::string& name) const { return seconds_.count(name) != 0; }
    // Length in seconds, 0 for an unknown clip.
    double ClipSeconds(const std::string& name) const;

    // A voice number, or -1 when the clip is unknown or no voice is free. Volume 0 to 1.
    virtual int Play(const std::string& name, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void StopAll() = 0;
    // Once a frame, with the frame's game time.
    virtual void Advance(float dt) = 0;

    // Every Play since the last call, in order (the console's "sounds" command).
    std::vector<PlayRecord> TakePlayedLog();
    // Bytes of rendered sound held.
    std::size_t PcmBytes() const { return pcmBytes_; }

  protected:
    void Remember(const std::string& name, double seconds, std::size_t bytes);
    void RecordPlay(const std::string& name, float volume, bool loop);

  private:
    std::unordered_map<std::string, double> seconds_;
    std::unordered_map<std::string, std::size_t> bytes_;
    std::size_t pcmBytes_ = 0;
    std::vector<PlayRecord> log_;
};

}  // namespace ember
