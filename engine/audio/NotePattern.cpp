/*
 * Parses the note notation by recursive descent into events on a tick axis. Sequence walks the
 * items, Item picks the action by the next symbol, and Group calls Sequence again for its contents
 * before copying the events it produced. They share a read position, a running time and the
 * growing event list, and a fault ends the parse by throwing through Fail. UnitTicks and KeyNumber
 * need no parser state.
 */
#include "engine/audio/NotePattern.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/content/FieldReader.h"

namespace ember {

namespace {

constexpr float kPlain = 0.8f, kAccent = 1.0f, kGhost = 0.5f;

// Good for one Run, which moves the result out. It keeps references to the text and the reader, so
// both must outlive it.
class Parser {
  public:
    Parser(const std::string& text, int64_t unit, int64_t bar, const FieldReader& voice)
        : s_(text), unit_(unit), bar_(bar), voice_(voice) {}

    NotePattern Run() {
        Sequence(0);
        if (pos_ < s_.size()) Fail("unexpected ')'");
        out_.length = tick_;
        return std::move(out_);
    }

  private:
    [[noreturn]] void Fail(const std::string& why) const {
        voice_.Fail("notes", why + " at character " + std::to_string(pos_ + 1));
    }
    bool AtEnd() const { return pos_ >= s_.size(); }
    // The null character at the end of the text matches no symbol or digit, so the scanning loops
    // stop there without a bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : s_[pos_]; }
    void SkipSpace() {
        while (!AtEnd() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }

    void Sequence(int depth) {
        for (SkipSpace(); !AtEnd(); SkipSpace()) {
            char c = Peek();
            if (c == ')') {
                if (depth == 0) Fail("')' without '('");
                // The ')' is left unread for Group to step over.
                return;
            }
            Item(c, depth);
        }
        if (depth > 0) Fail("'(' is never closed");
    }

    void Item(char c, int depth) {
        if (c == '|') {
            // Time counts from the start of the pattern. The contents of a repeated group are
            // parsed once, so bar lines inside it are checked on the first pass only.
            if (tick_ % bar_ != 0) Fail("bar line in the middle of a bar");
            ++pos_;
        } else if (c == '(') {
            Group(depth);
        } else if (c == '[') {
            ++pos_;
            std::vector<int> keys;
            for (SkipSpace(); Peek() != ']'; SkipSpace()) {
                if (AtEnd()) Fail("'[' is never closed");
                keys.push_back(Key());
            }
            ++pos_;
            if (keys.empty()) Fail("empty chord");
            Sound(std::move(keys));
        } else if (c >= 'A' && c <= 'G') {
            Sound({Key()});
        } else if (c == 'x') {
            ++pos_;
            Sound({});
        } else if (c == '.' || c == 'r') {
            ++pos_;
            tick_ += Length();
            // After a rest, a following '-' only lengthens the silence instead of reviving the
            // note before it.
            tieable_ = false;
        } else if (c == '-') {
            ++pos_;
            int64_t len = Length();
            // With a unit of 12 ticks, "C4:2 -" becomes one event of 24 + 12 = 36 ticks.
            if (tieable_) out_.events.back().length += len;
            tick_ += len;
        } else {
            Fail(std::string("unknown symbol '") + c + "'");
        }
    }

    // With a unit of 12, "(C4 D4)*3" spans 24 ticks: the first pass is parsed, copies follow 24
    // and 48 ticks later, and time moves on to 72. Groups may nest, as the inner copies are
    // already in the list when the outer group repeats.
    void Group(int depth) {
        ++pos_;
        std::size_t firstEvent = out_.events.size();
        int64_t start = tick_;
        Sequence(depth + 1);
        ++pos_;  // ')'
        int64_t times = 1;
        if (Peek() == '*') {
            ++pos_;
            times = Count();
        }
        int64_t span = tick_ - start;
        // Fixed before the loop, because the list grows while the copies are added.
        std::size_t lastEvent = out_.events.size();
        for (int64_t r = 1; r < times; ++r) {
            for (std::size_t i = firstEvent; i < lastEvent; ++i) {
                // A copy, not a reference: push_back may move the list's storage.
                NoteEvent e = out_.events[i];
                e.tick += r * span;
                out_.events.push_back(std::move(e));
            }
        }
        tick_ = start + span * times;
    }

    int Key() {
        std::size_t begin = pos_;
        ++pos_;
        while (Peek() == '#' || Peek() == 'b') ++pos_;
        // A '-' right after the letter and accidentals is the octave's sign, as in C-1; after the
        // digits it is left for Item to read as a tie.
        if (Peek() == '-') ++pos_;
        while (std::isdigit(static_cast<unsigned char>(Peek()))) ++pos_;
        int key = NotePattern::KeyNumber(s_.substr(begin, pos_ - begin));
        if (key < 0) {
            // Goes back to the start of the name so that the message points at the note, not past
            // it.
            pos_ = begin;
            Fail("'" + s_.substr(begin, 4) + "...' is not a note like C4, F#3 or Bb2");
        }
        return key;
    }

    int64_t Count() {
        std::size_t begin = pos_;
        while (std::isdigit(static_cast<unsigned char>(Peek()))) ++pos_;
        if (begin == pos_) Fail("expected a repeat count after '*'");
        int64_t n = std::atoll(s_.substr(begin, pos_ - begin).c_str());
        if (n < 1 || n > 1000) Fail("repeat count out of range");
        return n;
    }

    // ":2", ":1.5" (units); none means one unit. Must come out in whole ticks.
    int64_t Length() {
        if (Peek() != ':') return unit_;
        ++pos_;
        std::size_t begin = pos_;
        while (std::isdigit(static_cast<unsigned char>(Peek())) || Peek() == '.') ++pos_;
        // With a unit of 12, ":1.5" gives 18 ticks, while ":0.3" would give 3.6 and is refused.
        double units = std::atof(s_.substr(begin, pos_ - begin).c_str());
        double ticks = units * static_cast<double>(unit_);
        if (units <= 0 || std::fabs(ticks - std::round(ticks)) > 1e-9) {
            Fail("length must be a positive number of whole ticks");
        }
        return static_cast<int64_t>(std::llround(ticks));
    }

    // The length comes before the accent mark: "C4:2!" is read, but in "C4!:2" the colon is left
    // over as an unknown symbol. Without a mark the event keeps its default velocity.
    void Sound(std::vector<int> keys) {
        NoteEvent e;
        e.tick = tick_;
        e.length = Length();
        e.keys = std::move(keys);
        if (Peek() == '!')
            e.velocity = kAccent, ++pos_;
        else if (Peek() == '?')
            e.velocity = kGhost, ++pos_;
        tick_ += e.length;
        out_.events.push_back(std::move(e));
        tieable_ = true;
    }

    const std::string& s_;
    int64_t unit_, bar_;
    const FieldReader& voice_;
    std::size_t pos_ = 0;
    int64_t tick_ = 0;
    bool tieable_ = false;
    NotePattern out_;
};

}  // namespace

NotePattern NotePattern::Parse(const std::string& text, int64_t unitTicks, int64_t barTicks,
                               const FieldReader& voice) {
    // A bar of zero or fewer ticks becomes 1, which lets bar lines fall anywhere and avoids a
    // remainder by zero.
    return Parser(text, unitTicks, barTicks > 0 ? barTicks : 1, voice).Run();
}

// A whole note is 96 ticks, so 1/12 gives 8, while 1/64 would give 1.5 and is refused. Text that
// is not a number reads as 0 and is refused too; without a slash the number counts whole notes.
int64_t NotePattern::UnitTicks(const std::string& unit, const FieldReader& voice) {
    std::size_t slash = unit.find('/');
    long num = std::atol(unit.substr(0, slash).c_str());
    long den = slash == std::string::npos ? 1 : std::atol(unit.substr(slash + 1).c_str());
    constexpr long kWhole = 4 * kTicksPerQuarter;
    if (num <= 0 || den <= 0 || (kWhole * num) % den != 0) {
        voice.Fail("unit", "'" + unit + "' is not a note value like 1/4, 1/8, 1/16 or 1/12");
    }
    return kWhole * num / den;
}

int NotePattern::KeyNumber(const std::string& name) {
    // Semitones above C, since octave numbers change at C and not at A: A4 is 12 * 5 + 9 = 69.
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return -1;
    int pc = kSteps[name[0] - 'A'];
    std::size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i)
        pc += name[i] == '#' ? 1 : -1;
    if (i >= name.size()) return -1;
    char* end = nullptr;
    long octave = std::strtol(name.c_str() + i, &end, 10);
    if (*end != '\0' || octave < -1 || octave > 9) return -1;
    int key = 12 * (static_cast<int>(octave) + 1) + pc;
    // Accidentals may cross an octave, so Cb4 is 59, the same key as B3. G9 is the highest at 127;
    // G#9 and Cb-1 fall outside and give -1.
    return key >= 0 && key <= 127 ? key : -1;
}

}  // namespace ember
