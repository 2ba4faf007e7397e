/*
 * Makes a clip's cache key by joining everything its samples depend on into one text, parted by
 * spaces, and hashing that.
 */
#include "engine/audio/ClipRecipe.h"

#include "engine/audio/ClipCache.h"
#include "engine/audio/Synth.h"

namespace ember {

uint64_t ClipRecipe::KeyFor(const std::string& kind, const std::string& definition, int sampleRate,
                            int channels) {
    return ClipCache::Key(kind + " " + std::to_string(Synth::kVersion) + " " +
                          std::to_string(sampleRate) + " " + std::to_string(channels) + " " +
                          definition);
}

}  // namespace ember
