// Uploads: what is stored, what is turned away with nothing stored, names that try to forge rows,
// and the per-address limit, against both stores.
#include <algorithm>

#include "server/RateLimiter.h"
#include "tests/server/ServerFixture.h"

namespace {

class UploadTest : public ServerFixture {};

std::string Padded(std::string body, size_t size) {
    body += "&pad=";
    body.resize(size, 'x');
    return body;
}

TEST_P(UploadTest, AGoodUploadIsStoredWithTheTimeItArrived) {
    SetTime(kSomeMidnight + 3600);
    ASSERT_EQ(Post(Form{"Alpha", "1520", "612", "9", "1", "40"}), 200);
    EXPECT_EQ(Table(kAllTime), "Alpha;1520;612;9,");
    EXPECT_EQ(Table(kDay), "Alpha;1520;612;9,");
    // The limits themselves are taken, and fields the game does not send are ignored.
    ASSERT_EQ(Post(Form{"Max", "1000000", "0", "31", "0", "0"}), 200);
    ASSERT_EQ(PostBody(Padded(Form{"Pad", "0", "1", "0", "0", "0"}.Body(), 4096))->status, 200);
    EXPECT_EQ(Table(kAllTime), "Max;1000000;0;31,Alpha;1520;612;9,Pad;0;1;0,");
}

TEST_P(UploadTest, HostileUploadsAreTurnedAwayAndNothingIsStored) {
    const std::string good = Form().Body();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"body over 4 KiB", Padded(good, 4097)},
        {"empty body", ""},
        {"no player_name", "player_score=1&player_time=1&player_hero=1&player_win=0&player_exp=1"},
        {"no player_exp", "player_name=A&player_score=1&player_time=1&player_hero=1&player_win=0"},
        {"score not a number", Form{"A", "12a", "1", "1", "0", "1"}.Body()},
        {"score empty", Form{"A", "", "1", "1", "0", "1"}.Body()},
        {"score with a fraction", Form{"A", "1.5", "1", "1", "0", "1"}.Body()},
        {"score negative", Form{"A", "-1", "1", "1", "0", "1"}.Body()},
        {"score over a million", Form{"A", "1000001", "1", "1", "0", "1"}.Body()},
        {"score past 32 bits", Form{"A", "99999999999", "1", "1", "0", "1"}.Body()},
        {"hero negative", Form{"A", "1", "1", "-1", "0", "1"}.Body()},
        {"hero 32", Form{"A", "1", "1", "32", "0", "1"}.Body()},
        {"win 2", Form{"A", "1", "1", "1", "2", "1"}.Body()},
        {"time negative", Form{"A", "1", "-1", "1", "0", "1"}.Body()},
        {"exp negative", Form{"A", "1", "1", "1", "0", "-5"}.Body()},
        {"score given twice", good + "&player_score=5"},
        {"broken escape",
         "player_name=%G1&player_score=1&player_time=1&player_hero=1&player_win=0"
         "&player_exp=1"},
        {"SQL in a number", Form{"A", "1); DROP TABLE runs; --", "1", "1", "0", "1"}.Body()},
    };
    for (const auto& [what, body] : cases) {
        const httplib::Result result = PostBody(body);
        ASSERT_TRUE(result) << what;
        EXPECT_EQ(result->status, 400) << what;
    }
    EXPECT_EQ(Table(kAllTime), "");
    EXPECT_EQ(Table(kDay), "");
    // The store still works after all that.
    ASSERT_EQ(Post(Form()), 200);
    EXPECT_EQ(Table(kAllTime), "Alpha;1520;612;9,");
}

TEST_P(UploadTest, NamesPassTheNameRuleAndCannotForgeRows) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Eve;999999;1;3,X", "Eve99999913X"},
        {"  Beta Two  ", "Beta Two"},
        {"", "Anonymous"},
        {";,;", "Anonymous"},
        {"Tab\tLine\nEnd", "TabLineEnd"},
        {"Jos\xc3\xa9", "Jos"},
        {"<b>Robert'); DROP TABLE runs;--", "bRobert DROP"},
        {"ThirteenChars", "ThirteenChar"},
    };
    std::string expected;
    int score = 1000;
    for (const auto& [sent, stored] : cases) {
        Form form;
        form.name = sent;
        form.score = std::to_string(--score);
        ASSERT_EQ(Post(form), 200) << sent;
        expected += stored + ";" + form.score + ";612;9,";
    }
    EXPECT_EQ(Table(kAllTime), expected);
}

