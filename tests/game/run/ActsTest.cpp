/*
 * Checks two pieces of the run screen inside a small scene. In the first test StatsControler turns
 * the count of fallen bosses into act announcements, with ActTextScript showing the text and the
 * quest log remembering which acts have begun. In the second a tile finds and plays a sound placed
 * elsewhere in the scene.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "game/profile/ProfileStore.h"
#include "game/run/ActTextScript.h"
#include "game/run/RunQuestLog.h"
#include "game/run/SingleTileSound.h"
#include "game/run/StatsControler.h"
#include "tests/game/TestSupport.h"

using namespace ember;

namespace {

// What the hero record tells the quest log of the acts.
struct ActsSeen : RunQuestLog {
    bool desertQuest = false, hellQuest = false;
    int32_t draws = 0;
    // Only acts 2 and 3 are expected here; any number but 2 is taken for act 3.
    bool ActBegun(int32_t act) const override { return act == 2 ? desertQuest : hellQuest; }
    void BeginAct(int32_t act) override {
        (act == 2 ? desertQuest : hellQuest) = true;
        // Counts calls, which the flags can't show: beginning an act twice would leave them just
        // as they are.
        ++draws;
    }
    void UpdateQuestProgress() override {}
    void HideNewQuestNotice() override {}
};

}  // namespace

// Act II is due at two bosses and act III at four. The second step with two bosses must stay
// silent, because the log then says that act 2 has begun.
TEST(Acts, EachActIsAnnouncedOnceWhenItsBossesHaveFallen) {
    PartialWiring wiring;
    KeyValueStore kv;
    ProfileStore profile(kv);
    Random random;
    GameContext context{&profile, &random, {}};
    {
        Scene scene("acts");
        auto& stats =
            WithContext(scene.Root().AddChild("GameManager")->Add<StatsControler>(), context);
        auto& act = scene.Root().AddChild("actBanner")->Add<ActTextScript>();
        ActsSeen log;
        Label* labels[4];
        const char* names[4] = {"actText", "actTextBlack", "locationName", "locationNameBlack"};
        for (int i = 0; i < 4; ++i) labels[i] = &scene.Root().AddChild(names[i])->Add<Label>();
        act.actText = labels[0], act.actTextBlack = labels[1];
        act.locationName = labels[2], act.locationNameBlack = labels[3];
        // The first entry is act 1, so act 2 is found at index 1.
        act.acts = {{{"ACT I", "Whispering woods"},
                     {"ACT II", "Shifting sands"},
                     {"ACT III", "Howling hell"}}};
        stats.actTextScript = &act;
        stats.questLogScript = &log;
        scene.Tick();

        struct Step {
            int32_t bosses;
            const char* act;
            const char* land;
        };
        // The banner keeps what it last said; "-" marks it so a second announcement shows.
        for (Step s : {Step{1, "-", "-"}, Step{2, "ACT II", "Shifting sands"}, Step{2, "-", "-"},
                       Step{3, "-", "-"}, Step{4, "ACT III", "Howling hell"}, Step{5, "-", "-"}}) {
            for (Label* l : labels) l->text = "-";
            stats.bossDefeatedCounter = s.bosses;
            // Setting the counter announces nothing; this call compares it with the log.
            stats.UpdateAllStats();
            EXPECT_EQ(act.actText->text, s.act) << s.bosses;
            EXPECT_EQ(act.locationNameBlack->text, s.land) << s.bosses;
        }
        EXPECT_TRUE(log.desertQuest);
        EXPECT_TRUE(log.hellQuest);
        EXPECT_EQ(log.draws, 2);
    }
}

TEST(SingleTileSound, PlaysTheScreensSharedPickUpSound) {
    PartialWiring wiring;
    Scene scene("sound");
    auto& shared =
        scene.Root().AddChild("sounds")->AddChild("PickUpBuyAudio")->Add<AudioSource>("pickUp");
    auto& tile = scene.Root().AddChild("tile")->Add<SingleTileSound>();
    scene.Tick();
    Audio::Init(true, EMBER_CONTENT_DIR, "");
    // Empties the log, so the single entry expected below must come from PlayTileSound.
    Audio::TakePlayedLog();
    tile.PlayTileSound();
    // The test never sets tileSound, so the tile must have found the shared source by itself.
    EXPECT_EQ(tile.tileSound, &shared);
    auto played = Audio::TakePlayedLog();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].name, "pickUp");
    Audio::Shutdown();
}
