/*
 * Turns a JSON music document into tracks and renders those tracks to PCM. Parse reads the
 * instruments first, because each voice looks up its patch by name while the tracks are read.
 * Rendering goes through Mix, where RenderVoice adds the voices one after another to a shared
 * MixBuffer, and then through the loudness gain and limiter in RenderTrack. Recipes renders
 * nothing itself: it pairs each track's key and length with a function that renders it on demand.
 */
#include "engine/audio/MusicBook.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/ClipCache.h"
#include "engine/audio/SoftLimiter.h"
#include "engine/audio/Synth.h"
#include "engine/content/FieldReader.h"
#include "engine/content/LoadJson.h"

namespace ember {

namespace {

std::string NotesText(FieldReader& r) {
    const auto& n = r.Get("notes");
    if (n.is_string()) return n.get<std::string>();
    std::string text;
    if (!n.is_array()) r.Fail("notes", "expected a string or a list of strings");
    for (const auto& line : n) {
        if (!line.is_string()) r.Fail("notes", "expected a string or a list of strings");
        // The newline keeps the last symbol of one line from running into the next; the parser
        // skips it as space. Character positions in error messages count through the joined text.
        text += line.get<std::string>() + "\n";
    }
    return text;
}

// Reads one voice. Its instrument must already be in the book, and the patch is shared with the
// book, not copied.
MusicBook::Voice ReadVoice(FieldReader& r, const MusicBook& book, int64_t barTicks) {
    MusicBook::Voice v;
    v.instrument = r.String("instrument", "");
    auto it = book.instruments.find(v.instrument);
    if (it == book.instruments.end()) r.Fail("instrument", "no instrument '" + v.instrument + "'");
    v.patch = it->second;
    v.gain = static_cast<float>(r.Number("gain", 1, 0, 16));
    v.gate = static_cast<float>(r.Number("gate", 0.9, 0.05, 1));
    v.transpose = static_cast<int>(r.Number("transpose", 0, -48, 48));
    int64_t unit = NotePattern::UnitTicks(r.String("unit", "1/8"), r);
    v.pattern = NotePattern::Parse(NotesText(r), unit, barTicks, r);
    r.Finish();
    return v;
}

MusicBook::Track ReadTrack(FieldReader r, const nlohmann::json& j, const MusicBook& book) {
    MusicBook::Track t;
    t.bpm = r.Number("bpm", 20, 400);
    t.meter = static_cast<int>(r.Number("meter", 4, 1, 16));
    t.loop = r.Bool("loop", true);
    // A one-shot track has no bar count: lengthTicks starts at 0 and grows below to the longest
    // voice.
    t.bars = t.loop ? r.Int("bars", 1, 1000) : 0;
    t.loudness = static_cast<float>(r.Number("loudness", 0.16, 0.01, 0.5));
    // In 4/4 a bar is 4 * 24 = 96 ticks, so 8 bars make 768.
    const int64_t barTicks = int64_t{t.meter} * NotePattern::kTicksPerQuarter;
    t.lengthTicks = t.bars * barTicks;
    const auto& voices = r.Get("voices");
    if (!voices.is_array() || voices.empty()) r.Fail("voices", "expected a list of voices");
    std::string used;
    for (std::size_t i = 0; i < voices.size(); ++i) {
        FieldReader vr = r.Inner(voices[i], ", voice " + std::to_string(i + 1));
        MusicBook::Voice v = ReadVoice(vr, book, barTicks);
        // This must come before the remainder below, which would otherwise divide by zero.
        if (v.pattern.length == 0) vr.Fail("notes", "has no notes");
        // RenderVoice repeats a pattern a whole number of times to fill the loop. Over 768 ticks a
        // two-bar pattern of 192 fits four times, while a three-bar one of 288 leaves 192 over and
        // is refused.
        if (t.loop && t.lengthTicks % v.pattern.length != 0) {
            vr.Fail("notes", "lasts " + std::to_string(v.pattern.length / barTicks) + " bars and " +
                                 std::to_string(v.pattern.length % barTicks) +
                                 " ticks, which does not repeat evenly over the track's " +
                                 std::to_string(t.bars) + " bars");
        }
        if (!t.loop) t.lengthTicks = std::max(t.lengthTicks, v.pattern.length);
        used += " " + v.instrument;
        t.voices.push_back(std::move(v));
    }
    r.Finish();
    // Only the instrument names are added here; Parse appends their full text afterwards.
    t.definition = j.dump() + used;
    return t;
}

// Equal temperament with key 69 at 440 Hz: twelve keys up doubles the frequency, and key 60 gives
// about 261.63 Hz.
double KeyToHz(int key) {
    return 440.0 * std::exp2((key - 69) / 12.0);
}

// One play of a voice through the track, from frame `offset`. A loop's voice folds its last
// notes' tails onto the start (wrap), which is what they would ring into when it repeats.
void RenderVoice(const MusicBook::Track& t, std::size_t vi, MixBuffer& mix, int64_t offset,
                 bool wrap) {
    const MusicBook::Voice& v = t.voices[vi];
    const double tick = t.TickSeconds();
    const double rate = mix.sampleRate;
    const int64_t span = v.pattern.length;
    const int64_t times = t.loop ? t.lengthTicks / span : 1;
    uint32_t hit = 0;
    for (int64_t rep = 0; rep < times; ++rep) {
        for (const auto& e : v.pattern.events) {
            SynthNote note;
            note.gate = e.length * tick * v.gate;
            note.velocity = e.velocity * v.gain;
            // The seed depends only on the voice and the running count of events, so repeated hits
            // get different seeds while every render of the track gets the same ones. The notes of
            // a chord share one seed.
            note.seed = static_cast<uint32_t>(vi * 100003u) + ++hit;
            // The start is rounded from the absolute tick, so errors do not add up. At 100 bpm and
            // 22050 Hz a tick is 551.25 frames: tick 3 starts at 1654, where three rounded ticks
            // would give 1653.
            int64_t start = offset + std::llround((rep * span + e.tick) * tick * rate);
            // An event without keys is a drum hit: the patch sounds once, with the note's default
            // pitch.
            if (e.keys.empty()) Synth::RenderNote(*v.patch, note, mix, start, wrap);
            for (int key : e.keys) {
                note.pitch = KeyToHz(key + v.transpose);
                Synth::RenderNote(*v.patch, note, mix, start, wrap);
            }
        }
    }
}

}  // namespace

MusicBook MusicBook::Load(const std::string& path) {
    return Parse(LoadJson(path), path);
}

MusicBook MusicBook::Parse(const nlohmann::json& doc, const std::string& where) {
    FieldReader file(doc, where, "");
    MusicBook book;
    book.file = where;
    AudioFormat format = AudioFormat::Read(file, AudioFormat{22050, 1});
    book.sampleRate = format.sampleRate;
    book.channels = format.channels;
    const auto& instruments = file.Get("instruments");
    if (!instruments.is_object()) file.Fail("instruments", "expected an object of instruments");
    std::map<std::string, std::string> instrumentText;
    for (auto it = instruments.begin(); it != instruments.end(); ++it) {
        FieldReader r = file.Inner(it.value(), "instrument '" + it.key() + "'");
        book.instruments[it.key()] = std::make_shared<const SynthPatch>(SynthPatch::Read(r));
        r.Finish();
        instrumentText[it.key()] = it.value().dump();
    }
    const auto& tracks = file.Get("tracks");
    if (!tracks.is_object()) file.Fail("tracks", "expected an object of tracks");
    for (auto it = tracks.begin(); it != tracks.end(); ++it) {
        Track t = ReadTrack(file.Inner(it.value(), "track '" + it.key() + "'"), it.value(), book);
        // With the instruments' text included, editing an instrument changes the definition of the
        // tracks that use it, and with it the text their recipe keys are made from.
        for (const auto& v : t.voices) t.definition += " " + instrumentText[v.instrument];
        book.tracks[it.key()] = std::make_shared<const Track>(std::move(t));
    }
    file.Finish();
    return book;
}

// A loop's length comes from its bars alone, since its tails fold over. A one-shot lasts until its
// latest note has ended, so rests at the end of its pattern add nothing.
std::size_t MusicBook::Frames(const Track& t, int rate) {
    const double tick = t.TickSeconds();
    if (t.loop) return static_cast<std::size_t>(std::llround(t.lengthTicks * tick * rate));
    double end = 0;
    for (const auto& v : t.voices) {
        for (const auto& e : v.pattern.events) {
            // Must match the gate in RenderVoice; a shorter value here could end the buffer before
            // the notes have rung out.
            double gate = e.length * tick * v.gate;
            end = std::max(end, e.tick * tick + v.patch->End(gate));
        }
    }
    return static_cast<std::size_t>(Synth::FramesFor(end, rate));
}

PcmClip MusicBook::RenderTrack(const Track& t, int rate, int channels) {
    MixBuffer mix = Mix(t, rate, channels);
    // The gain is measured on the finished mix, before limiting.
    return SoftLimiter::ToPcm(mix, SoftLimiter::LoudnessGain(mix, t.loudness));
}

MixBuffer MusicBook::Mix(const Track& t, int rate, int channels, int passes) {
    if (!t.loop) passes = 1;
    const auto frames = static_cast<int64_t>(Frames(t, rate));
    MixBuffer mix(rate, channels, static_cast<std::size_t>(frames * passes));
    for (int pass = 0; pass < passes; ++pass) {
        // Only a single pass of a loop is folded. With several passes the tails ring into the next
        // pass by themselves, and MixBuffer::Add drops what runs past the last one.
        for (std::size_t vi = 0; vi < t.voices.size(); ++vi)
            RenderVoice(t, vi, mix, pass * frames, t.loop && passes == 1);
    }
    return mix;
}

// An unknown name makes at() throw std::out_of_range.
PcmClip MusicBook::Render(const std::string& name) const {
    return RenderTrack(*tracks.at(name), sampleRate, channels);
}

std::vector<ClipRecipe> MusicBook::Recipes() const {
    std::vector<ClipRecipe> out;
    for (const auto& [name, track] : tracks) {
        ClipRecipe r;
        r.name = name;
        r.key = ClipRecipe::KeyFor("music", track->definition, sampleRate, channels);
        r.seconds = static_cast<double>(Frames(*track, sampleRate)) / sampleRate;
        // The function holds its own reference to the track and copies of the format, so it can
        // still run after the book is gone.
        r.render = [track, rate = sampleRate, ch = channels] {
            return RenderTrack(*track, rate, ch);
        };
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace ember
