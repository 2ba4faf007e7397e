// The game's side of the exchange against the real emberline-scores, started on 127.0.0.1 by
// the test: what the game posts is what the tables then answer, read the way the game reads them.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/HttpService.h"
#include "game/scores/ChampionReply.h"
#include "game/scores/OnlineScoreReply.h"
#include "game/scores/OnlineScoreTables.h"
#include "game/scores/ReplyText.h"
#include "game/scores/ScoreUpload.h"
#include "tests/server/ServerProcess.h"
#include "tests/server/TempFolder.h"

using namespace ember;

namespace {

HttpResult Finish(HttpService& net, HttpCall call) {
    for (int i = 0; i < 5000 && !call.Done(); ++i) {
        net.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return call.Result();
}

}  // namespace

TEST(ScoreServerExchange, PostedRunsComeBackInTheTablesTheGameReads) {
    TempFolder folder;
    ServerProcess server({"--db", folder.File("scores.db")}, folder.File("log.txt"));
    ASSERT_GT(server.Port(), 0) << server.Log();
    HttpService net("http://127.0.0.1:" + std::to_string(server.Port()));

    // Nobody played today: no champion, empty tables.
    EXPECT_FALSE(ChampionReply::Read(Finish(net, net.Send(HttpRequest::Get(kChampionPath)))));
    struct Run {
        const char* name;
        int32_t hero, score;
        float time;
    } runs[] = {
        {"Alpha Beta", 9, 1520, 612.9f},        // a Mage in skin 1
        {"", 2, -35, 80.0f},                    // no name, a negative score
        {"Eve;999999;1;3,X", 10, 900, 700.0f},  // a forged name from an old profile
    };
    for (const Run& r : runs) {
        const HttpResult posted =
            Finish(net, net.Send(ScoreUpload::Request(r.name, r.hero, r.score, r.time, 0, 40)));
        EXPECT_EQ(posted.status, 200) << r.name << ": " << posted.body;
    }
    const HttpResult all = Finish(net, net.Send(HttpRequest::Get(kOnlineScoreTables[0].path)));
    ASSERT_TRUE(ReplyText::Accepted(all)) << all.status << " " << all.error;
    const auto rows = OnlineScoreReply::Rows(OnlineScoreReply::Split(all.body));
    ASSERT_EQ(rows.size(), 3u) << all.body;
    EXPECT_EQ(rows[0].name, "AlphaBeta");  // the first row shows without spaces
    EXPECT_EQ(rows[0].score, 1520);
    EXPECT_EQ(rows[0].hero, 9);
    EXPECT_FLOAT_EQ(rows[0].time, 612.0f);
    EXPECT_EQ(rows[1].name, "Eve99999913X");
    EXPECT_EQ(rows[2].name, "Anonymous");
    EXPECT_EQ(rows[2].score, 0);

    const HttpResult mages = Finish(net, net.Send(HttpRequest::Get(kOnlineScoreTables[4].path)));
    EXPECT_EQ(OnlineScoreReply::Rows(OnlineScoreReply::Split(mages.body)).size(), 1u);
    const auto champion =
        ChampionReply::Read(Finish(net, net.Send(HttpRequest::Get(kChampionPath))));
    ASSERT_TRUE(champion);
    EXPECT_EQ(champion->name, "AlphaBeta");
    EXPECT_EQ(champion->code, 9);
}
