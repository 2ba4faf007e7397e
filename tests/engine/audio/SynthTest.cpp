#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/Envelope.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/SoundBank.h"
#include "engine/content/FieldReader.h"

using namespace ember;

namespace {

SoundBank Bank(const char* sounds) {
    return SoundBank::Parse(nlohmann::json::parse(std::string("{\"sounds\": ") + sounds + "}"),
                            "test.json");
}

int Peak(const PcmClip& c) {
    int p = 0;
    for (int16_t s : c.samples) p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
}

}  // namespace

TEST(Synth, ClipLengthFollowsTheLastLayerAndNothingReachesFullScale) {
    // Ten loud layers summed and driven far past 1: the limiter must still keep every sample
    // inside full scale, and the clip must last until the latest layer has rung out.
    SoundBank bank = Bank(R"({
        "loud": {"level": 0.99, "layers": [
            {"wave": "square", "freq": 110, "dur": 0.2, "gain": 16, "env": [0, 0, 1, 0.1]},
            {"wave": "saw", "freq": 220, "dur": 0.2, "gain": 16, "drive": 20},
            {"wave": "noise", "freq": 44100, "at": 0.25, "dur": 0.05, "gain": 16,
             "env": [0.001, 0.01, 1, 0.3]}]}})");
    PcmClip clip = bank.Render("loud");
    EXPECT_EQ(clip.sampleRate, 44100);
    EXPECT_EQ(clip.channels, 2);
    EXPECT_EQ(clip.Frames(), static_cast<std::size_t>(std::ceil((0.25 + 0.05 + 0.3) * 44100)));
    EXPECT_LT(Peak(clip), 32767);
    EXPECT_GT(Peak(clip), 28000);  // the level asks for the top of the range
}

TEST(Synth, SameDefinitionGivesTheSameBytes) {
    const char* def = R"({"a": {"layers": [
        {"wave": "noise", "freq": 9000, "dur": 0.1, "filter": "bandpass", "cutoff": 900,
         "cutoffEnd": 3000},
        {"wave": "sine", "freq": 440, "slide": -12, "vibrato": [6, 0.5], "fm": [2, 3, 0.1],
         "dur": 0.1}]}})";
    PcmClip first = Bank(def).Render("a");
    PcmClip second = Bank(def).Render("a");
    EXPECT_EQ(first, second);
    // A different noise seed must change the noise: it is seeded, not constant.
    std::string reseeded(def);
    reseeded.insert(reseeded.find("\"dur\": 0.1,"), "\"seed\": 77, ");
    EXPECT_NE(Bank(reseeded.c_str()).Render("a"), first);
}

TEST(Synth, PolynomialSineMatchesTheLibrarySine) {
    double worst = 0;
    for (int i = -4000; i <= 4000; ++i) {
        double cycles = i / 1000.0 + 0.000123;
        worst = std::max(
            worst, std::fabs(Oscillator::Sine(cycles) - std::sin(6.283185307179586 * cycles)));
    }
    EXPECT_LT(worst, 1e-5);
}

TEST(Synth, EnvelopeRisesHoldsAndFallsWithoutAJump) {
    Envelope e{0.01f, 0.1f, 0.5f, 0.2f};
    const double gate = 0.3;
    EXPECT_FLOAT_EQ(e.Level(0, gate), 0.0f);
    EXPECT_NEAR(e.Level(0.005, gate), 0.5f, 1e-4);
    EXPECT_NEAR(e.Level(0.01, gate), 1.0f, 1e-4);
    EXPECT_NEAR(e.Level(0.2, gate), 0.5f, 1e-4);
    EXPECT_NEAR(e.Level(gate + 0.2, gate), 0.0f, 1e-6);
    // Letting go of the key mid-attack falls from where the level was, not from the top.
    EXPECT_NEAR(e.Level(0.005 + 1e-7, 0.005), 0.5f, 1e-3);
    // No step anywhere larger than a few samples' worth of change: a step would be a click.
    float last = 0;
    for (int i = 0; i <= 22050; ++i) {
        float v = e.Level(i / 44100.0, gate);
        EXPECT_LT(std::fabs(v - last), 0.01f) << "at sample " << i;
        last = v;
    }
}
