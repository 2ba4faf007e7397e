#pragma once
// The game's one instrument maker: renders a patch's layers for one note into a mix buffer.
// Everything is computed from the definition alone (noise has its own seeds), so the same
// definition always gives the same samples.
#include <cmath>
#include <cstdint>

#include "engine/audio/MixBuffer.h"
#include "engine/audio/SynthPatch.h"

namespace ember {

struct SynthNote {
    double pitch = 261.6256;  // Hz, for layers that follow the note
    double gate = 0;          // seconds the key is held (layers with their own dur ignore it)
    float velocity = 1;       // loudness, 0 to 1 and a little over for accents
    uint32_t seed = 0;        // varies the noise from one drum hit to the next
};

class Synth {
  public:
    // Changes whenever the same definition would render differently: cached clips made by an
    // older synthesizer are then rendered again.
    static constexpr int kVersion = 1;

    // Adds the note into buf from frame `start`. With wrap, sound past the buffer's end folds
    // onto its start (a loop's last notes ring into its first bar).
    static void RenderNote(const SynthPatch& patch, const SynthNote& note, MixBuffer& buf,
                           int64_t start, bool wrap);
    // Samples needed to hold `seconds`: rounded up, but a length that is a whole number of samples
    // give or take float noise is not stretched by one.
    static int64_t FramesFor(double seconds, int rate) {
        return static_cast<int64_t>(std::ceil(seconds * rate - 1e-3));
    }
    static void RenderLayer(const SynthLayer& layer, const SynthNote& note, MixBuffer& buf,
                            int64_t start, bool wrap);
};

}  // namespace ember
