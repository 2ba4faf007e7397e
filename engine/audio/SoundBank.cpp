/*
 * Turns a JSON document of named sounds into patches and renders each one to 16-bit PCM on demand.
 * Parse checks and stores the records; Render and the recipes both go through RenderSound, which
 * synthesizes into a float mix and then scales its peak to the sound's level. Frames sizes that
 * mix and also gives a recipe its stated length, so the two agree.
 */
#include "engine/audio/SoundBank.h"

#include <cmath>
#include <memory>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/ClipCache.h"
#include "engine/audio/SoftLimiter.h"
#include "engine/audio/Synth.h"
#include "engine/content/ContentError.h"
#include "engine/content/FieldReader.h"
#include "engine/content/LoadJson.h"

namespace ember {

SoundBank SoundBank::Load(const std::string& path) {
    return Parse(LoadJson(path), path);
}

SoundBank SoundBank::Parse(const nlohmann::json& doc, const std::string& where) {
    FieldReader file(doc, where, "");
    SoundBank bank;
    AudioFormat format = AudioFormat::Read(file, AudioFormat{});
    bank.sampleRate = format.sampleRate;
    bank.channels = format.channels;
    const auto& sounds = file.Get("sounds");
    if (!sounds.is_object()) file.Fail("sounds", "expected an object of named sounds");
    for (auto it = sounds.begin(); it != sounds.end(); ++it) {
        FieldReader r = file.Inner(it.value(), "sound '" + it.key() + "'");
        Sound s;
        s.patch = SynthPatch::Read(r);
        s.level = static_cast<float>(r.Number("level", 0.7, 0.01, 0.99));
        r.Finish();
        // The patch reader accepts 0 for both fields, meaning "follow the note". An effect has no
        // real note: it is rendered with a default one whose gate is 0, so each layer must bring
        // its own pitch and length.
        for (std::size_t i = 0; i < s.patch.layers.size(); ++i) {
            const SynthLayer& l = s.patch.layers[i];
            std::string layer = r.Record() + ", layer " + std::to_string(i + 1);
            if (l.freq <= 0) throw ContentError(r.File(), layer, "freq", "is missing");
            if (l.dur <= 0) throw ContentError(r.File(), layer, "dur", "is missing");
        }
        // Object keys are dumped in sorted order, so moving fields around or changing whitespace
        // in the file leaves this text, and the cache key made from it, the same.
        s.definition = it.value().dump();
        bank.sounds.emplace(it.key(), std::move(s));
    }
    file.Finish();
    return bank;
}

// A gate of 0 is enough because parsed layers have their own dur. A single layer with at 0.1, dur
// 0.2 and release 0.05 ends at 0.35 s: 15435 frames at 44100 Hz.
std::size_t SoundBank::Frames(const Sound& s, int rate) {
    return static_cast<std::size_t>(Synth::FramesFor(s.patch.End(0), rate));
}

PcmClip SoundBank::RenderSound(const Sound& s, int rate, int channels) {
    MixBuffer mix(rate, channels, Frames(s, rate));
    Synth::RenderNote(s.patch, SynthNote{}, mix, 0, false);
    // A level above the limiter's knee of 0.8 comes out a little lower: 0.99 becomes 0.8 + 0.2 *
    // 0.95 / 1.95, about 0.897.
    return SoftLimiter::ToPcm(mix, SoftLimiter::PeakGain(mix, s.level));
}

PcmClip SoundBank::Render(const std::string& name) const {
    return RenderSound(sounds.at(name), sampleRate, channels);
}

std::vector<ClipRecipe> SoundBank::Recipes() const {
    std::vector<ClipRecipe> out;
    for (const auto& [name, s] : sounds) {
        ClipRecipe r;
        r.name = name;
        r.key = ClipRecipe::KeyFor("sound", s.definition, sampleRate, channels);
        r.seconds = static_cast<double>(Frames(s, sampleRate)) / sampleRate;
        // The recipe keeps its own copy: it may outlive the bank.
        r.render = [sound = std::make_shared<const Sound>(s), rate = sampleRate, ch = channels] {
            return RenderSound(*sound, rate, ch);
        };
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace ember
