/*
 * Spends stat points through PlusOneStatButton and checks the hero record, the shown buttons and
 * the sound. StatsPanel wires the record to button components on one holder node. Spending the
 * last point swaps the buttons at once, while a level-up reaches them on the next tick. The
 * fixture ticks once itself, so tests set the record's values afterwards and start from those.
 */
#include <gtest/gtest.h>

#include "tests/game/TestSupport.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/run/PlusOneStatButton.h"
#include "game/run/StatPointsRefresh.h"
#include "game/run/StatsButton.h"
#include "game/run/StatsButtonInactive.h"
#include "game/run/StatsControler.h"

namespace {

// The stats panel's pieces around a hero record: the plus buttons, their disabled forms, the
// refresh on an always-shown object, the panel and its opening button.
struct StatsPanel {
    // Declaration order matters: stats needs root and p.context, and the button references need
    // the holder they are added to.
    PartialWiring wiring;
    ScratchProfile p;
    SoundRecorder sounds{{"plusPoint", "open", "close"}, 0.2};
    ember::Scene scene{"GameScene"};
    ember::Node& root = scene.Root();
    StatsControler& stats =
        WithContext(root.AddChild("GameManager")->Add<StatsControler>(), p.context);
    ember::Node* holder = root.AddChild("statsButtonHolder");
    StatsButtonInactive& inactive = holder->Add<StatsButtonInactive>();
    PlusOneStatButton& plus = holder->Add<PlusOneStatButton>();
    StatsButton& button = holder->Add<StatsButton>();
    ember::Node* panel = root.AddChild("statsPanel");

