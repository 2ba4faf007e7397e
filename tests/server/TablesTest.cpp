// The eleven tables and the champion of the day: order, limits, filters and the day's and week's
// windows, against both stores.
#include <algorithm>

#include "tests/server/ServerFixture.h"

namespace {

class TablesTest : public ServerFixture {
  protected:
    void Upload(const std::string& name, int score, int time, int hero) {
        Form form;
        form.name = name;
        form.score = std::to_string(score);
        form.time = std::to_string(time);
        form.hero = std::to_string(hero);
        ASSERT_EQ(Post(form), 200) << name;
    }
};

TEST_P(TablesTest, RowsComeBestFirstAndEachClassTableHoldsItsHeroesOfEverySkin) {
    Upload("Ann", 100, 50, 0);  // Knight
    Upload("Bob", 100, 40, 8);  // Knight, skin 1: same score, faster run
    Upload("Cid", 200, 90, 3);  // King
    Upload("Dee", 100, 40, 1);  // Mage: ties Bob on score and time, came later
    Upload("Eli", 0, 10, 31);   // Templar, skin 3
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"get_highscore_savage.php",
         "Cid;200;90;3,Bob;100;40;8,Dee;100;40;1,Ann;100;50;0,Eli;0;10;31,"},
        {"get_highscore_day_savage.php",
         "Cid;200;90;3,Bob;100;40;8,Dee;100;40;1,Ann;100;50;0,Eli;0;10;31,"},
        {"get_highscore_week_savage.php",
         "Cid;200;90;3,Bob;100;40;8,Dee;100;40;1,Ann;100;50;0,Eli;0;10;31,"},
        {"get_highscore_knight_savage.php", "Bob;100;40;8,Ann;100;50;0,"},
        {"get_highscore_mage_savage.php", "Dee;100;40;1,"},
        {"get_highscore_ranger_savage.php", ""},
        {"get_highscore_king_savage.php", "Cid;200;90;3,"},
        {"get_highscore_barbarian_savage.php", ""},
        {"get_highscore_warlock_savage.php", ""},
        {"get_highscore_rogue_savage.php", ""},
        {"get_highscore_templar_savage.php", "Eli;0;10;31,"},
    };
    for (const auto& [script, expected] : cases) {
        const httplib::Result result = Get(kPath + script);
        ASSERT_TRUE(result) << script;
        EXPECT_EQ(result->status, 200) << script;
        EXPECT_EQ(result->body, expected) << script;
    }
    EXPECT_EQ(Table(kChampion), "Cid;3");
}

TEST_P(TablesTest, ATableShowsAtMostFiftyRows) {
    for (int i = 1; i <= 55; ++i) ASSERT_NO_FATAL_FAILURE(Upload("R" + std::to_string(i), i, 7, 5));
    for (const std::string& path : {kAllTime, kPath + "get_highscore_warlock_savage.php"}) {
        const std::string reply = Table(path);
        EXPECT_EQ(std::count(reply.begin(), reply.end(), ','), 50) << path;
        EXPECT_EQ(reply.substr(0, 10), "R55;55;7;5") << path;
        EXPECT_TRUE(reply.ends_with(",R6;6;7;5,")) << path;
    }
}

TEST_P(TablesTest, TheDayIsTheUtcDayAndItsChampionChangesAtMidnight) {
    SetTime(kSomeMidnight - 1);
    Upload("Late", 500, 60, 2);
    EXPECT_EQ(Table(kDay), "Late;500;60;2,");
    EXPECT_EQ(Table(kChampion), "Late;2");

    // Midnight: yesterday's replies are not served again, though no run was stored since.
    SetTime(kSomeMidnight);
    EXPECT_EQ(Table(kDay), "");
    const httplib::Result nobody = Get(kChampion);
    ASSERT_TRUE(nobody);
    EXPECT_EQ(nobody->status, 404);

    Upload("Early", 100, 60, 4);
    SetTime(kSomeMidnight + 1);
    EXPECT_EQ(Table(kDay), "Early;100;60;4,");
    EXPECT_EQ(Table(kChampion), "Early;4");
    EXPECT_EQ(Table(kWeek), "Late;500;60;2,Early;100;60;4,");
    EXPECT_EQ(Table(kAllTime), "Late;500;60;2,Early;100;60;4,");
}

TEST_P(TablesTest, TheWeekHoldsTheLastSevenDaysFromTheStartOfTheHour) {
    const int64_t stored = kSomeMidnight + 12 * 3600;  // 12:00:00
    SetTime(stored);
    Upload("Old", 300, 60, 0);
    SetTime(stored + 3 * 86400);
    Upload("New", 200, 60, 0);

    const int64_t weekLater = stored + 7 * 86400;
    SetTime(weekLater + 3599);  // 12:59:59 a week on: the window still starts at 12:00
    EXPECT_EQ(Table(kWeek), "Old;300;60;0,New;200;60;0,");
    SetTime(weekLater + 3600);  // 13:00:00: it has slid past the old run
    EXPECT_EQ(Table(kWeek), "New;200;60;0,");
    EXPECT_EQ(Table(kAllTime), "Old;300;60;0,New;200;60;0,");
}

TEST_P(TablesTest, RepliesAreCachedUntilTheNextStoredRun) {
    Upload("Ann", 100, 50, 0);
    const int before = store_->reads;
    EXPECT_EQ(Table(kAllTime), "Ann;100;50;0,");
    EXPECT_EQ(Table(kAllTime), "Ann;100;50;0,");
    EXPECT_EQ(Table(kChampion), "Ann;0");
    EXPECT_EQ(Table(kChampion), "Ann;0");
    EXPECT_EQ(store_->reads - before, 2);

    Upload("Bob", 200, 50, 0);
    EXPECT_EQ(Table(kAllTime), "Bob;200;50;0,Ann;100;50;0,");
    EXPECT_EQ(Table(kChampion), "Bob;0");
    EXPECT_EQ(store_->reads - before, 4);
}

TEST_P(TablesTest, UnknownScriptsAndOtherMethodsAreNotFound) {
    httplib::Client client = Client();
    for (const std::string& path : {kPath + "get_highscore_paladin_savage.php", kUpload,
                                    kPath + "get_highscore_savage.php/x"}) {
        const httplib::Result result = client.Get(path);
        ASSERT_TRUE(result) << path;
        EXPECT_EQ(result->status, 404) << "GET " << path;
    }
    for (const std::string& path : {kAllTime, kPath + "send_score_savageXphp"}) {
        const httplib::Result result =
            client.Post(path, Form().Body(), "application/x-www-form-urlencoded");
        ASSERT_TRUE(result) << path;
        EXPECT_EQ(result->status, 404) << "POST " << path;
    }
    EXPECT_EQ(Table(kAllTime), "");
}

EMBER_BOTH_STORES(TablesTest);

}  // namespace
