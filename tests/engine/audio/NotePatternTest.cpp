/*
 * Checks the text notation for notes: what it parses to, what it refuses, and how note values and
 * key names become numbers. Show flattens a parsed pattern to a short string, so a whole pattern
 * is compared at once. Times are in ticks, 96 to a whole note.
 */
#include <gtest/gtest.h>

#include "engine/audio/NotePattern.h"
#include "engine/content/ContentError.h"
#include "engine/content/FieldReader.h"

using namespace ember;

namespace {

constexpr int64_t kEighth = 12, kBar = 96;

// The voice record the notes belong to, which errors name.
const nlohmann::json kVoiceObject = nlohmann::json::object();
// Must come after kVoiceObject: it is built from it, and globals in one file are set up in order.
const FieldReader kVoice(kVoiceObject, "music.json", "track 'x', voice 2");

// "tick:length:key,key:velocity" for each event, to compare patterns at a glance.
std::string Show(const NotePattern& p) {
    std::string s;
    for (const auto& e : p.events) {
        s += std::to_string(e.tick) + ":" + std::to_string(e.length) + ":";
        for (std::size_t i = 0; i < e.keys.size(); ++i) {
            if (i) s += ',';
            s += std::to_string(e.keys[i]);
        }
        // Velocities from 0.6 to 0.9 get no mark.
        s += e.velocity > 0.9f ? "!" : e.velocity < 0.6f ? "?" : "";
        s += " ";
    }
    return s + "| " + std::to_string(p.length);
}

}  // namespace

// The second case in ticks: C4 is 12, the ties add 12 and 24 to make 48, and the rest of 1.5 units
// takes 18, so the hit lands on 66 and the pattern ends at 78. A hit has no key, hence nothing
// after its length.
TEST(NotePattern, ReadsNotesRestsTiesChordsHitsAndGroups) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"C4 D4:2 . E4", "0:12:60 12:24:62 48:12:64 | 60"},
        {"C4 - -:2 r:1.5 x!", "0:48:60 66:12:! | 78"},
        {"[A3 C#4 E4]:4? Bb2", "0:48:57,61,64? 48:12:46 | 60"},
        {"(C4 x)*4 |", "0:12:60 12:12: 24:12:60 36:12: 48:12:60 60:12: 72:12:60 84:12: | 96"},
        {"((C4)*2 D4)*2", "0:12:60 12:12:60 24:12:62 36:12:60 48:12:60 60:12:62 | 72"},
        {"r:8 | C-1 G9", "96:12:0 108:12:127 | 120"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Show(NotePattern::Parse(c.text, kEighth, kBar, kVoice)), c.expected) << c.text;
}

TEST(NotePattern, RefusesWhatIsNotMusicWithItsPlace) {
    // Some fail on timing: 0.3 of an eighth is 3.6 ticks, not a whole number, and C4:3 puts the
    // bar line at tick 36 of 96. C10 would be key 132, past G9 at 127.
    const char* bad[] = {"C4 H4",     "C4 (D4", "C4 )", "[C4 E4", "C4:0", "C4:0.3",
                         "C4:3 | D4", "(C4)*0", "[]",   "C10",    "C4 ~"};
    for (const char* text : bad) {
        try {
            NotePattern::Parse(text, kEighth, kBar, kVoice);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("track 'x', voice 2: field 'notes'"),
                      std::string::npos);
            EXPECT_NE(std::string(e.what()).find("at character"), std::string::npos) << e.what();
        }
    }
}

TEST(NotePattern, NoteValuesAndKeyNames) {
    EXPECT_EQ(NotePattern::UnitTicks("1/4", kVoice), 24);
    EXPECT_EQ(NotePattern::UnitTicks("1/16", kVoice), 6);
    EXPECT_EQ(NotePattern::UnitTicks("1/12", kVoice), 8);
    EXPECT_EQ(NotePattern::UnitTicks("3/8", kVoice), 36);
    // A seventh of 96 ticks is not a whole number.
    EXPECT_THROW(NotePattern::UnitTicks("1/7", kVoice), ContentError);
    EXPECT_THROW(NotePattern::UnitTicks("eighth", kVoice), ContentError);
    EXPECT_EQ(NotePattern::KeyNumber("A4"), 69);
    EXPECT_EQ(NotePattern::KeyNumber("C4"), 60);
    EXPECT_EQ(NotePattern::KeyNumber("F#3"), 54);
    EXPECT_EQ(NotePattern::KeyNumber("Bb2"), 46);
    // The octave number goes with the letter, so the flat steps down from C4 at 60 into the octave
    // below.
    EXPECT_EQ(NotePattern::KeyNumber("Cb4"), 59);
    EXPECT_EQ(NotePattern::KeyNumber("H4"), -1);
    EXPECT_EQ(NotePattern::KeyNumber("C"), -1);
}
