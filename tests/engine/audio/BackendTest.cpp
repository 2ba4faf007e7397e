/*
 * Holds two audio backends to the same contract: a play returns a positive voice id, or -1 for an
 * unknown clip, successful plays are logged, and loops sound until stopped. The headless one moves
 * by Advance, so its checks are exact to the frame. The SDL_mixer one plays in real time on a
 * device, so its checks poll against a deadline, and a post-mix callback measures what reaches the
 * output.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <SDL_mixer.h>

#include <atomic>

#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/MixerAudioBackend.h"

using namespace ember;

namespace {

// A constant level of 1000 rather than a wave. The cast cuts to whole frames before the channels
// are multiplied in: 0.25 s at 44100 Hz in stereo is 11025 frames, 22050 samples.
std::shared_ptr<const PcmClip> Tone(double seconds, int rate, int channels) {
    auto c = std::make_shared<PcmClip>();
    c->sampleRate = rate;
    c->channels = channels;
    c->samples.assign(static_cast<std::size_t>(seconds * rate) * channels, 1000);
    return c;
}

}  // namespace

TEST(HeadlessAudioBackend, LogsEveryPlayAndCountsClipLengthInGameTime) {
    HeadlessAudioBackend b;
    b.Load("hit", Tone(0.25, 44100, 2));
    b.Declare("forest", 31.3);
    int hit = b.Play("hit", 0.8f, false);
    int music = b.Play("forest", 0.0f, true);
    EXPECT_EQ(b.Play("nothing", 1.0f, false), -1);
    ASSERT_GT(hit, 0);
    ASSERT_NE(hit, music);

    auto log = b.TakePlayedLog();
    // Two entries for three calls: the unknown clip left none.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].name, "hit");
    EXPECT_FLOAT_EQ(log[0].volume, 0.8f);
    EXPECT_FALSE(log[0].loop);
    EXPECT_EQ(log[1].name, "forest");
    EXPECT_TRUE(log[1].loop);
    EXPECT_TRUE(b.TakePlayedLog().empty());

    // 0.25 s at 60 frames a second: still sounding after 14 frames, over after 15.
    for (int f = 0; f < 14; ++f) b.Advance(1.0f / 60);
    EXPECT_TRUE(b.IsPlaying(hit));
    b.Advance(1.0f / 60);
    EXPECT_FALSE(b.IsPlaying(hit));
    for (int f = 0; f < 60 * 40; ++f) b.Advance(1.0f / 60);
    EXPECT_TRUE(b.IsPlaying(music));  // loops outlast their clip

    b.SetVolume(music, 0.4f);
    EXPECT_FLOAT_EQ(b.VoiceVolume(music), 0.4f);
    b.Stop(music);
    EXPECT_FALSE(b.IsPlaying(music));
    EXPECT_DOUBLE_EQ(b.ClipSeconds("forest"), 31.3);
    EXPECT_DOUBLE_EQ(b.ClipSeconds("nothing"), 0.0);
}

// Runs where SDL can open a device: the tests set SDL_AUDIODRIVER=dummy, which plays in real time
// into nothing.
class MixerAudioBackendTest : public testing::Test {
  protected:
    // A driver already named in the environment is kept. Skipping here also skips the test body,
    // so the tests can use backend without a null check.
    void SetUp() override {
        if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string why;
        backend = MixerAudioBackend::Open(&why);
        if (!backend) GTEST_SKIP() << "no sound device: " << why;
    }
    // Returns false as soon as the voice ends, and true if it still plays after atMost seconds.
    // Each pass sleeps as long as the step it reports, because the device plays at its own pace.
    bool PlaysFor(int voice, double atMost) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(atMost);
        while (std::chrono::steady_clock::now() < until) {
            backend->Advance(0.01f);
            if (!backend->IsPlaying(voice)) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    std::unique_ptr<MixerAudioBackend> backend;
};

TEST_F(MixerAudioBackendTest, ChunksAndStreamedClipsPlayEndAndLoop) {
    backend->Load("effect", Tone(0.1, 44100, 2));  // device format: a chunk
    backend->Load("jingle", Tone(0.1, 22050, 1));  // music format: streamed
    for (const char* name : {"effect", "jingle"}) {
        int once = backend->Play(name, 0.5f, false);
        // Both voices share one clip, so the end of the first must leave the loop alone.
        int loop = backend->Play(name, 0.5f, true);
        ASSERT_GT(once, 0) << name;
        ASSERT_GT(loop, 0) << name;
        EXPECT_FALSE(PlaysFor(once, 3.0)) << name << " never ended";
        EXPECT_TRUE(backend->IsPlaying(loop)) << name;
        backend->SetVolume(loop, 0.1f);
        backend->Stop(loop);
        EXPECT_FALSE(backend->IsPlaying(loop)) << name;
    }
    EXPECT_EQ(backend->Play("missing", 1.0f, false), -1);
    auto log = backend->TakePlayedLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[3].name, "jingle");
    EXPECT_TRUE(log[3].loop);
}

TEST_F(MixerAudioBackendTest, AllTheTracksPlayTogetherBesideEffects) {
    backend->Load("track", Tone(1.0, 22050, 1));
    backend->Load("effect", Tone(1.0, 44100, 2));
    std::vector<int> voices;
    // With the effects below this makes 27 voices at once, where SDL_mixer starts out with 8
    // channels. The first track has volume 0 and must still count as playing.
    for (int i = 0; i < 7; ++i) voices.push_back(backend->Play("track", 0.1f * i, true));
    for (int i = 0; i < 20; ++i) voices.push_back(backend->Play("effect", 0.5f, false));
    for (int v : voices) EXPECT_GT(v, 0);
    for (int v : voices) EXPECT_TRUE(backend->IsPlaying(v));
    backend->StopAll();
    for (int v : voices) EXPECT_FALSE(backend->IsPlaying(v));
}

namespace {

// Written on SDL's audio thread and read by the test, hence atomic.
std::atomic<int> loudestLeft{0}, loudestRight{0};

// Reads the final mix as interleaved 16-bit stereo, left first. Only positive peaks count, which
// is enough for a tone that stays at +1000.
void SDLCALL Listen(void*, Uint8* stream, int bytes) {
    auto* s = reinterpret_cast<const int16_t*>(stream);
    for (int i = 0; i + 1 < bytes / 2; i += 2) {
        loudestLeft = std::max<int>(loudestLeft, s[i]);
        loudestRight = std::max<int>(loudestRight, s[i + 1]);
    }
}

}  // namespace

TEST_F(MixerAudioBackendTest, WhatPlaysReachesTheOutputAtItsVolume) {
    // A steady level makes the mixer's output easy to read: a clip of 1000 at full volume comes
    // out as 1000 on both sides, whether it is a chunk or resampled from mono 22050 Hz.
    backend->Load("effect", Tone(2.0, 44100, 2));
    backend->Load("track", Tone(2.0, 22050, 1));
    Mix_SetPostMix(Listen, nullptr);
    for (const char* name : {"effect", "track"}) {
        for (float volume : {1.0f, 0.5f}) {
            // Back to zero for each run, or the 1000 of the full-volume run would hide the 500 of
            // the next.
            loudestLeft = loudestRight = 0;
            int voice = backend->Play(name, volume, false);
            PlaysFor(voice, 0.3);
            backend->Stop(voice);
            EXPECT_NEAR(loudestLeft, 1000 * volume, 10) << name << " at " << volume;
            EXPECT_NEAR(loudestRight, 1000 * volume, 10) << name << " at " << volume;
        }
    }
    Mix_SetPostMix(nullptr, nullptr);
}
