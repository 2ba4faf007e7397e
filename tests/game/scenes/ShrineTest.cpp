/*
 * Walks the hero onto shrines headlessly and checks the blessing he gets and the badge that shows
 * it. A first visit raises a stat, sets the badge's picture and slides it in. A later visit to
 * another kind swaps the blessing, taking the old one back, while the same kind again just adds to
 * the visit count. The badge has two parts, which slide in and out together and are pressed in
 * turn.
 */
#include <algorithm>
#include <functional>

#include "engine/ui/Image.h"
#include "tests/game/scenes/EncounterFixture.h"

using namespace ember;

namespace {

class ShrineTest : public EncounterTest {
  protected:
    // Lays the shrine in column 7, so the hero must still face the middle. The 40 frames cover
    // both the step and the badge's slide.
    void Visit(const std::string& id) {
        Tile(7, control->playerRow, id);
        Click("actionButton");
        Frames(40);
    }
    float OnX() const { return shrine->shrineButtonOn->position.x; }
};

}  // namespace

TEST_F(ShrineTest, TheFirstBlessingSlidesTheBadgeInQuietly) {
    EXPECT_FLOAT_EQ(OnX(), ShrineVisualization::kOnOut);
    EXPECT_EQ(shrine->shrineImage->picture, "ui.shrine.none");
    int32_t str = stats->strStats;
    Tile(7, 0, "forest.shrine-of-strength");
    Click("actionButton");
    // Taken before the frames pass, so these are the sounds of the press itself.
    std::vector<std::string> sounds = Played();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "shrineTaken"), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "open"), 0);
    Frames(40);
    EXPECT_EQ(stats->strStats, str + 1);
    EXPECT_EQ(shrine->shrineImage->picture, "ui.shrine.strength");
    EXPECT_TRUE(shrine->shrineActive && shrine->clickOn);
    EXPECT_FLOAT_EQ(OnX(), ShrineVisualization::kOnIn);
    EXPECT_FLOAT_EQ(shrine->shrineButtonOff->position.x, ShrineVisualization::kOffIn);
}

TEST_F(ShrineTest, ASwitchTakesTheOldBlessingBack) {
    struct Case {
        const char* first;
        const char* second;
        // Health just before the switch. Losing the vitality blessing costs 5, but 4 - 5 is below
        // 1, so health stops at 1 while the maximum drops by the full 5.
        float health;
        std::function<void(const StatsControler&, const StatsControler&)> check;
        const char* badge;
    };
    const Case cases[] = {
        {"forest.shrine-of-strength", "desert.shrine-of-intellect", 30,
         [](const StatsControler& was, const StatsControler& s) {
             EXPECT_EQ(s.strStats, was.strStats - 1);
             EXPECT_EQ(s.intStats, was.intStats + 1);
         },
         "ui.shrine.intellect"},
        {"forest.shrine-of-vitality", "hell.shrine-of-agility", 4,
         [](const StatsControler& was, const StatsControler& s) {
             EXPECT_FLOAT_EQ(s.healthStats, 1);
             EXPECT_FLOAT_EQ(s.healthMaxStats, was.healthMaxStats - 5);
             EXPECT_EQ(s.vitStats, was.vitStats - 1);
             EXPECT_EQ(s.agiStats, was.agiStats + 1);
         },
         "ui.shrine.agility"},
    };
    for (const Case& c : cases) {
        // Without this the second case would begin with the first case's intellect blessing still
        // active.
        stats->activeShrine = 0;
        Visit(c.first);
        stats->healthStats = c.health;
        // A copy by value, taken with the first blessing in force; the "- 1" in the checks is
        // therefore that blessing taken back.
        StatsControler was = *stats;
        Visit(c.second);
        SCOPED_TRACE(c.second);
        c.check(was, *stats);
        EXPECT_EQ(shrine->shrineImage->picture, c.badge);
    }
}

TEST_F(ShrineTest, TheSameKindAgainOnlyCountsTheVisit) {
    Visit("forest.shrine-of-agility");
    // Drops the sound of the first visit, so the count below covers the second.
    Played();
    StatsControler was = *stats;
    Visit("desert.shrine-of-agility");
    EXPECT_EQ(stats->shrineVisited, was.shrineVisited + 1);
    EXPECT_EQ(stats->agiStats, was.agiStats);
    std::vector<std::string> sounds = Played();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "shrineTaken"), 0);
}

TEST_F(ShrineTest, PressingTheBadgeSlidesItOutAndIn) {
    Visit("forest.shrine-of-intellect");
    Played();
    Click("shrineButtonOn");
    Frames(30);
    EXPECT_FALSE(shrine->clickOn);
    EXPECT_FLOAT_EQ(OnX(), ShrineVisualization::kOnOut);
    EXPECT_FLOAT_EQ(shrine->shrineButtonOff->position.x, ShrineVisualization::kOffOut);
    Click("shrineButtonOff");
    Frames(30);
    EXPECT_TRUE(shrine->clickOn);
    EXPECT_FLOAT_EQ(OnX(), ShrineVisualization::kOnIn);
    EXPECT_EQ(Played(), (std::vector<std::string>{"close", "open"}));
    // Each part answers only in its own state.
    shrine->ClickShrineOff();
    // The badge is already in, so the call is ignored and starts no sound.
    EXPECT_TRUE(Played().empty());
}
