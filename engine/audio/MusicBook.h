#pragma once
// The music of content/music.json: instruments made of synthesizer layers, and tracks written as
// note patterns for a few voices each. Looping tracks are rendered so their end runs on into their
// start without a seam; jingles play once and ring out.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/ClipRecipe.h"
#include "engine/audio/MixBuffer.h"
#include "engine/audio/NotePattern.h"
#include "engine/audio/SynthPatch.h"

namespace ember {

class MusicBook {
  public:
    struct Voice {
        std::string instrument;
        std::shared_ptr<const SynthPatch> patch;
        NotePattern pattern;
        float gain = 1;
        float gate = 0.9f;  // share of each note's length that the key is held
        int transpose = 0;  // semitones
    };
    struct Track {
        double bpm = 100;
        int meter = 4;  // quarter notes to a bar
        int bars = 0;
        bool loop = true;
        float loudness = 0.16f;  // RMS of the rendered track, full scale 1
        int64_t lengthTicks = 0;
        std::vector<Voice> voices;
        std::string definition;  // canonical JSON of the track and its instruments

        double TickSeconds() const { return 60.0 / bpm / NotePattern::kTicksPerQuarter; }
    };

    static MusicBook Load(const std::string& path);
    static MusicBook Parse(const nlohmann::json& doc, const std::string& where);

    std::vector<ClipRecipe> Recipes() const;
    PcmClip Render(const std::string& name) const;
    static PcmClip RenderTrack(const Track& track, int rate, int channels);
    // The voices summed, before the loudness gain and the limiter. passes > 1 lays a loop out that
    // many times end to end, as it would be heard repeating (no folding at the end).
    static MixBuffer Mix(const Track& track, int rate, int channels, int passes = 1);
    static std::size_t Frames(const Track& track, int rate);

    std::string file;  // where it was read, for errors found later
    int sampleRate = 22050;
    int channels = 1;
    std::map<std::string, std::shared_ptr<const SynthPatch>> instruments;
    std::map<std::string, std::shared_ptr<const Track>> tracks;
};

}  // namespace ember