    StatsPanel() {
        holder->Add<StatPointsRefresh>().statsButtonInactive = &inactive;
        inactive.statsControler = &stats;
        // Pointers to the pointer fields let one loop fill all eight; index 0 fills activeButton1
        // with the node plus0.
        ember::Node** active[4] = {&inactive.activeButton1, &inactive.activeButton2,
                                   &inactive.activeButton3, &inactive.activeButton4};
        ember::Node** disabled[4] = {&inactive.disabledButton1, &inactive.disabledButton2,
                                     &inactive.disabledButton3, &inactive.disabledButton4};
        for (int i = 0; i < 4; ++i) {
            *active[i] = panel->AddChild("plus" + std::to_string(i));
            *disabled[i] = panel->AddChild("disabled" + std::to_string(i));
        }
        plus.statsControler = &stats;
        plus.statsButtonInactive = &inactive;
        plus.plusPoint = &holder->AddChild("plusPoint")->Add<ember::AudioSource>("plusPoint");
        plus.levelUpText = root.AddChild("levelUpText");
        button.statsPanel = panel;
        button.statsButtonInactive = &inactive;
        button.openAudio = &holder->AddChild("openAudio")->Add<ember::AudioSource>("open");
        // Hidden before the first tick, so that opening it is left to ClickOnStatsButton().
        panel->SetActive(false);
        scene.Tick();
        stats.statsLevelBoosting = 5;
        // The result is dropped on purpose: the call clears what the set-up may have recorded, so
        // a later Played() lists the test's own sounds.
        SoundRecorder::Played();
    }
    // Looks at the first and last button, while DisabledShown() looks at the middle two. Neither
    // is the negation of the other, so check for the state you expect, not for the other one being
    // false.
    bool PlusShown() const {
        return inactive.activeButton1->ActiveSelf() && inactive.activeButton4->ActiveSelf() &&
               !inactive.disabledButton1->ActiveSelf() && !inactive.disabledButton4->ActiveSelf();
    }
    bool DisabledShown() const {
        return !inactive.activeButton2->ActiveSelf() && !inactive.activeButton3->ActiveSelf() &&
               inactive.disabledButton2->ActiveSelf() && inactive.disabledButton3->ActiveSelf();
    }
};

// Runs the same check through a pointer to each add method, with a fresh panel every time. Health
// starts below its maximum, so a heal without a point would show as well.
TEST(StatPoints, WithNoPointAPlusButtonChangesNothingAndIsSilent) {
    for (auto add : {&PlusOneStatButton::AddOneStr, &PlusOneStatButton::AddOneVit,
                     &PlusOneStatButton::AddOneInt, &PlusOneStatButton::AddOneAgi}) {
        StatsPanel s;
        s.stats.statsPoints = 0;
        s.stats.healthStats = 20;
        s.stats.healthMaxStats = 30;
        (s.plus.*add)();
        EXPECT_EQ(s.stats.strStats + s.stats.vitStats + s.stats.intStats + s.stats.agiStats, 0);
        EXPECT_EQ(s.stats.healthStats, 20);
        EXPECT_EQ(s.stats.healthMaxStats, 30);
        EXPECT_TRUE(SoundRecorder::Played().empty());
    }
}

TEST(StatPoints, VitalityGivesFiveHealthAndThreeMoreAtEachOfTheFourSteps) {
    struct Case {
        int32_t vitality;  // before the point
        float health, maximum;
    };
    // T is 5: the fifth, tenth, fifteenth and twentieth point add 3 more; the 25th does not.
    const Case cases[] = {{1, 25, 35},  {4, 28, 38},  {9, 28, 38}, {14, 28, 38},
                          {19, 28, 38}, {24, 25, 35}, {12, 25, 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vitality);
        StatsPanel s;
        s.stats.vitStats = c.vitality;
        // Sets the bonuses already earned before the point. At 9 that is 1 and the tenth point
        // makes it 2, so 5 + 3 = 8 health is due. At 24 the limit of 4 is already reached and only
        // the plain 5 come.
        s.stats.vitBoost = std::min(c.vitality / 5, 4);
        s.stats.healthStats = 20;
        s.stats.healthMaxStats = 30;
        // With two points, a remainder of 1 proves that exactly one was spent.
        s.stats.statsPoints = 2;
        s.plus.AddOneVit();
        EXPECT_EQ(s.stats.vitStats, c.vitality + 1);
        EXPECT_EQ(s.stats.statsPoints, 1);
        EXPECT_EQ(s.stats.healthStats, c.health);
        EXPECT_EQ(s.stats.healthMaxStats, c.maximum);
        EXPECT_EQ(SoundRecorder::Played(), std::vector<std::string>{"plusPoint"});
    }
}

TEST(StatPoints, TheLastPointSwapsInTheDisabledFormsAndALevelUpBringsThePlusButtonsBack) {
    StatsPanel s;
    s.stats.statsPoints = 1;
    s.button.ClickOnStatsButton();
    EXPECT_TRUE(s.panel->ActiveSelf());
    EXPECT_TRUE(s.PlusShown());
    s.plus.AddOneStr();
    EXPECT_EQ(s.stats.strStats, 1);
    EXPECT_TRUE(s.DisabledShown()) << "at once, before the next frame";
    // A level-up while the panel is open.
    s.stats.xpStats = 10;
    s.stats.UpdateAllStats();
    EXPECT_EQ(s.stats.statsPoints, 1);
    // The refresh component works from the scene's tick, so the buttons are checked only after
    // one.
    s.scene.Tick();
    EXPECT_TRUE(s.PlusShown());
}

// The notice is switched on by hand, so no level-up is needed. With isInfoQuest set, spending must
// leave it as it is; otherwise it goes.
TEST(StatPoints, SpendingHidesTheLevelUpNoticeUnlessTheNewQuestNoticeHasTheSpot) {
    for (bool questNotice : {false, true}) {
        SCOPED_TRACE(questNotice);
        StatsPanel s;
        s.stats.statsPoints = 1;
        s.stats.isInfoQuest = questNotice;
        s.plus.levelUpText->SetActive(true);
        s.plus.AddOneAgi();
        EXPECT_EQ(s.plus.levelUpText->ActiveSelf(), questNotice);
    }
}

}  // namespace
