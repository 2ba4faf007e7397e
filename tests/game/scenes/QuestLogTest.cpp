/*
 * Drives the quest log of a headless run and checks its notice, progress text, reroll, claim and
 * slide. SetUp loads the run screen, lets it settle for 40 frames and empties the record of
 * sounds. A test then sets a quest by template index, writes counters straight into the stats, and
 * advances frames or calls UpdateAllStats so that the log reads them. Forced random draws make the
 * next quest known in advance. Sounds are counted since the last Played(), so a test drops earlier
 * ones before it counts.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/progress/QuestCounters.h"
#include "game/progress/QuestLogScript.h"
#include "game/run/StatsControler.h"
#include "tests/game/scenes/ProgressFixture.h"

using namespace ember;

namespace {

// Templates of content/progress.json the cases name.
constexpr int kWolfHunt = 0;    // forest: 3 wolves, 20 gold
constexpr int kBridgeToll = 2;  // forest: a troll, +1 strength
constexpr int kPilgrim = 5;     // forest: a shrine, +10 health
constexpr int kWebs = 7;        // forest: 2 spiders

class QuestLogTest : public ProgressTest {
  protected:
    void SetUp() override {
        Load("GameScene");
        log = HeadlessApp().CurrentScene()->FindObjectOfType<QuestLogScript>();
        stats = HeadlessApp().CurrentScene()->FindObjectOfType<StatsControler>();
        ASSERT_TRUE(log && stats);
        Frames(40);
        Played();
    }
    void Open() {
        Click("questButton");
        Frames(30);
    }
    // Goes through the console to set the quest by template index, so a test does not depend on
    // the random quest the run began with. A failed ASSERT leaves only this helper; the test
    // itself goes on.
    void Quest(int index) { ASSERT_TRUE(Run("quest 1 " + std::to_string(index))); }
    std::string Progress() const { return log->progressNumber->text; }

    QuestLogScript* log = nullptr;
    StatsControler* stats = nullptr;
};

}  // namespace

TEST_F(QuestLogTest, TheRunStartsWithAForestQuestAndNoSound) {
    EXPECT_EQ(log->questAct, 1);
    ASSERT_NE(log->currentQuest, nullptr);
    EXPECT_EQ(Progress(), "0/" + std::to_string(log->currentQuest->questActionCount));
    EXPECT_TRUE(stats->isInfoQuest);
    EXPECT_TRUE(Shown(log->newQuestButton));
    // The log hides the notice when it opens.
    Open();
    EXPECT_FALSE(Shown(log->newQuestButton));
    EXPECT_EQ(Count(Played(), "newQuest"), 0);
}

TEST_F(QuestLogTest, ALevelUpTakesTheNoticesSharedSpot) {
    ASSERT_TRUE(Shown(log->newQuestButton));
    // Experience equal to the need is enough to level up. UpdateAllStats is called directly, so
    // the checks hold without a frame passing.
    stats->xpStats = static_cast<float>(stats->XpNeed());
    stats->UpdateAllStats();
    EXPECT_FALSE(Shown(log->newQuestButton));
    EXPECT_FALSE(stats->isInfoQuest);
    EXPECT_TRUE(Shown(stats->levelUpText));
    // The next quest takes the spot back.
    Quest(kWebs);
    EXPECT_TRUE(Shown(log->newQuestButton));
    EXPECT_FALSE(Shown(stats->levelUpText));
}

TEST_F(QuestLogTest, ARerollCostsThreeDiamondsAndIsThenSpentForTheAct) {
    struct Case {
        int32_t diamonds, left;
        bool rerolled;
    };
    for (Case c : {Case{3, 0, true}, Case{2, 2, false}}) {
        // Reloads the scene, because the first case spends the reroll; log and stats point into
        // the new scene afterwards.
        SetUp();
        Quest(kWolfHunt);
        Profile().writeInt(kDiamonds, c.diamonds);
        Open();
        HeadlessApp().GameRandom().ForceNext(kBridgeToll);
        Click("rerollButton");
        Frames(30);
        EXPECT_EQ(Profile().readInt(kDiamonds), c.left) << c.diamonds;
        EXPECT_EQ(log->randomForestQuest, c.rerolled ? kBridgeToll : kWolfHunt) << c.diamonds;
        EXPECT_EQ(log->rerollButton->interactable, !c.rerolled) << c.diamonds;
        EXPECT_EQ(log->rerollArrow->picture, c.rerolled ? log->arrowUsedSprite : log->arrowSprite);
        HeadlessApp().GameRandom().ForceNext(kWebs);
        EXPECT_EQ(CanClick("rerollButton"), !c.rerolled) << c.diamonds;
        // The second try changes no balance: 0 stays 0 after the paid reroll, and 2 stays 2 while
        // the button remains pressable.
        EXPECT_EQ(Profile().readInt(kDiamonds), c.left) << c.diamonds;
    }
}

TEST_F(QuestLogTest, ProgressPastTheTargetShowsTheClaimAndTheDoneSoundOnce) {
    Quest(kWebs);
    // Wolves do not count for a spider quest, so five kills still read 0/2.
    stats->wolfKill = 5;
    Frames(2);
    EXPECT_EQ(Progress(), "0/2");
    Profile().writeInt(kDiamonds, 3);
    Open();
    // The wolf hunt asks for 3 and the 5 kills from before the reroll count, so the quest is done
    // on arrival and the text shows 5/3, not capped at the target.
    HeadlessApp().GameRandom().ForceNext(kWolfHunt);
    Click("rerollButton");
    Frames(10);
    EXPECT_EQ(Progress(), "5/3");
    EXPECT_TRUE(log->isQuestResolve);
    EXPECT_TRUE(Shown(log->collectReward));
    EXPECT_EQ(log->questButton->picture, log->activeButton);
    EXPECT_EQ(Count(Played(), "questDone"), 1);
}

TEST_F(QuestLogTest, AClaimPaysUncappedHealthResetsTheCountersAndDrawsAgainAfterAMoment) {
    Quest(kPilgrim);
    stats->healthMaxStats = 30;
    // 28 + 10 gives 38, past the maximum of 30, which itself stays.
    stats->healthStats = 28;
    stats->shrineVisited = 1;
    // Not the pilgrim's counter: it shows that a claim clears the counters of other quests too.
    stats->spiderCount = 4;
    const int32_t claimed = Profile().readInt(kQuestAch);
    Open();
    Played();
    Click("collectReward");
    EXPECT_FLOAT_EQ(stats->healthStats, 38);
    EXPECT_FLOAT_EQ(stats->healthMaxStats, 30);
    for (QuestCounters::Counter c : QuestCounters::kByKind) EXPECT_EQ(stats->*c, 0);
    EXPECT_EQ(Profile().readInt(kQuestAch), claimed + 1);
    EXPECT_EQ(stats->questCountCompleted, 1);
    EXPECT_TRUE(Shown(log->questDoneButton));
    EXPECT_FALSE(CanClick("collectReward"));  // paid once
    EXPECT_FLOAT_EQ(stats->healthStats, 38);
    Frames(20);  // a third of a second: still the claimed quest
    EXPECT_TRUE(log->isRewardClaim);
    EXPECT_EQ(Count(Played(), "newQuest"), 0);
    // 30 frames after the claim, half a second in, the next quest has been drawn.
    Frames(10);
    EXPECT_FALSE(log->isRewardClaim);
    EXPECT_EQ(Count(Played(), "newQuest"), 1);
    EXPECT_EQ(Progress(), "0/" + std::to_string(log->currentQuest->questActionCount));
}

TEST_F(QuestLogTest, ANewActReplacesTheQuestAndRestoresTheReroll) {
    // Spent in act I or never used, the reroll stands at its place in act II.
    for (bool rerolled : {true, false}) {
        SetUp();
        Quest(kPilgrim);
        stats->shrineVisited = 1;
        Frames(2);
        ASSERT_TRUE(log->isQuestResolve);  // done but never claimed: lost with the act
        // Read before a reroll moves the object, as the place it must return to.
        const float home = log->rerollObject->position.x;
        Profile().writeInt(kDiamonds, 3);
        Open();
        if (rerolled) {
            Click("rerollButton");
            Frames(30);
            EXPECT_FLOAT_EQ(log->rerollObject->position.x, home - QuestLogScript::kRerollSlide);
        }
        // Two bosses beaten bring act II as soon as the stats update.
        stats->bossDefeatedCounter = 2;
        stats->UpdateAllStats();
        EXPECT_EQ(log->questAct, 2);
        EXPECT_TRUE(log->desertQuest);
        EXPECT_FALSE(log->isQuestResolve);
        EXPECT_TRUE(log->rerollButton->interactable);
        EXPECT_EQ(log->rerollArrow->picture, log->arrowSprite);
        Frames(30);
        EXPECT_FLOAT_EQ(log->rerollObject->position.x, home) << rerolled;
    }
}

TEST_F(QuestLogTest, ARerollDuringTheWaitAfterAClaimIsTheQuestThatStays) {
    Quest(kPilgrim);
    stats->shrineVisited = 1;
    Profile().writeInt(kDiamonds, 3);
    Open();
    Click("collectReward");
    // Five frames lie well within the wait, which lasts more than 20 frames after a claim.
    Frames(5);
    Played();
    HeadlessApp().GameRandom().ForceNext(kBridgeToll);
    Click("rerollButton");
    Frames(60);
    EXPECT_EQ(log->randomForestQuest, kBridgeToll);
    EXPECT_EQ(Profile().readInt(kDiamonds), 0);
    EXPECT_FALSE(log->nextQuestPending);
    // One sound over 60 frames shows that the draw the claim had pending did not follow the
    // reroll.
    EXPECT_EQ(Count(Played(), "newQuest"), 1);
}

TEST_F(QuestLogTest, TheLogSlidesInBesideItsButtonAndOut) {
    Node* button = &log->questButton->GetNode();
    const float y = button->position.y;
    Open();
    // -540 is the left edge of the screen, so the open and closed places are distances from that
    // edge.
    EXPECT_NEAR(button->position.x, -540 + QuestLogScript::kButtonOpenX, 0.01);
    EXPECT_NEAR(log->questLog->position.x, -540 + QuestLogScript::kLogOpenX, 0.01);
    EXPECT_FLOAT_EQ(log->questLog->position.y, y);
    EXPECT_EQ(Count(Played(), "open"), 1);
    // Escape closes the log; once closed it leaves Escape to the in-game menu.
    Run("key escape");
    Frames(30);
    EXPECT_NEAR(log->questLog->position.x, -540 + QuestLogScript::kLogClosedX, 0.01);
    EXPECT_EQ(log->questButton->picture, log->inactiveButton);
    EXPECT_EQ(Count(Played(), "close"), 1);
    EXPECT_FALSE(log->closeButton->interactable);
}
