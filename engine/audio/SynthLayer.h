#pragma once
// One voice of a sound or an instrument: an oscillator shaped by an envelope, a pitch path and a
// filter. A sound effect is a few layers at fixed pitches; an instrument is a few layers that
// follow the note they are given.
#include <cstdint>
#include <vector>

#include "engine/audio/Envelope.h"

namespace ember {

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class FilterType { None, LowPass, HighPass, BandPass };

struct SynthLayer {
    Wave wave = Wave::Sine;
    float duty = 0.5f;       // square: the share of the cycle spent high
    float freq = 0;          // fixed pitch in Hz; 0 follows the note (instruments)
    float semis = 0;         // offset from the pitch, semitones
    float detune = 0;        // offset in cents, for doubled layers that beat against each other
    float slide = 0;         // semitones the pitch travels ...
    float slideTime = 0;     // ... over this many seconds (0: over the whole gate)
    float vibratoRate = 0;   // Hz
    float vibratoDepth = 0;  // semitones
    float vibratoDelay = 0;  // seconds for the vibrato to swell in, as a player's would
    std::vector<float> arp;  // semitone steps taken in turn, one every arpStep seconds
    float arpStep = 0.05f;
    float at = 0;   // start, seconds after the note
    float dur = 0;  // how long the key is held, seconds; 0: the note's own length
    Envelope env;
    float gain = 1;
    float pan = 0;  // -1 left to +1 right
    FilterType filter = FilterType::None;
    float cutoff = 20000;  // Hz
    float cutoffEnd = 0;   // Hz reached after cutoffTime (0: the cutoff stays put)
    float cutoffTime = 0;  // seconds (0: over the whole note)
    float q = 0.707f;
    float fmRatio = 0;  // sine only: a modulator at this multiple of the pitch ...
    float fmIndex = 0;  // ... this deep ...
    float fmDecay = 0;  // ... fading with this time constant in seconds (0: steady)
    float drive = 0;    // soft saturation after the filter (0: clean)
    uint32_t seed = 1;  // noise

    // The key time of this layer for a note held gate seconds.
    double Gate(double noteGate) const { return dur > 0 ? dur : noteGate; }
    // When the layer falls silent, seconds after the note starts.
    double End(double noteGate) const { return at + Gate(noteGate) + env.release; }
};

}  // namespace ember
