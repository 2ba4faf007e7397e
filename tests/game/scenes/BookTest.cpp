/*
 * Plays book encounters from opening to closing and checks the row chosen, the change to the
 * hero's stats, the walk to the next row and the sounds. A test sets the chance tables, opens a
 * book with one outcome number for each of success, neutral and fail, forces the roll through
 * Read, and then presses OK or rejects. The outcome is applied on OK, not when the roll is made.
 * Where one test opens several books, it lets frames pass after each closing before it opens the
 * next.
 */
#include <functional>
#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/DisplayDamage.h"
#include "tests/game/scenes/EncounterFixture.h"

using namespace ember;

TEST_F(EncounterTest, TheRollPicksTheRowBySuccessThenNeutralChance) {
    // failRate only feeds its label.
    book->successRate = {40};
    book->neutralRate = {35};
    book->failRate = {3};
    struct Case {
        int32_t roll;
        int32_t row;
    };
    // Rolls run from 1 to 100. With 40 and 35, success takes 1 to 40, neutral 41 to 75 and fail
    // the rest, so the cases sit on both edges of each band.
    for (Case c : {Case{1, BookScript::kSuccess}, Case{40, BookScript::kSuccess},
                   Case{41, BookScript::kNeutral}, Case{75, BookScript::kNeutral},
                   Case{76, BookScript::kFail}, Case{100, BookScript::kFail}}) {
        OpenBook("forest.red-book", 0, 0, 0);
        EXPECT_EQ(book->firstPrecentage->text, "40%");
        EXPECT_EQ(book->thirdPrecentage->text, "3%");
        Read(c.roll);
        EXPECT_EQ(book->randomRowSelected, c.row) << "roll " << c.roll;
        Click("bookPanel/card/okButton");
        Frames(70);
    }
}

TEST_F(EncounterTest, TheChanceTablesHoldTheirLastEntryPastTheirEnd) {
    book->successRate = {10, 20, 30};
    book->neutralRate = {30, 30, 30};
    book->failRate = {60, 50, 40};
    // Agility is the index into the tables. 1 reads the second entry, 20%, and 2 the last, 30%. 40
    // is past the end and still reads 30%.
    for (auto [agility, shown] : {std::pair{1, "20%"}, std::pair{2, "30%"}, std::pair{40, "30%"}}) {
        stats->agiStats = agility;
        OpenBook("forest.blue-book", 0, 0, 0);
        EXPECT_EQ(book->firstPrecentage->text, shown) << agility;
        // Only the table lookup is held back; the level itself keeps the full agility, 40 in the
        // last case.
        EXPECT_EQ(book->levelOfBookStats, agility);
        Click("bookPanel/card/rejectButton");
        Frames(70);
    }
}

