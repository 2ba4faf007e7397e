#pragma once

namespace ember {

// Attack, decay, sustain, release: the loudness of a key from press to silence.
struct Envelope {
    float attack = 0.002f;  // seconds, rising in a straight line
    float decay = 0.05f;    // seconds, curving down to the sustain level
    float sustain = 1.0f;   // level held while the key is down, 0 to 1
    float release = 0.05f;  // seconds, curving down to silence after the key is let go

    // The level t seconds after the key went down, the key being held for gate seconds.
    float Level(double t, double gate) const;
};

}  // namespace ember
