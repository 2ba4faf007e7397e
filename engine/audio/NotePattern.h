#pragma once
// One voice's notes, read from the text notation described at the top of content/music.json.
// Times are in ticks, 24 to a quarter note, so eighths, sixteenths and triplets all fit.
#include <cstdint>
#include <string>
#include <vector>

namespace ember {

class FieldReader;

struct NoteEvent {
    int64_t tick = 0;       // start
    int64_t length = 0;     // ticks until the next note may start (the key is let go earlier)
    std::vector<int> keys;  // MIDI key numbers (60 = middle C); empty for a drum hit
    float velocity = 0.8f;
};

class NotePattern {
  public:
    static constexpr int kTicksPerQuarter = 24;

    // unitTicks: what a length of 1 means; barTicks: where bar lines must fall. A fault throws
    // ContentError naming the voice's field "notes" and the character where it is.
    static NotePattern Parse(const std::string& text, int64_t unitTicks, int64_t barTicks,
                             const FieldReader& voice);
    // "1/8" -> 12 ticks. A note value that does not come out in whole ticks is a fault of the
    // voice's field "unit".
    static int64_t UnitTicks(const std::string& unit, const FieldReader& voice);
    // "C4" -> 60, "F#3" -> 54, "Bb2" -> 46; -1 when it is not a note name.
    static int KeyNumber(const std::string& name);

    std::vector<NoteEvent> events;
    int64_t length = 0;  // ticks, rests included
};

}  // namespace ember
