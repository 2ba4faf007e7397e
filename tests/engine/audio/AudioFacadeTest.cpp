#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicBook.h"
#include "engine/audio/SoundBank.h"
#include "tests/engine/audio/TempFolder.h"

using namespace ember;

namespace {

// Points SDL at a sound driver for the length of a test.
class AudioDriver {
  public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (old_.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
        }
    }

  private:
    std::string old_;
};

}  // namespace

TEST(AudioFacade, HeadlessStartKnowsEveryClipWithoutRenderingAndUnknownNamesFailQuietly) {
    EXPECT_EQ(Audio::Backend().Play("click", 1, false), -1);  // before Init
    EXPECT_FALSE(Audio::Init(true, EMBER_CONTENT_DIR, ""));
    EXPECT_EQ(Audio::LastInit().rendered, 0);
    EXPECT_GE(Audio::LastInit().clips, 45);
    for (const char* name : {"click", "levelUp", "menu", "hell", "win", "lose"})
        EXPECT_TRUE(Audio::Has(name)) << name;
    EXPECT_GE(Audio::ClipSeconds("forest"), 30.0);
    EXPECT_FALSE(Audio::Has("nothing"));
    AudioSource source("nothing");
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Audio::TakePlayedLog().empty());
    Audio::Shutdown();
    EXPECT_FALSE(Audio::Has("click"));
}

TEST(AudioFacade, WithoutASoundDeviceTheGameRunsSilentAfterOneLine) {
    AudioDriver none("no-such-driver");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Audio::Init(false, EMBER_CONTENT_DIR, ""));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("No sound device"), std::string::npos) << said;
    // Silent, but still timing sounds: a jingle is "playing" until its length has passed.
    int voice = Audio::Backend().Play("win", 0.8f, false);
    EXPECT_TRUE(Audio::Backend().IsPlaying(voice));
    for (int f = 0; f < 60 * 12; ++f) Audio::Advance(1.0f / 60);
    EXPECT_FALSE(Audio::Backend().IsPlaying(voice));
    EXPECT_EQ(Audio::TakePlayedLog().size(), 1u);
    Audio::Shutdown();
}

TEST(AudioFacade, FirstStartRendersEverythingAndTheNextReadsItAllFromTheCache) {
    AudioDriver dummy("dummy");
    TempFolder cache;
    if (!Audio::Init(false, EMBER_CONTENT_DIR, cache.Path())) GTEST_SKIP() << "no sound device";
    Audio::Stats cold = Audio::LastInit();
    EXPECT_EQ(cold.rendered, cold.clips);
    EXPECT_EQ(cold.loaded, 0);
    double forest = Audio::ClipSeconds("forest");
    Audio::Shutdown();

    ASSERT_TRUE(Audio::Init(false, EMBER_CONTENT_DIR, cache.Path()));
    Audio::Stats warm = Audio::LastInit();
    EXPECT_EQ(warm.rendered, 0);
    EXPECT_EQ(warm.loaded, warm.clips);
    EXPECT_EQ(warm.pcmBytes, cold.pcmBytes);
    EXPECT_DOUBLE_EQ(Audio::ClipSeconds("forest"), forest);
    int voice = Audio::Backend().Play("forest", 0.5f, true);
    EXPECT_TRUE(Audio::Backend().IsPlaying(voice));
    Audio::Shutdown();
}

// Started beside the first frames: nothing sounds before a frame has taken a ready clip, a sound
// asked for then is not played later, and once settled every sound plays. The music the cache
// holds stays on disk until it is played.
TEST(AudioFacade, StartedBesideTheFramesTheGameIsSilentUntilAClipIsReady) {
    AudioDriver dummy("dummy");
    TempFolder cache;
    const std::string content = EMBER_CONTENT_DIR;
    Audio::Start(false, SoundBank::Load(content + "/sounds.json"),
                 MusicBook::Load(content + "/music.json"), cache.Path(), {"menu"});
    EXPECT_FALSE(Audio::Settled());
    EXPECT_EQ(Audio::Backend().Play("click", 1, false), -1);
    // Frames go on while the clips are made (a slow build takes its time over them).
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (!Audio::Settled() && std::chrono::steady_clock::now() < giveUp) {
        Audio::Advance(1.0f / 60);
        SDL_Delay(1);
    }
    ASSERT_TRUE(Audio::Settled());
    if (!Audio::LastInit().device) GTEST_SKIP() << "no sound device";
    EXPECT_EQ(Audio::LastInit().rendered, Audio::LastInit().clips);
    EXPECT_TRUE(Audio::TakePlayedLog().empty());  // the early click never sounds
    EXPECT_GT(Audio::Backend().Play("click", 1, false), 0);
    ASSERT_EQ(Audio::TakePlayedLog().size(), 1u);
    // The effects come to about 4 MB, the music to about 11.
    EXPECT_LT(Audio::LastInit().pcmBytes, std::size_t{8} << 20);
    int voice = Audio::Backend().Play("forest", 0.5f, true);
    EXPECT_TRUE(Audio::Backend().IsPlaying(voice));
    Audio::Backend().Stop(voice);
    EXPECT_FALSE(Audio::Backend().IsPlaying(voice));
    Audio::Shutdown();
}
