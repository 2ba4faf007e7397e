/*
 * Plays a run to its loss or victory in a small scene and checks the score, the end-screen texts,
 * the profile entries and the saved result. EndOfRun builds the hero from profile values and the
 * shipped content files; a test then sets health or the boss counter, and Seconds() ticks the
 * scene until the delayed end screen is due. The outcome is read back from the labels, the profile
 * and SaverSpy. The saved attributes must be in the profile before the constructor's tick, because
 * the start reads them there. Two tests call RunScore directly and need no scene.
 */
#include <gtest/gtest.h>

#include "tests/game/TestSupport.h"

#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/profile/ProfileKeys.h"
#include "game/run/HeroTable.h"
#include "game/run/HighScoreSaver.h"
#include "game/run/RunEndRules.h"
#include "game/run/RunScore.h"
#include "game/run/StatsControler.h"

namespace {

// The static local is loaded on the first call and shared after that. It is handed out as const,
// so a caller that wants to alter the rules takes a copy.
const RunEndRules& ShippedRules() {
    static const RunEndRules rules =
        RunEndRules::Load(std::string(EMBER_CONTENT_DIR) + "/runend.json");
    return rules;
}

// The fields stand in the order of SaveHighScore's parameters, since the spy fills them by
// position; character and score share a type, so a swap would still compile.
struct SavedRun {
    int32_t character, score;
    float time;
    int32_t winLose, expCol;
};

struct SaverSpy : HighScoreSaver {
    std::vector<SavedRun> runs;
    void SaveHighScore(int32_t character, int32_t score, float time, int32_t winLose,
                       int32_t expCol) override {
        runs.push_back({character, score, time, winLose, expCol});
    }
};

// A fresh Knight of the shipped hero table on the run screen, with the end screens' labels.
struct EndOfRun {
    // Members are built in this order: s needs the root and p.context. The record also gets a
    // pointer to saver, so an EndOfRun must stay where it was built and not be copied or moved.
    PartialWiring wiring;
    ScratchProfile p;
    HeroTable table = HeroTable::Load(std::string(EMBER_CONTENT_DIR) + "/heroes.json");
    ember::Scene scene{"GameScene"};
    ember::Node& root = scene.Root();
    StatsControler& s = WithContext(root.AddChild("GameManager")->Add<StatsControler>(), p.context);
    SaverSpy saver;