TEST_P(UploadTest, AnAddressGetsFiveUploadsAtOnceThenOneEverySixSeconds) {
    scores::ServerConfig config;  // the limit as deployed: 10 a minute, a burst of 5
    StartServer(config);
    SetTime(kSomeMidnight + 3600);
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Post(Form()), 200) << i;
    const httplib::Result refused = PostBody(Form().Body());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 429);
    EXPECT_EQ(refused->get_header_value("Retry-After"), "6");

    SetTime(kSomeMidnight + 3605, 900);
    EXPECT_EQ(Post(Form()), 429);
    SetTime(kSomeMidnight + 3606);
    EXPECT_EQ(Post(Form()), 200);
    EXPECT_EQ(Post(Form()), 429);
    const std::string reply = Table(kAllTime);
    EXPECT_EQ(std::count(reply.begin(), reply.end(), ','), 6);
    // Tables are never limited.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Get(kAllTime)->status, 200);
}

TEST_P(UploadTest, UploadsArrivingTogetherAreAllStoredAndAcknowledged) {
    scores::ServerConfig config;
    config.rateLimit = false;
    StartServer(config);
    constexpr int kSenders = 16;
    constexpr int kEach = 5;
    std::vector<std::thread> senders;
    std::atomic<int> acknowledged = 0;
    for (int t = 0; t < kSenders; ++t) {
        senders.emplace_back([&, t] {
            httplib::Client client = Client();
            for (int i = 0; i < kEach; ++i) {
                Form form;
                form.name = "S" + std::to_string(t) + "x" + std::to_string(i);
                form.score = std::to_string(t * kEach + i);
                const auto result =
                    client.Post(kUpload, form.Body(), "application/x-www-form-urlencoded");
                if (result && result->status == 200) ++acknowledged;
            }
        });
    }
    for (std::thread& t : senders) t.join();
    EXPECT_EQ(acknowledged, kSenders * kEach);
    EXPECT_EQ(store_->Top({0, std::nullopt, 1000}).size(), static_cast<size_t>(kSenders * kEach));
}

TEST_P(UploadTest, TheLogHasOneLinePerRequestAndNoBody) {
    Form form;
    form.name = "Zanzibar";
    ASSERT_EQ(Post(form), 200);
    ASSERT_EQ(PostBody("player_name=Quixote&player_score=x")->status, 400);
    Table(kAllTime);
    const std::vector<std::string> lines = LogLines(3);
    ASSERT_EQ(lines.size(), 3u);
    // A request's line is written once its reply has gone, so two requests in quick
    // succession may be logged in either order.
    auto logged = [&lines](const std::string& what) {
        return std::count_if(lines.begin(), lines.end(), [&what](const std::string& line) {
            return line.find(what) != std::string::npos;
        });
    };
    EXPECT_EQ(logged(" POST /morvane-hs/send_score_savage.php 200 "), 1);
    EXPECT_EQ(logged(" POST /morvane-hs/send_score_savage.php 400 "), 1);
    EXPECT_EQ(logged(" GET /morvane-hs/get_highscore_savage.php 200 "), 1);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("Zanzibar"), std::string::npos) << line;
        EXPECT_EQ(line.find("Quixote"), std::string::npos) << line;
    }
}

EMBER_BOTH_STORES(UploadTest);

TEST(RateLimiterTest, EachAddressHasItsOwnBucket) {
    scores::RateLimiter limiter(10, 5);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(limiter.Allow("10.0.0.1", 0));
    EXPECT_FALSE(limiter.Allow("10.0.0.1", 0));
    EXPECT_TRUE(limiter.Allow("10.0.0.2", 0));
    EXPECT_TRUE(limiter.Allow("10.0.0.1", 6000));
}

}  // namespace
