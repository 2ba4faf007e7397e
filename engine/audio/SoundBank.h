#pragma once
// The sound effects of content/sounds.json: each one a few synthesizer layers, rendered once into
// a short clip.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/ClipRecipe.h"
#include "engine/audio/SynthPatch.h"

namespace ember {

class SoundBank {
  public:
    struct Sound {
        SynthPatch patch;
        float level = 0.7f;      // peak, 0 to 1
        std::string definition;  // the record as canonical JSON text, for the cache key
    };

    // Throws ContentError naming the file, the sound and the field.
    static SoundBank Load(const std::string& path);
    static SoundBank Parse(const nlohmann::json& doc, const std::string& where);

    std::vector<ClipRecipe> Recipes() const;
    PcmClip Render(const std::string& name) const;
    static PcmClip RenderSound(const Sound& s, int rate, int channels);
    static std::size_t Frames(const Sound& s, int rate);

    int sampleRate = 44100;
    int channels = 2;
    std::map<std::string, Sound> sounds;
};

}  // namespace ember