// Each outcome of the effect table is applied on OK, by act.
TEST_F(EncounterTest, OkAppliesTheChosenOutcomeOfTheAct) {
    // The number of bosses beaten sets the act: 0 and 1 give act I, 2 and 3 act II, 4 and 5 act
    // III. The roll picks the row, and success, neutral and fail are the outcome numbers put in
    // the three rows. before prepares the stats and check reads them after OK.
    struct Case {
        const char* what;
        int32_t bosses, roll, success, neutral, fail;
        std::function<void(StatsControler&)> before;
        std::function<void(const StatsControler&)> check;
    };
    const Case cases[] = {
        {"act II fail 2 with 4 gold", 2, 100, 0, 0, 2,
         [](StatsControler& s) { s.goldsStats = 4, s.goldCount = 10; },
         [](const StatsControler& s) {
             // The loss is five gold, and 4 - 5 stops at 0.
             EXPECT_EQ(s.goldsStats, 0);
             EXPECT_EQ(s.goldCount, 10);
         }},
        {"act II fail 2 with 9 gold", 3, 100, 0, 0, 2,
         [](StatsControler& s) { s.goldsStats = 9, s.goldCount = 10; },
         [](const StatsControler& s) {
             // With enough gold the whole loss is taken: 9 - 5 = 4.
             EXPECT_EQ(s.goldsStats, 4);
             EXPECT_EQ(s.goldCount, 10);
         }},
        {"act I success 5: gold", 1, 1, 5, 0, 0,
         [](StatsControler& s) { s.goldsStats = 1, s.goldCount = 1; },
         [](const StatsControler& s) {
             // A gain of eight goes to both fields, 1 + 8 = 9.
             EXPECT_EQ(s.goldsStats, 9);
             EXPECT_EQ(s.goldCount, 9);
         }},
        {"act III neutral 2 at 4 of 5 action points", 4, 60, 0, 2, 0,
         [](StatsControler& s) { s.maxActionPointsStats = 5, s.actionPointsStats = 4; },
         [](const StatsControler& s) { EXPECT_EQ(s.actionPointsStats, 5); }},
        {"act III success 1: intellect", 5, 1, 1, 0, 0, [](StatsControler& s) { s.intStats = 2; },
         [](const StatsControler& s) { EXPECT_EQ(s.intStats, 3); }},
        {"act II success 0: maximum health", 2, 1, 0, 0, 0,
         [](StatsControler& s) { s.healthStats = 20, s.healthMaxStats = 30; },
         [](const StatsControler& s) {
             // Both values rise by six, so the hero gains the new health at once: 20 to 26, and 30
             // to 36.
             EXPECT_FLOAT_EQ(s.healthStats, 26);
             EXPECT_FLOAT_EQ(s.healthMaxStats, 36);
         }},
        {"act I fail 1: damage shown as a trap hit", 0, 100, 0, 0, 1,
         [](StatsControler& s) { s.healthStats = 20; },
         [](const StatsControler& s) { EXPECT_FLOAT_EQ(s.healthStats, 15); }},
    };
    // Under these chances the rolls used above land as named: 1 is a success, 60 neutral and 100 a
    // fail.
    book->successRate = {40};
    book->neutralRate = {35};
    book->failRate = {25};
    for (const Case& c : cases) {
        stats->bossDefeatedCounter = c.bosses;
        // A new act draws its quest here rather than among the book's draws.
        stats->UpdateAllStats();
        // Set after the update, so these values are what the book starts from.
        c.before(*stats);
        // All cases share one run, so row and score are compared with their values before this
        // book and not with fixed numbers.
        int32_t row = control->playerRow, score = stats->scoreStats;
        OpenBook("forest.green-book", c.success, c.neutral, c.fail);
        Read(c.roll);
        Click("bookPanel/card/okButton");
        SCOPED_TRACE(c.what);
        c.check(*stats);
        EXPECT_FALSE(Shown(control->bookPanel));
        // The panel is hidden by the click itself, but the step to the next row needs these
        // frames.
        Frames(2);
        EXPECT_EQ(control->playerRow, row + 1);
        EXPECT_EQ(stats->scoreStats, score + 1);
        Frames(70);
    }
    // Each of the seven books read counts once, whatever its outcome.
    EXPECT_EQ(Profile().readInt(kScholarAch), 7);
    // The last case took health from 20 to 15, and its damage number is still in the label.
    EXPECT_EQ(stats->displayDamage->damageReciveText->text, "5");
}

TEST_F(EncounterTest, AFatalBookKillsOnOkAndTheHeroStaysOnHisRow) {
    stats->healthStats = 5;
    // With no chance of success or neutral, any roll falls through to fail.
    book->successRate = {0};
    book->neutralRate = {0};
    OpenBook("forest.red-book", 0, 0, 0);
    Read(50);
    EXPECT_EQ(book->randomRowSelected, BookScript::kFail);
    int32_t score = stats->scoreStats;
    Click("bookPanel/card/okButton");
    Frames(5);
    EXPECT_TRUE(stats->isEnd);
    EXPECT_FLOAT_EQ(stats->healthStats, 0);
    // Death on OK cancels both the step forward and the point of score that a survived book gives.
    EXPECT_EQ(control->playerRow, 0);
    EXPECT_EQ(stats->scoreStats, score);
}

