/*
 * Adds a patch's layers, one after another, into a shared mix buffer. RenderLayer works in short
 * blocks: pitch, modulation and cutoff are taken at a block's first sample and held, while
 * oscillator, filter, saturation and envelope run for each sample. A cursor then pans the finished
 * block and adds it, stopping or wrapping at the buffer's end. Oscillator, filter and cursor carry
 * their state from block to block, so a layer's blocks must be rendered in order.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Biquad.h"
#include "engine/audio/Oscillator.h"

namespace ember {

namespace {

// Pitch, modulation and filter sweeps change slowly: they are worked out once per block.
constexpr int kControlBlock = 32;

struct Control {
    double inc = 0;    // oscillator cycles per sample
    double fm = 0;     // modulation depth, radians
    double fmInc = 0;  // modulator cycles per sample
};

// Sums the pitch offsets, in semitones, at t seconds into the layer. With slide 12 and slideTime
// 0.2, t = 0.05 adds 3 semitones, and from 0.2 s on the full 12 stays.
double SemitoneOffset(const SynthLayer& l, double t, double gate) {
    double s = l.semis + l.detune / 100.0;
    if (l.slide != 0) {
        double span = l.slideTime > 0 ? l.slideTime : gate;
        // A span of 0 (no slide time and no gate) applies the whole slide at once instead of
        // dividing by zero.
        s += l.slide * std::min(1.0, span > 0 ? t / span : 1.0);
    }
    if (l.vibratoDepth != 0) {
        double swell = l.vibratoDelay > 0 ? std::min(1.0, t / l.vibratoDelay) : 1.0;
        s += l.vibratoDepth * swell * Oscillator::Sine(l.vibratoRate * t);
    }
    if (!l.arp.empty()) {
        // arpStep must be above 0. With three steps of 0.05 s, t = 0.17 gives step 3, which wraps
        // round to the first.
        auto step = static_cast<std::size_t>(t / l.arpStep);
        s += l.arp[step % l.arp.size()];
    }
    return s;
}

Control ControlAt(const SynthLayer& l, double base, double t, double gate, double rate) {
    Control c;
    // Twelve semitones double the frequency: base 440 with an offset of 12 gives 880 Hz, about
    // 0.01995 cycles per sample at 44100 Hz.
    double freq = base * std::exp2(SemitoneOffset(l, t, gate) / 12.0);
    c.inc = freq / rate;
    if (l.fmIndex != 0) {
        c.fmInc = c.inc * l.fmRatio;
        c.fm = l.fmIndex * (l.fmDecay > 0 ? std::exp(-t / l.fmDecay) : 1.0);
    }
    return c;
}

double CutoffAt(const SynthLayer& l, double t, double length) {
    if (l.cutoffEnd <= 0) return l.cutoff;
    double span = l.cutoffTime > 0 ? l.cutoffTime : length;
    double x = std::min(1.0, span > 0 ? t / span : 1.0);
    // The sweep covers equal ratios in equal times, as pitch does: from 8000 to 500 Hz it passes
    // 2000 Hz halfway, not 4250. The starting cutoff is a divisor and must not be 0.
    return l.cutoff * std::pow(static_cast<double>(l.cutoffEnd) / l.cutoff, x);
}

// Rounds the waveform's shoulders: more drive, more grit, never past the input's full scale.
float Saturate(float x, float drive) {
    if (drive <= 0) return x;
    // Full scale stays at 1 for any drive while quieter samples are lifted: 0.5 with drive 1
    // becomes 0.5 * 2 / 1.5, about 0.667.
    return x * (1.0f + drive) / (1.0f + std::fabs(x) * drive);
}

struct Pan {
    float left = 1, right = 1;
};

// Equal loudness across the field; a mono buffer takes the layer at its own level.
Pan PanOf(float pan, int channels) {
    if (channels != 2) return {};
    // Pan -1 to +1 becomes a quarter turn, so the squares of the two gains add up to 2 everywhere.
    // The centre gives 1 and 1, hard left 1.414 and 0.
    double angle = (pan + 1.0) * 0.7853981633974483;
    return {static_cast<float>(std::cos(angle) * 1.4142135623730951),
            static_cast<float>(std::sin(angle) * 1.4142135623730951)};
}

// Walks a mix buffer a block at a time: past the end it stops, or in a loop starts over.
class BufferCursor {
  public:
    BufferCursor(MixBuffer& buf, int64_t frame, bool wrap) : buf_(buf), wrap_(wrap) {
        const auto size = static_cast<int64_t>(buf.frames);
        if (wrap && size > 0) {
            frame %= size;
            // A remainder keeps the sign of its dividend, so a negative start is moved up: frame
            // -10 of a 100-frame loop becomes 90.
            if (frame < 0) frame += size;
        }
        frame_ = frame;
    }
    void Add(const float* v, int n, Pan pan) {
        const auto size = static_cast<int64_t>(buf_.frames);
        const auto ch = static_cast<std::size_t>(buf_.channels);
        for (int k = 0; k < n; ++k, ++frame_) {
            if (frame_ >= size) {
                if (!wrap_ || size == 0) return;
                frame_ = 0;
            }
            // Without wrap, samples due before frame 0 are dropped but still counted, so the rest
            // of the layer lands on time.
            if (frame_ < 0) continue;
            float* d = &buf_.data[static_cast<std::size_t>(frame_) * ch];
            if (ch == 1) {
                d[0] += v[k];
            } else {
                d[0] += v[k] * pan.left;
                d[1] += v[k] * pan.right;
            }
        }
    }

  private:
    MixBuffer& buf_;
    bool wrap_;
    int64_t frame_ = 0;
};

// Blends the layer's seed with the note's, so either can vary the noise. Unsigned arithmetic
// wraps, which makes the result the same on every platform; it is never 0.
uint32_t MixSeed(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x9e3779b1u ^ (b + 0x7f4a7c15u + (a << 6) + (a >> 2));
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h ? h : 1;
}

}  // namespace

void Synth::RenderNote(const SynthPatch& patch, const SynthNote& note, MixBuffer& buf,
                       int64_t start, bool wrap) {
    for (const auto& layer : patch.layers) RenderLayer(layer, note, buf, start, wrap);
}

void Synth::RenderLayer(const SynthLayer& l, const SynthNote& note, MixBuffer& buf, int64_t start,
                        bool wrap) {
    const double rate = buf.sampleRate;
    const double gate = l.Gate(note.gate);
    const double length = gate + l.env.release;
    const int64_t frames = FramesFor(length, buf.sampleRate);
    const double base = l.freq > 0 ? l.freq : note.pitch;
    const float amp = l.gain * note.velocity;
    const Pan pan = PanOf(l.pan, buf.channels);
    Oscillator osc(l.wave, l.duty, MixSeed(l.seed, note.seed));
    Biquad filter;
    filter.Set(l.filter, l.cutoff, l.q, rate);
    // Only the cursor knows about l.at. Time inside the layer still starts at 0, so slides and
    // envelopes are not shifted by a late start.
    BufferCursor out(buf, start + std::llround(l.at * rate), wrap);
    float block[kControlBlock];
    for (int64_t i = 0; i < frames; i += kControlBlock) {
        const int n = static_cast<int>(std::min<int64_t>(kControlBlock, frames - i));
        const double t0 = static_cast<double>(i) / rate;
        const Control c = ControlAt(l, base, t0, gate, rate);
        // The first block already has its cutoff from the Set above, and without a sweep the
        // coefficients never change.
        if (l.cutoffEnd > 0 && i > 0) filter.Set(l.filter, CutoffAt(l, t0, length), l.q, rate);
        for (int k = 0; k < n; ++k) {
            float v = filter.Process(osc.Next(c.inc, c.fm, c.fmInc));
            // The envelope can't wait for the next block: 32 samples last about 0.7 ms at 44100
            // Hz, longer than the shortest attack the patch reader allows, 0.5 ms.
            double t = static_cast<double>(i + k) / rate;
            block[k] = Saturate(v, l.drive) * l.env.Level(t, gate) * amp;
        }
        out.Add(block, n, pan);
    }
}

}  // namespace ember
