/*
 * Checks how sources choose their volume, hold a voice and let it go, using a backend that makes
 * no sound. The fixture hands that backend to the global Audio and keeps a plain pointer to it, so
 * tests drive sources through a scene and then ask the backend about voices directly. Clip time
 * passes through Frames, at 60 frames a second.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace ember;

namespace {

class AudioSourceTest : public testing::Test {
  protected:
    void SetUp() override {
        auto b = std::make_unique<HeadlessAudioBackend>();
        b->Declare("click", 0.1);
        b->Declare("menu", 30.0);
        // Taken before the move, which leaves b empty; from then on Audio holds the backend.
        backend = b.get();
        Audio::Init(std::move(b));
    }
    void TearDown() override {
        Audio::Shutdown();
        // The provider is global and may refer to a test's local variable, so it must not live on
        // into the next test.
        Audio::soundVolumeProvider = nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Audio::Advance(1.0f / 60);
    }
    Scene scene{"t"};
    HeadlessAudioBackend* backend = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, EachSoundTakesTheSoundVolumeAtTheMomentItPlays) {
    AudioSource& click = scene.Root().AddChild("ClickAudio")->Add<AudioSource>("click");
    click.Play();  // no provider: the game's default
    float setting = 0.3f;
    Audio::soundVolumeProvider = [&] { return setting; };
    click.Play();
    setting = 0.55f;
    click.Play();
    setting = 7.0f;  // a bad stored value still plays inside 0..1
    click.Play();
    auto log = Audio::TakePlayedLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_FLOAT_EQ(log[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(log[1].volume, 0.3f);
    EXPECT_FLOAT_EQ(log[2].volume, 0.55f);
    EXPECT_FLOAT_EQ(log[3].volume, 1.0f);
    EXPECT_EQ(log[0].name, "click");
}

TEST_F(AudioSourceTest, MusicKeepsItsOwnVolumeAndChangesItWhilePlaying) {
    // Music that took this setting would start at 0.2 instead of its own 0.
    Audio::soundVolumeProvider = [] { return 0.2f; };
    AudioSource& music = scene.Root().AddChild("MainMenuMusic")->Add<AudioSource>("menu", true);
    music.useSoundVolume = false;
    music.volume = 0.0f;
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    int voice = music.Voice();
    EXPECT_FLOAT_EQ(backend->VoiceVolume(voice), 0.0f);
    music.SetVolume(0.64f);
    EXPECT_FLOAT_EQ(backend->VoiceVolume(voice), 0.64f);
    // 45 seconds, well past the 30 second clip, so only a loop can still be playing.
    Frames(60 * 45);
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayToTheirEndLoopsEndWithTheirObject) {
    Node* panel = scene.Root().AddChild("panel");
    AudioSource& click = panel->AddChild("a")->Add<AudioSource>("click");
    AudioSource& hum = panel->AddChild("b")->Add<AudioSource>("menu", true);
    scene.FlushAwake();
    click.Play();
    hum.Play();
    // Kept now, because the sources go away with their panel.
    int clickVoice = click.Voice(), humVoice = hum.Voice();
    panel->Destroy();
    scene.RemoveDestroyed();
    EXPECT_TRUE(backend->IsPlaying(clickVoice));
    EXPECT_FALSE(backend->IsPlaying(humVoice));
    Frames(6);
    EXPECT_FALSE(backend->IsPlaying(clickVoice));
}

TEST_F(AudioSourceTest, PlayingAgainRestartsAndACopyOwnsNoVoice) {
    AudioSource& click = scene.Root().AddChild("a")->Add<AudioSource>("click");
    click.Play();
    Frames(3);
    click.Play();  // cut and started again: a full clip from here
    // 5 frames after the restart are 0.083 s, inside the 0.1 s clip. Counted from the first Play
    // they would be 8 frames, 0.133 s, and the click would be over.
    Frames(5);
    EXPECT_TRUE(click.IsPlaying());
    auto copy = click.Clone();
    auto* other = static_cast<AudioSource*>(copy.get());
    EXPECT_EQ(other->clip, "click");
    EXPECT_FALSE(other->IsPlaying());
    other->Stop();
    EXPECT_TRUE(click.IsPlaying());
    Frames(1);
    EXPECT_FALSE(click.IsPlaying());
}
