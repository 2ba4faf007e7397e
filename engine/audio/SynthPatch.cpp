/*
 * Reads the "layers" list of a JSON record into SynthLayer values, checking fields as it goes.
 * Read gives each element its own FieldReader, labelled with the layer's number, and ReadLayer
 * fills one layer from it through the helpers for wave, pitch, envelope and tone. The wave has to
 * be read before the tone, which refuses modulation on anything but a sine. ReadLayer finishes its
 * own reader, while the record's reader stays open for the caller.
 */
#include "engine/audio/SynthPatch.h"

#include <algorithm>

#include "engine/content/FieldReader.h"

namespace ember {

namespace {

// A missing wave means sine. An unknown name ends in Fail, which must not return, since no value
// follows it; ReadFilter relies on the same.
Wave ReadWave(FieldReader& r) {
    std::string w = r.String("wave", "sine");
    if (w == "sine") return Wave::Sine;
    if (w == "square") return Wave::Square;
    if (w == "saw") return Wave::Saw;
    if (w == "triangle") return Wave::Triangle;
    if (w == "noise") return Wave::Noise;
    r.Fail("wave", "'" + w + "' is not sine, square, saw, triangle or noise");
}

FilterType ReadFilter(FieldReader& r) {
    std::string f = r.String("filter", "none");
    if (f == "none") return FilterType::None;
    if (f == "lowpass") return FilterType::LowPass;
    if (f == "highpass") return FilterType::HighPass;
    if (f == "bandpass") return FilterType::BandPass;
    r.Fail("filter", "'" + f + "' is not none, lowpass, highpass or bandpass");
}

// An empty result means the field is absent: every caller asks for at least one number, so a list
// that is present can't come back empty. Only the count and type are checked here; limits on the
// values are up to the caller.
std::vector<float> ReadNumbers(FieldReader& r, const std::string& key, std::size_t lo,
                               std::size_t hi) {
    std::vector<float> out;
    if (!r.Has(key)) return out;
    const auto& a = r.Get(key);
    if (!a.is_array() || a.size() < lo || a.size() > hi) {
        r.Fail(key, "expected a list of " + std::to_string(lo) + " to " + std::to_string(hi) +
                        " numbers");
    }
    for (const auto& v : a) {
        if (!v.is_number()) r.Fail(key, "expected numbers");
        out.push_back(v.get<float>());
    }
    return out;
}

// "env": [attack, decay, sustain, release], in seconds except the sustain level. The shortest
// attack and release still ramp over a few samples, so no layer starts or stops with a click.
Envelope ReadEnvelope(FieldReader& r) {
    Envelope e;
    std::vector<float> v = ReadNumbers(r, "env", 4, 4);
    // Without an "env" field the Envelope's own defaults stand, and the minimum times below are
    // not applied.
    if (v.empty()) return e;
    // Tested before the minimums are applied, so a negative time is reported rather than quietly
    // raised.
    if (v[0] < 0 || v[1] < 0 || v[2] < 0 || v[2] > 1 || v[3] < 0 || v[0] > 30 || v[1] > 30 ||
        v[3] > 30) {
        r.Fail("env", "attack, decay and release are 0 to 30 s, sustain 0 to 1");
    }
    // An attack of 0 becomes 0.5 ms, about 22 samples at 44100 Hz; a release of 0 becomes 2 ms,
    // about 88.
    e.attack = std::max(v[0], 0.0005f);
    e.decay = std::max(v[1], 0.0005f);
    e.sustain = v[2];
    e.release = std::max(v[3], 0.002f);
    return e;
}

void ReadPitch(FieldReader& r, SynthLayer& l) {
    l.freq = static_cast<float>(r.Number("freq", 0, 0, 96000));
    l.semis = static_cast<float>(r.Number("semis", 0, -96, 96));
    l.detune = static_cast<float>(r.Number("detune", 0, -1200, 1200));
    l.slide = static_cast<float>(r.Number("slide", 0, -96, 96));
    l.slideTime = static_cast<float>(r.Number("slideTime", 0, 0, 30));
    // [rate, depth] with an optional delay: [5, 0.3] swings 0.3 semitones either way five times a
    // second, at full depth from the start.
    std::vector<float> vib = ReadNumbers(r, "vibrato", 2, 3);
    if (!vib.empty()) {
        l.vibratoRate = vib[0];
        l.vibratoDepth = vib[1];
        l.vibratoDelay = vib.size() > 2 ? vib[2] : 0.0f;
    }
    l.arp = ReadNumbers(r, "arp", 1, 64);
    // The lower bound matters: the synthesizer divides by arpStep to pick the step.
    l.arpStep = static_cast<float>(r.Number("arpStep", 0.05, 0.001, 10));
}

void ReadTone(FieldReader& r, SynthLayer& l) {
    l.filter = ReadFilter(r);
    // At least 10 Hz, because a filter sweep divides by the starting cutoff.
    l.cutoff = static_cast<float>(r.Number("cutoff", 20000, 10, 30000));
    l.cutoffEnd = static_cast<float>(r.Number("cutoffEnd", 0, 0, 30000));
    l.cutoffTime = static_cast<float>(r.Number("cutoffTime", 0, 0, 30));
    l.q = static_cast<float>(r.Number("q", 0.707, 0.1, 30));
    // [ratio, index] with an optional decay; without the third number the modulation depth stays
    // steady.
    std::vector<float> fm = ReadNumbers(r, "fm", 2, 3);
    if (!fm.empty()) {
        if (l.wave != Wave::Sine) r.Fail("fm", "only a sine layer can be modulated");
        l.fmRatio = fm[0];
        l.fmIndex = fm[1];
        l.fmDecay = fm.size() > 2 ? fm[2] : 0.0f;
    }
    l.drive = static_cast<float>(r.Number("drive", 0, 0, 100));
}

SynthLayer ReadLayer(FieldReader r) {
    SynthLayer l;
    l.wave = ReadWave(r);
    l.duty = static_cast<float>(r.Number("duty", 0.5, 0.02, 0.98));
    ReadPitch(r, l);
    l.at = static_cast<float>(r.Number("at", 0, 0, 30));
    // 0 is accepted here because an instrument layer takes its length from the note; sound effects
    // refuse it later, in SoundBank::Parse.
    l.dur = static_cast<float>(r.Number("dur", 0, 0, 60));
    l.env = ReadEnvelope(r);
    l.gain = static_cast<float>(r.Number("gain", 1, 0, 16));
    l.pan = static_cast<float>(r.Number("pan", 0, -1, 1));
    ReadTone(r, l);
    // The upper bound is the largest uint32_t, so the cast can't overflow.
    l.seed = static_cast<uint32_t>(r.Number("seed", 1, 0, 4294967295.0));
    r.Finish();
    return l;
}

}  // namespace

// The latest end wins, whatever the order of the list: layers ending at 0.5 s and 0.3 s give 0.5.
// No layers give 0.
double SynthPatch::End(double noteGate) const {
    double end = 0;
    for (const auto& l : layers) end = std::max(end, l.End(noteGate));
    return end;
}

SynthPatch SynthPatch::Read(FieldReader& r) {
    const auto& layers = r.Get("layers");
    if (!layers.is_array() || layers.empty()) r.Fail("layers", "expected a list of layers");
    SynthPatch p;
    for (std::size_t i = 0; i < layers.size(); ++i)
        p.layers.push_back(ReadLayer(r.Inner(layers[i], ", layer " + std::to_string(i + 1))));
    return p;
}

}  // namespace ember