    // The tick comes last because the start runs in it: profile values, table values and wiring
    // all have to be in place by then.
    explicit EndOfRun(float diffM) {
        p.profile.writeFloat(kDiffM, diffM);
        p.profile.writeInt(kStrSaved, 4);
        p.profile.writeInt(kVitSaved, 5);
        p.profile.writeInt(kIntSaved, 1);
        p.profile.writeInt(kAgiSaved, 2);
        table.ApplyTo(s);
        s.runEndRules = ShippedRules();
        s.highScoreScript = &saver;
        // The list holds the addresses of the record's pointers, so the loop can give each a label
        // of its own; with a shared label a later text would overwrite an earlier one.
        for (ember::Label** l : {&s.baseScoreText, &s.levelScoreText, &s.enemyScoreText,
                                 &s.goldScoreText, &s.questScoreText, &s.highScoreStatsGOText,
                                 &s.scoreStatsGOText, &s.diamondsCountGOText, &s.bonusWinScoreText,
                                 &s.winGameTimeText, &s.baseWinScoreText, &s.diamondsCountWinText})
            *l = &root.AddChild("label")->Add<ember::Label>();
        s.gameOverScreen = root.AddChild("gameOverScreen");
        s.winScreenObject = root.AddChild("winScreenObject");
        // Both screens start hidden, so an active one later is the work of the run's end.
        s.gameOverScreen->SetActive(false);
        s.winScreenObject->SetActive(false);
        scene.Tick();
    }
    // Counts a default tick as 1/60 s. The added half rounds to the nearest count, so float error
    // cannot drop a tick: 0.25 s gives 15.5, cut to 15.
    void Seconds(float t) {
        for (int i = 0; i < static_cast<int>(t * 60 + 0.5f); ++i) scene.Tick();
    }
};

// The parts are cut to whole numbers before they are summed. The 2.0 row fits a weight of 2.5:
// 12.5 becomes 12, 92.5 becomes 92 and the score is 104, where 42 x 2.5 would give 105.
TEST(RunEnd, GameOverScoresRowsAndTheFourPartsWeightedByTheDifficulty) {
    struct Case {
        float diffM;
        int32_t experience, attribute, score;
    };
    // A fresh Knight: experience (10 + 0) / 2 = 5, attributes 3 x 7 + 33 + 2 x 1 - 19 = 37.
    // 1.2 is no difficulty of the table: it weighs as itself.
    const Case cases[] = {{0.8f, 3, 22, 25},
                          {1.0f, 5, 37, 42},
                          {1.5f, 8, 62, 70},
                          {2.0f, 12, 92, 104},
                          {1.2f, 6, 44, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diffM);
        EndOfRun run(c.diffM);
        // The attribute part contains the maximum health, so a changed hero table shows here
        // before the score rows fail.
        EXPECT_EQ(run.s.healthMaxStats, 33);
        run.s.healthStats = 0;
        run.s.UpdateAllStats();
        run.Seconds(1.0f);
        EXPECT_EQ(run.s.gameEndStadium, 0) << "the screen waits 1.1 s";
        const float timer = run.s.gameTimer;
        run.Seconds(0.2f);
        EXPECT_EQ(run.s.gameEndStadium, 1);
        EXPECT_TRUE(run.s.gameOverScreen->ActiveSelf());
        EXPECT_EQ(run.s.scoreStats, c.score);
        EXPECT_EQ(run.s.baseScoreText->text, "0");
        EXPECT_EQ(run.s.levelScoreText->text, "+" + std::to_string(c.experience));
        EXPECT_EQ(run.s.enemyScoreText->text, "+" + std::to_string(c.attribute));
        EXPECT_EQ(run.s.goldScoreText->text, "+0");
        EXPECT_EQ(run.s.questScoreText->text, "+0");
        EXPECT_EQ(run.s.highScoreStatsGOText->text, "Highscore: " + std::to_string(c.score));
        EXPECT_EQ(run.p.profile.readInt(kHighScore), c.score);
        // ASSERT, because runs[0] must not be read from an empty vector; a failure leaves the test
        // and skips the remaining cases.
        ASSERT_EQ(run.saver.runs.size(), 1u);
        const SavedRun& saved = run.saver.runs[0];
        EXPECT_EQ(saved.character, 0);
        EXPECT_EQ(saved.score, c.score);
        EXPECT_EQ(saved.winLose, 0);
        EXPECT_EQ(saved.expCol, c.experience);
        // The timer kept counting through the delay.
        EXPECT_GT(saved.time, timer);
        // Nothing is paid or opened by a loss.
        EXPECT_EQ(run.p.profile.readInt(kDiamonds), 0);
        EXPECT_EQ(run.p.profile.readInt(kWinCount), 0);
    }
}

// At 0.8 the fresh Knight scores 25, below the stored 900, and the label shows the stored best
// instead of this run's score.
TEST(RunEnd, AHigherStoredHighScoreStays) {
    EndOfRun run(0.8f);
    run.p.profile.writeInt(kHighScore, 900);
    run.s.healthStats = 0;
    run.s.UpdateAllStats();
    run.Seconds(1.2f);
    EXPECT_EQ(run.p.profile.readInt(kHighScore), 900);
    EXPECT_EQ(run.s.highScoreStatsGOText->text, "Highscore: 900");
}

// The bonus text is the score less e. In the first row 439 - 273 = 166, and (166 + 200) x 1.2 =
// 439.2, cut to 439. The 1.2 row pays and opens nothing but still counts as a win.
TEST(RunEnd, VictoryPaysAndOpensByDifficultyAndNeverTouchesTheHighScore) {
    struct Case {
        float diffM;
        int32_t score;
        std::string bonus, lord;
        int32_t diamonds;
        // Null where the victory opens nothing; otherwise compared by address with the keys in the
        // loop below.
        const IntKey* opened;
    };
    // Six bosses, 586 s played: e = 120 + the parts, then (e + 20 x 10) x 1.2.
    const Case cases[] = {
        {0.8f, 439, "+273", "1,0,0,0", 3, &kMediumDiff},
        {1.0f, 482, "+280", "0,1,0,0", 5, &kHardDiff},
        {1.5f, 561, "+293", "0,0,1,0", 8, &kNightDiff},
        {2.0f, 658, "+309", "0,0,0,1", 10, nullptr},
        {1.2f, 487, "+281", "0,0,0,0", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diffM);
        EndOfRun run(c.diffM);
        run.p.profile.writeInt(kHighScore, 7);
        // The timer runs on during the fireworks and reads about 586 s at the scoring. That is 614
        // s under 1200, ten full minutes, with enough room that one tick more or less changes
        // nothing.
        run.s.gameTimer = 586 - 3.2f;
        run.s.bossDefeatedCounter = 6;
        run.Seconds(3.0f);
        EXPECT_EQ(run.s.gameEndStadium, 2);
        EXPECT_FALSE(run.s.winScreenObject->ActiveSelf()) << "the fireworks play for 3.2 s";
        run.Seconds(0.25f);
        EXPECT_TRUE(run.s.winScreenObject->ActiveSelf());
        EXPECT_EQ(run.s.scoreStats, c.score);
        EXPECT_EQ(run.s.winGameTimeText->text, std::to_string(c.score));
        EXPECT_EQ(run.s.baseWinScoreText->text, "120");
        EXPECT_EQ(run.s.bonusWinScoreText->text, c.bonus);
        EXPECT_EQ(run.p.profile.readString(kLordAch), c.lord);
        EXPECT_EQ(run.p.profile.readInt(kDiamonds), c.diamonds);
        EXPECT_EQ(run.s.diamondsCountWinText->text, std::to_string(c.diamonds) + "x");
        for (const IntKey* flag : {&kMediumDiff, &kHardDiff, &kNightDiff})
            EXPECT_EQ(run.p.profile.readInt(*flag), c.opened == flag ? 1 : 0) << flag->name;
        EXPECT_EQ(run.p.profile.readInt(kWinCount), 1);
        EXPECT_EQ(run.p.profile.readInt(kWinAch), 1);
        EXPECT_EQ(run.p.profile.readInt(kHighScore), 7);
        ASSERT_EQ(run.saver.runs.size(), 1u);
        EXPECT_EQ(run.saver.runs[0].winLose, 1);
        EXPECT_EQ(run.saver.runs[0].score, c.score);
    }
}

// The difference to 1200 s is cut toward zero: 1230 s is half a minute late and gives 0, not -1.
// 1500 s gives -5, and (166 - 100) x 1.2 = 79.2 becomes 79.
TEST(RunEnd, TheTimeBonusIsTwentyAMinuteUnderTwentyMinutesAndAPenaltyAfter) {
    RunEndRules rules = ShippedRules();
    struct Case {
        float seconds;
        int32_t minutes, score;
    };
    // e = 166: (166 + 20 m) x 1.2, fraction dropped.
    const Case cases[] = {{600, 10, 439}, {1500, -5, 79}, {1230, 0, 199}, {0, 20, 679}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(RunScore::MinutesUnderPar(c.seconds, rules), c.minutes);
        EXPECT_EQ(RunScore::VictoryScore(166, c.seconds, rules), c.score);
    }
}

// A stored 0 counts as no record, like an absent entry; taken as a time it could not be beaten.
TEST(RunEnd, TheFirstVictoryKeepsItsTimeAndOnlyAFasterOneReplacesIt) {
    struct Case {
        std::optional<float> stored;
        float kept;
    };
    const Case cases[] = {{std::nullopt, 600}, {0, 600}, {700, 600}, {500, 500}};
    for (const Case& c : cases) {
        EndOfRun run(0.8f);
        if (c.stored) run.p.profile.writeFloat(kHighTime, *c.stored);
        run.s.gameTimer = 600 - 3.2f;
        run.s.bossDefeatedCounter = 6;
        run.Seconds(3.3f);
        EXPECT_NEAR(run.p.profile.readFloat(kHighTime), c.kept, 0.1f);
    }
}

TEST(RunEnd, TheExperiencePartCountsNoLevelPastTheTable) {
    StatsControler s;
    s.xpNeededToLvlUp = {10, 14, 18};
    s.levelStats = 9;
    s.xpStats = 6.9f;
    // (10 + 14 + 18 + 6) / 2 = 24.
    EXPECT_EQ(RunScore::Parts(s, 1.0f).experience, 24);
}

}  // namespace
