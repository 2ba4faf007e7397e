/*
 * Feeds small broken sound and music records to the parsers and checks what the resulting errors
 * say. Two helpers turn a parse into a string, either the ContentError's message or "accepted", so
 * the cases fit in one table of text pairs. The loop then looks for the expected piece inside each
 * message.
 */
#include <gtest/gtest.h>

#include "engine/audio/MusicBook.h"
#include "engine/audio/SoundBank.h"
#include "engine/content/ContentError.h"

using namespace ember;

namespace {

// Malformed JSON throws nlohmann's own exception, which is not caught here, so a typing slip in a
// case fails the test instead of passing for a content error.
std::string SoundError(const char* sounds) {
    try {
        SoundBank::Parse(nlohmann::json::parse(sounds), "sounds.json");
    } catch (const ContentError& e) {
        return e.what();
    }
    // Matches none of the expected texts, so a record that gets through fails its case.
    return "accepted";
}

// Wraps the tracks in a book whose one instrument is 'pluck', so a case can break a single field
// of a track, or ask for a 'harp' that is not there.
std::string MusicError(const char* tracks) {
    std::string doc = R"({"instruments": {"pluck": {"layers": [{"wave": "triangle"}]}},
                          "tracks": )" +
                      std::string(tracks) + "}";
    try {
        MusicBook::Parse(nlohmann::json::parse(doc), "music.json");
    } catch (const ContentError& e) {
        return e.what();
    }
    return "accepted";
}

}  // namespace

// A bad content file stops start-up with one line that says where to look.
TEST(BadAudioContent, NamesTheFileTheRecordAndTheField) {
    // The errors are collected while the table is built, before the loop starts. With eighths of
    // 12 ticks, C4:3 lasts 36, short of a 96 tick bar, while C4:8 fills one exactly. In "C4 | D4"
    // the bar line is character 4, counting from 1.
    struct Case {
        std::string error;
        const char* expected;
    } cases[] = {
        {SoundError(R"({"sounds": {"hit": {"layers": [{"wave": "sqare", "freq": 1, "dur": 1}]}}})"),
         "sounds.json: sound 'hit', layer 1: field 'wave': 'sqare' is not"},
        {SoundError(R"({"sounds": {"hit": {"layers": [{"freq": 440, "dur": 0.1, "gian": 1}]}}})"),
         "sounds.json: sound 'hit', layer 1: field 'gian': is not a known field"},
        {SoundError(R"({"sounds": {"hit": {"layers": [{"freq": 440}]}}})"),
         "sounds.json: sound 'hit', layer 1: field 'dur': is missing"},
        {SoundError(
             R"({"sounds": {"hit": {"layers": [{"freq": 440, "dur": 0.1, "env": [1, 2]}]}}})"),
         "sound 'hit', layer 1: field 'env': expected a list of 4 to 4 numbers"},
        {SoundError(R"({"sounds": {"hit": {"level": 3, "layers": [{"freq": 4, "dur": 1}]}}})"),
         "sounds.json: sound 'hit': field 'level': 3 is outside 0.01 to 0.99"},
        {SoundError(
             R"({"sounds": {"hit": {"layers": [{"wave": "saw", "freq": 9, "dur": 1, "fm": [1, 2]}]}}})"),
         "field 'fm': only a sine layer can be modulated"},
        {SoundError(R"({"noises": {}})"), "sounds.json: field 'sounds': is missing"},
        {MusicError(
             R"({"menu": {"bpm": 90, "bars": 2, "voices": [{"instrument": "harp", "notes": "C4"}]}})"),
         "music.json: track 'menu', voice 1: field 'instrument': no instrument 'harp'"},
        {MusicError(
             R"({"menu": {"bpm": 90, "bars": 2, "voices": [{"instrument": "pluck", "notes": "C4:3"}]}})"),
         "track 'menu', voice 1: field 'notes': lasts 0 bars and 36 ticks, which does not repeat"},
        {MusicError(
             R"({"menu": {"bpm": 90, "bars": 1, "voices": [{"instrument": "pluck", "notes": "C4 | D4"}]}})"),
         "track 'menu', voice 1: field 'notes': bar line in the middle of a bar at character 4"},
        {MusicError(
             R"({"menu": {"bars": 1, "voices": [{"instrument": "pluck", "notes": "C4:8"}]}})"),
         "music.json: track 'menu': field 'bpm': is missing"},
        {MusicError(
             R"({"menu": {"bpm": 90, "voices": [{"instrument": "pluck", "notes": "C4:8"}]}})"),
         "music.json: track 'menu': field 'bars': is missing"},
        {MusicError(
             R"({"win": {"bpm": 90, "loop": false, "voices": [{"instrument": "pluck", "unit": "1/5", "notes": "C4"}]}})"),
         "track 'win', voice 1: field 'unit': '1/5' is not a note value"},
    };
    for (const auto& c : cases) EXPECT_NE(c.error.find(c.expected), std::string::npos) << c.error;
}
