#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/audio/ClipCache.h"
#include "engine/audio/MusicBook.h"
#include "engine/audio/SoundBank.h"

using namespace ember;

namespace {

const SoundBank& Sounds() {
    static const SoundBank bank = SoundBank::Load(EMBER_CONTENT_DIR "/sounds.json");
    return bank;
}

const MusicBook& Music() {
    static const MusicBook book = MusicBook::Load(EMBER_CONTENT_DIR "/music.json");
    return book;
}

double Rms(const PcmClip& c) {
    double sum = 0;
    for (int16_t s : c.samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / std::max<std::size_t>(1, c.samples.size())) / 32768.0;
}

}  // namespace

TEST(ShippedSounds, EverySoundTheGamePlaysIsThere) {
    const char* needed[] = {
        "click",       "open",        "close",          "walk",          "hit",       "clank",
        "magicHit",    "magicClank",  "enemyAppear",    "itemAppear",    "pickUp",    "eat",
        "buy",         "sell",        "equip",          "consume",       "discard",   "levelUp",
        "questDone",   "newQuest",    "claim",          "shrineTaken",   "bookFail",  "bookSuccess",
        "bookNeutral", "combatStart", "enemyDeath",     "bossDeath",     "fireworks", "chestOpen",
        "chestTap",    "plusPoint",   "specialAbility", "specialAttack", "shopOpen",  "accept"};
    for (const char* name : needed) EXPECT_TRUE(Sounds().sounds.count(name)) << name;
}

TEST(ShippedSounds, EachRendersShortAudibleInsideFullScaleAndUnlikeTheOthers) {
    std::set<uint64_t> seen;
    for (const auto& [name, sound] : Sounds().sounds) {
        PcmClip c = Sounds().Render(name);
        int peak = 0;
        for (int16_t s : c.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(c.Seconds(), 0.01) << name;
        EXPECT_LT(c.Seconds(), 2.5) << name;
        EXPECT_LT(peak, 32767) << name;
        EXPECT_GT(Rms(c), 0.02) << name;
        // Tails end in silence: the last samples are at rest, so the sound does not stop on a
        // click.
        EXPECT_LT(std::abs(c.samples.back()), 64) << name;
        std::string bytes(reinterpret_cast<const char*>(c.samples.data()), c.Bytes());
        EXPECT_TRUE(seen.insert(ClipCache::Key(bytes)).second) << name << " sounds like another";
    }
}

TEST(ShippedMusic, SevenLoopingTracksOfHalfAMinuteAndTwoJingles) {
    for (const char* name : {"menu", "shop", "forest", "desert", "hell", "boss", "score"}) {
        ASSERT_TRUE(Music().tracks.count(name)) << name;
        const auto& t = *Music().tracks.at(name);
        EXPECT_TRUE(t.loop) << name;
        EXPECT_GE(MusicBook::Frames(t, Music().sampleRate), 30u * Music().sampleRate) << name;
    }
    for (const char* name : {"win", "lose"}) {
        ASSERT_TRUE(Music().tracks.count(name)) << name;
        const auto& t = *Music().tracks.at(name);
        EXPECT_FALSE(t.loop) << name;
        double seconds =
            static_cast<double>(MusicBook::Frames(t, Music().sampleRate)) / Music().sampleRate;
        EXPECT_GT(seconds, 2.0) << name;
        EXPECT_LT(seconds, 10.0) << name;
    }
}

class ShippedTrack : public testing::TestWithParam<const char*> {};

// A loop played twice in a row must sound like the music going on: its one rendering equals the
// second half of the same notes laid out twice, where the first pass's last notes really ring
// on into the second. A loop that cut its tails off would click and drop notes at the seam.
TEST_P(ShippedTrack, LoopPlaysOnIntoItselfWithoutASeam) {
    const MusicBook::Track& t = *Music().tracks.at(GetParam());
    const int rate = Music().sampleRate;
    MixBuffer once = MusicBook::Mix(t, rate, 1);
    MixBuffer twice = MusicBook::Mix(t, rate, 1, 2);
    ASSERT_EQ(twice.frames, 2 * once.frames);
    float peak = 0, worst = 0;
    for (std::size_t i = 0; i < once.frames; ++i) {
        peak = std::max(peak, std::fabs(once.data[i]));
        worst = std::max(worst, std::fabs(once.data[i] - twice.data[once.frames + i]));
    }
    EXPECT_LT(worst, 1e-4f * peak);
}

// And in the rendered clip the seam is an ordinary pair of neighbours: the step across it and the
// change of slope stay within what the track's own neighbouring samples do.
TEST_P(ShippedTrack, RenderedSeamStepsLikeTheRestOfTheTrack) {
    PcmClip c = Music().Render(GetParam());
    const std::size_t n = c.Frames();
    const auto ch = static_cast<std::size_t>(c.channels);
    ASSERT_GT(n, 1000u);
    auto at = [&](std::size_t i) { return static_cast<double>(c.samples[(i % n) * ch]); };
    std::vector<double> step, bend;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        step.push_back(std::fabs(at(i) - at(i - 1)));
        bend.push_back(std::fabs(at(i + 1) - 2 * at(i) + at(i - 1)));
    }
    auto p99 = [](std::vector<double> v) {
        auto k = static_cast<std::ptrdiff_t>(v.size() * 99 / 100);
        std::nth_element(v.begin(), v.begin() + k, v.end());
        return v[static_cast<std::size_t>(k)];
    };
    EXPECT_LE(std::fabs(at(0) - at(n - 1)), p99(step)) << at(0) << " after " << at(n - 1);
    EXPECT_LE(std::fabs(at(0) - 2 * at(n - 1) + at(n - 2)), p99(bend));
    EXPECT_LE(std::fabs(at(1) - 2 * at(0) + at(n - 1)), p99(bend));
    int peak = 0;
    for (int16_t s : c.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LT(peak, 32767);
    EXPECT_GT(Rms(c), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Music, ShippedTrack,
                         testing::Values("menu", "shop", "forest", "desert", "hell", "boss",
                                         "score"));

TEST(ShippedMusic, JinglesRingOutToSilence) {
    for (const char* name : {"win", "lose"}) {
        PcmClip c = Music().Render(name);
        EXPECT_LT(std::abs(c.samples.back()), 64) << name;
        EXPECT_GT(Rms(c), 0.05) << name;
    }
}

TEST(ShippedContent, LengthsKnownWithoutRenderingMatchTheRenderedClips) {
    // The silent backend trusts these lengths for "is it still playing".
    for (const auto& r : Sounds().Recipes())
        EXPECT_DOUBLE_EQ(r.seconds, r.render().Seconds()) << r.name;
    for (const auto& r : Music().Recipes()) {
        if (r.name == "win" || r.name == "lose") {
            EXPECT_DOUBLE_EQ(r.seconds, r.render().Seconds()) << r.name;
        }
    }
}
