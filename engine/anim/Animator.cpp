/*
 * Looks parameters up without inserting them, so a name never set reads as 0 or false, and records
 * each cue before running its motion.
 */
#include "engine/anim/Animator.h"

namespace ember {

int Animator::GetInteger(const std::string& name) const {
    auto it = ints.find(name);
    return it == ints.end() ? 0 : it->second;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = flags.find(name);
    return it != flags.end() && it->second;
}

void Animator::Play(const std::string& cue) {
    lastCue = cue;
    ++cueCount;
    auto it = cues.find(cue);
    if (it != cues.end() && it->second) it->second(*this);
}

}  // namespace ember