TEST_F(EncounterTest, RejectWalksOnAndChangesNothing) {
    // Values other than zero let a change in either direction show.
    stats->goldsStats = 5;
    stats->strStats = 4;
    float health = stats->healthStats;
    OpenBook("forest.red-book", 0, 0, 0);
    // Reading the log also empties it, so the later check sees only the sounds of the rejection.
    EXPECT_EQ(Played(), (std::vector<std::string>{"itemAppear"}));
    // Escape rejects the book, before the menu button beside it.
    std::ostringstream out;
    Console console(HeadlessApp(), out);
    ASSERT_EQ(console.RunText("key back\nframes 1\n"), 0) << out.str();
    EXPECT_FALSE(Shown(scene->Find("menuPanel")));
    EXPECT_EQ(Played(), (std::vector<std::string>{"close", "walk"}));
    Frames(2);
    EXPECT_EQ(control->playerRow, 1);
    EXPECT_EQ(stats->goldsStats, 5);
    EXPECT_EQ(stats->strStats, 4);
    EXPECT_FLOAT_EQ(stats->healthStats, health);
    // Only a book that is read counts; a rejected one leaves the counter alone.
    EXPECT_EQ(Profile().readInt(kScholarAch), 0);
}

// The reveal after Read: the rows not chosen dim one after the other, the outcome sounds at
// 1.3 s, and OK can only be pressed once it has faded in.
TEST_F(EncounterTest, ReadRevealsTheChosenRowOnItsTimes) {
    book->successRate = {40};
    book->neutralRate = {35};
    OpenBook("forest.red-book", 0, 0, 0);
    Played();
    // The order of the two values matters: the first is the roll, the second decides which of the
    // unchosen rows dims first. Swapped, the roll would be 1 and the book a success.
    Force({50, 1});  // neutral; fail dims first, then success
    Click("bookPanel/card/readButton");
    EXPECT_FALSE(Shown(&book->readButton->GetNode()));
    EXPECT_FALSE(Shown(&book->rejectButton->GetNode()));
    std::vector<std::pair<int, std::string>> sounds;
    bool okEarly = false;
    // Steps single frames so that each sound can be tied to its frame. At 60 frames a second,
    // frame 54 is 0.9 s and frame 78 is 1.3 s.
    for (int frame = 1; frame <= 110; ++frame) {
        Frames(1);
        // The menu's music manager, kept across screens, may start its looping tracks meanwhile.
        static const std::set<std::string> kTracks = {"menu", "shop", "forest", "desert",
                                                      "hell", "boss", "score"};
        for (const auto& s : Played())
            if (!kTracks.count(s)) sounds.emplace_back(frame, s);
        // OK must be inert through frame 95 and pressable by frame 110, which leaves the exact
        // frame open.
        if (frame < 96 && book->okButton->Pressable()) okEarly = true;
        // At 0.75 s the fail row has nearly finished dimming while the success row has not begun,
        // which proves that they go in turn.
        if (frame == 45) {
            EXPECT_LT(book->thirdAnswer->GetNode().color.a, 0.25f);
            EXPECT_FLOAT_EQ(book->firstAnswer->GetNode().color.a, 1);
        }
    }
    EXPECT_FALSE(okEarly);
    EXPECT_TRUE(book->okButton->Pressable());
    // The read sound at once, the book's page turn at 0.9 s, then the neutral sound at 1.3 s.
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_EQ(sounds[0], (std::pair<int, std::string>{1, "open"}));
    EXPECT_NEAR(sounds[1].first, 54, 1);
    EXPECT_EQ(sounds[1].second, "itemAppear");
    EXPECT_NEAR(sounds[2].first, 78, 1);
    EXPECT_EQ(sounds[2].second, "bookNeutral");
    EXPECT_FLOAT_EQ(book->secondAnswer->GetNode().color.a, 1);
    // An unchosen row stays visible at a fifth of its opacity; its text ends at 50 of 255, about
    // 0.196. The chosen row keeps 1.
    EXPECT_NEAR(book->firstAnswer->GetNode().color.a, 0.2f, 1e-4);
    EXPECT_NEAR(book->firstAnswerText2->GetNode().color.a, 50.0f / 255, 1e-4);
}

// Pressing in every frame around the panel closing acts once: one row, one point of score.
TEST_F(EncounterTest, PressingEveryFrameAroundTheBookClosingActsOnce) {
    OpenBook("forest.red-book", 0, 0, 0);
    Read(1);
    int32_t score = stats->scoreStats;
    // The presses go on after the first one is accepted. If a later one still reached the closing
    // book, the row or the score would rise by two.
    PressActionEveryFrame(25);
    EXPECT_EQ(control->playerRow, 1);
    EXPECT_EQ(stats->scoreStats, score + 1);
    EXPECT_EQ(Profile().readInt(kScholarAch), 1);
}
