#include "game/scores/Highscores.h"

#include <gtest/gtest.h>

#include "engine/net/HttpService.h"

#include "tests/game/TestSupport.h"

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/profile/ProfileKeys.h"
#include "game/scores/HighScoreScript.h"

namespace {

std::vector<int32_t> Scores(const Highscores& t) {
    std::vector<int32_t> out;
    for (const ScoreClass& r : t.highScoreEntryList) out.push_back(r.score);
    return out;
}

TEST(Highscores, StoresTheExactTextMembersInOrder) {
    Highscores t;
    t.Add({9, 1520, 1, 612.5f});
    EXPECT_EQ(t.Write(),
              R"({"highScoreEntryList":[{"character":9,"score":1520,"isWin":1,"time":612.5}]})");
    t.Add({26, 80, 0, 612.3f});
    EXPECT_EQ(t.Write(), R"({"highScoreEntryList":[{"character":9,"score":1520,"isWin":1,)"
                         R"("time":612.5},{"character":26,"score":80,"isWin":0,"time":612.3}]})");
    // What is written reads back as it was.
    const Highscores back = Highscores::Parse(t.Write());
    ASSERT_EQ(back.highScoreEntryList.size(), 2u);
    EXPECT_EQ(back.highScoreEntryList[1].character, 26);
    EXPECT_FLOAT_EQ(back.highScoreEntryList[1].time, 612.3f);
}

TEST(Highscores, BestFirstTiesByShorterTimeANegativeScoreCountsZero) {
    Highscores t;
    t.Add({0, 900, 0, 700.0f});
    t.Add({1, -35, 0, 20.0f});
    t.Add({2, 900, 1, 650.5f});
    t.Add({3, 1000, 1, 900.0f});
    EXPECT_EQ(Scores(t), (std::vector<int32_t>{1000, 900, 900, 0}));
    EXPECT_EQ(t.highScoreEntryList[1].time, 650.5f);
    EXPECT_EQ(t.highScoreEntryList[2].time, 700.0f);
}

TEST(Highscores, TwentyRowsAtMostALowerRunLeavesThemAHigherOnePushesTheLastOut) {
    Highscores full;
    for (int32_t i = 0; i < 20; ++i) full.Add({i % 8, 100 + 10 * i, 0, 300.0f});
    const std::string stored = full.Write();
    Highscores lower = Highscores::Parse(stored);
    lower.Add({5, 99, 1, 1.0f});
    EXPECT_EQ(lower.Write(), stored);
    Highscores higher = Highscores::Parse(stored);
    higher.Add({5, 105, 1, 1.0f});
    ASSERT_EQ(higher.highScoreEntryList.size(), 20u);
    EXPECT_EQ(higher.highScoreEntryList.back().score, 105);
    EXPECT_EQ(higher.highScoreEntryList.front().score, 290);
}

TEST(Highscores, ADamagedTextOrBadRowsNeverThrowAndTheGoodRowsStay) {
    const std::string good = R"({"character":3,"score":50,"isWin":0,"time":12.5})";
    struct Case {
        std::string text;
        std::size_t rows;
    };
    const Case cases[] = {
        {"", 0},
        {"{\"highScoreEntryList\":[" + good, 0},  // cut short
        {"not json at all", 0},
        {R"({"highScoreEntryList":5})", 0},
        {R"([1,2,3])", 0},
        {"{\"highScoreEntryList\":[" + good + "," + good + "]}", 2},
        {"{\"highScoreEntryList\":[" + good +
             R"(,{"character":"9","score":1,"isWin":0,"time":1}]})",
         1},
        {"{\"highScoreEntryList\":[" + good + R"(,{"character":40,"score":1,"isWin":0,"time":1}]})",
         1},
        {"{\"highScoreEntryList\":[" + good + R"(,{"character":-1,"score":1,"isWin":0,"time":1}]})",
         1},
        {"{\"highScoreEntryList\":[" + good + R"(,{"character":1,"score":1,"isWin":0}]})", 1},
        {"{\"highScoreEntryList\":[" + good +
             R"(,{"character":1,"score":1e12,"isWin":0,"time":1}]})",
         1},
        {"{\"highScoreEntryList\":[" + good +
             R"(,{"character":1,"score":99999999999,"isWin":0,"time":1}]})",
         1},
        {"{\"highScoreEntryList\":[" + good +
             R"(,{"character":1,"score":1,"isWin":0,"time":"x"}]})",
         1},
        {"{\"highScoreEntryList\":[" + good + R"(,null,7,"row"]})", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Highscores t = Highscores::Parse(c.text);
        EXPECT_EQ(t.highScoreEntryList.size(), c.rows);
        for (const ScoreClass& r : t.highScoreEntryList) EXPECT_EQ(r.character, 3);
    }
}

TEST(HighScoreScript, SaveAddsTheRunToTheStoredTableAndKeepsItsGoodRows) {
    ScratchProfile p;
    ember::HttpService offline("");  // the upload fails at once
    p.context.net = &offline;
    HighScoreScript script;
    script.context = &p.context;
    script.SaveHighScore(9, -35, 100.0f, 0, 4);
    EXPECT_EQ(p.profile.readString(kScoreTable),
              R"({"highScoreEntryList":[{"character":9,"score":0,"isWin":0,"time":100.0}]})");
    p.profile.writeString(kScoreTable,
                          R"({"highScoreEntryList":[{"character":2,"score":70,"isWin":1,)"
                          R"("time":50.0},{"character":99,"score":500,"isWin":1,"time":1.0}]})");
    script.SaveHighScore(26, 80, 612.5f, 1, 12);
    EXPECT_EQ(p.profile.readString(kScoreTable),
              R"({"highScoreEntryList":[{"character":26,"score":80,"isWin":1,"time":612.5},)"
              R"({"character":2,"score":70,"isWin":1,"time":50.0}]})");
}

TEST(HighScoreScript, WithNoTableStoredTheHallShowsTheNoResultsNotice) {
    ScratchProfile p;
    ember::Node notice;
    notice.SetActive(false);
    HighScoreScript script;
    script.context = &p.context;
    script.noResultsObject = &notice;
    script.ShowHighScore();
    EXPECT_TRUE(notice.ActiveSelf());
    EXPECT_EQ(script.rank, 1);
    EXPECT_FALSE(p.profile.contains(kScoreTable));
}

}  // namespace
