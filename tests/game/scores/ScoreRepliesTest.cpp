#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/net/HttpResult.h"
#include "engine/net/HttpService.h"
#include "game/scores/ChampionReply.h"
#include "game/scores/OnlineScoreReply.h"
#include "game/scores/ScoreUpload.h"

namespace {

std::vector<OnlineScoreRow> RowsOf(const std::string& body) {
    return OnlineScoreReply::Rows(OnlineScoreReply::Split(body));
}

std::string Many(int rows) {
    std::string body;
    for (int i = 0; i < rows; ++i)
        body += "P" + std::to_string(i) + ";" + std::to_string(i) + ";1;1,";
    return body;
}

}  // namespace

TEST(OnlineScoreReply, RowsKeepTheirOrderAndOnlyWholeRowsCount) {
    struct Expected {
        std::string name;
        int32_t score, hero;
    };
    struct Case {
        std::string body;
        std::vector<Expected> rows;
    } cases[] = {
        {"Alpha;1520;612.5;9,Beta Two;900;700;2,", {{"Alpha", 1520, 9}, {"Beta Two", 900, 2}}},
        {"Alpha;1520;612.5;9,Beta Two;900;700;2", {{"Alpha", 1520, 9}}},
        {"Alpha;1520;612.5;9", {}},
        {"", {}},
        {" Alpha One;1;1;0,Beta Two;2;2;1,", {{"AlphaOne", 1, 0}, {"Beta Two", 2, 1}}},
        // A hero outside 0-31 is passed over; a score past the int range reads as 0.
        {"X;5;1;99,Y;99999999999;1;3,", {{"Y", 0, 3}}},
        // Non-numbers read as 0; fewer than four fields is no row; fields past the fourth go.
        {"A;abc;x;zz,B;1;1;-1,C;2;2,D;7;1;31;junk;more,", {{"A", 0, 0}, {"D", 7, 31}}},
        {"Tab\tbed\x01;3;1;4,", {{"Tabbed", 3, 4}}},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ;1;1;1,", {{"ABCDEFGHIJKLMNOPQRSTUVWX", 1, 1}}},
        {"Zo\xC3\xAB;1;1;1,Ab ;2;2;2,", {{"Zo\xC3\xAB", 1, 1}, {"Ab ", 2, 2}}},
    };
    for (const auto& c : cases) {
        const auto rows = RowsOf(c.body);
        ASSERT_EQ(rows.size(), c.rows.size()) << c.body;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].name, c.rows[i].name) << c.body;
            EXPECT_EQ(rows[i].score, c.rows[i].score) << c.body;
            EXPECT_EQ(rows[i].hero, c.rows[i].hero) << c.body;
        }
    }
    EXPECT_FLOAT_EQ(RowsOf("Alpha;1520;612.5;9,")[0].time, 612.5f);
    EXPECT_EQ(RowsOf(Many(150)).size(), OnlineScoreReply::kMaxRows);
    EXPECT_EQ(RowsOf(Many(150)).back().name, "P99");
}

TEST(ChampionReply, OnlyANameAndAHeroCodeCount) {
    struct Case {
        std::string body;
        bool accepted;
        std::string name;
        int32_t code;
    } cases[] = {
        {"Alpha Beta;9", true, "AlphaBeta", 9},
        {"Alpha;9\n", true, "Alpha", 9},
        {"ABCDEFGHIJKLMNOPQRSTUVWX;31", true, "ABCDEFGHIJKLMNOPQRSTUVWX", 31},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY;0", false, "", 0},
        {"Alpha;9;1", false, "", 0},
        {"Alpha", false, "", 0},
        {";9", false, "", 0},
        {"Alpha;", false, "", 0},
        {"Alpha;32", false, "", 0},
        {"Alpha;-1", false, "", 0},
        {"Alpha;9x", false, "", 0},
        {"Al\x01pha;9", false, "", 0},
        {"", false, "", 0},
    };
    for (const auto& c : cases) {
        const auto champion = ChampionReply::Parse(c.body);
        ASSERT_EQ(champion.has_value(), c.accepted) << c.body;
        if (!champion) continue;
        EXPECT_EQ(champion->name, c.name);
        EXPECT_EQ(champion->code, c.code);
    }
}

TEST(ChampionReply, ErrorStatusOrAnHtmlPageIsNoChampion) {
    using ember::HttpResult;
    EXPECT_TRUE(ChampionReply::Read(HttpResult{200, "Alpha;9", "text/plain", ""}));
    EXPECT_FALSE(ChampionReply::Read(HttpResult{500, "Alpha;9", "text/plain", ""}));
    EXPECT_FALSE(ChampionReply::Read(HttpResult{404, "nobody;1", "text/plain", ""}));
    EXPECT_FALSE(ChampionReply::Read(HttpResult{200, "Alpha;9", "text/html; charset=utf-8", ""}));
    EXPECT_FALSE(ChampionReply::Read(HttpResult{200, "  <p>;9", "", ""}));
    EXPECT_FALSE(ChampionReply::Read(HttpResult{0, "", "", "timed out"}));
}

TEST(ScoreUpload, FormCarriesTheRunInTheServersOrder) {
    struct Case {
        std::string storedName;
        int32_t score;
        float time;
        std::string body;
    } cases[] = {
        {"", -35, 612.9f,
         "player_name=&player_score=0&player_time=612&player_hero=9&player_win=1&player_exp=40"},
        {"Beta Two", 1520, 0.5f,
         "player_name=Beta%20Two&player_score=1520&player_time=0&player_hero=9&player_win=1&"
         "player_exp=40"},
        // An old profile's name passes the name rule again: it cannot add rows of its own.
        {"Eve;999999;1;3,X", 10, 1,
         "player_name=Eve99999913X&player_score=10&player_time=1&player_hero=9&player_win=1&"
         "player_exp=40"},
    };
    for (const auto& c : cases) {
        const auto req = ScoreUpload::Request(c.storedName, 9, c.score, c.time, 1, 40);
        EXPECT_EQ(req.path, "/morvane-hs/send_score_savage.php");
        EXPECT_EQ(ember::HttpService::EncodeForm(req.form), c.body) << c.storedName;
    }
    EXPECT_EQ(ScoreUpload::WholeSeconds(-3.5f), 0);
    EXPECT_EQ(ScoreUpload::WholeSeconds(std::nanf("")), 0);
    EXPECT_EQ(ScoreUpload::WholeSeconds(3e10f), std::numeric_limits<int32_t>::max());
}
