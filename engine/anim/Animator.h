#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ember {

// Parameters and cues of an animated figure. A cue ("GoLeft") runs the motion registered for
// it, usually a few tweens on the figure.
class Animator : public Behaviour {
  public:
    EMBER_FIELDS(Animator, lastCue, cueCount)
    std::string lastCue;
    int cueCount = 0;
    std::map<std::string, int> ints;
    std::map<std::string, bool> flags;
    std::map<std::string, std::function<void(Animator&)>> cues;

    void SetInteger(const std::string& name, int v) { ints[name] = v; }
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool v) { flags[name] = v; }
    bool GetBool(const std::string& name) const;
    void Play(const std::string& cue);
};

}  // namespace ember
