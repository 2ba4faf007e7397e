// The program itself: what it acknowledged survives kill -9, it stops cleanly on SIGTERM, and its
// log never holds a password or a body; against both stores.
#include <signal.h>

#include "server/StoreAddress.h"
#include "tests/server/PostgresCluster.h"
#include "tests/server/ServerFixture.h"
#include "tests/server/ServerProcess.h"

namespace {

class ProcessTest : public ::testing::TestWithParam<StoreKind> {
  protected:
    void SetUp() override {
        address_ = GetParam() == StoreKind::Sqlite ? folder_.File("scores.db")
                                                   : PostgresCluster::Shared().CreateDatabase();
    }
    std::unique_ptr<ServerProcess> Start(std::vector<std::string> args = {}) {
        args.insert(args.end(), {"--db", address_});
        auto process = std::make_unique<ServerProcess>(args, folder_.File("log"));
        EXPECT_GT(process->Port(), 0) << process->Log();
        return process;
    }

    TempFolder folder_;
    std::string address_;
};

TEST_P(ProcessTest, EveryAcknowledgedUploadSurvivesKillNine) {
    auto server = Start({"--no-rate-limit"});
    ASSERT_GT(server->Port(), 0);
    httplib::Client client("127.0.0.1", server->Port());
    constexpr int kRuns = 40;
    for (int i = 0; i < kRuns; ++i) {
        Form form;
        form.name = "Run" + std::to_string(i);
        form.score = std::to_string(i);
        const httplib::Result result =
            client.Post(kUpload, form.Body(), "application/x-www-form-urlencoded");
        ASSERT_TRUE(result);
        ASSERT_EQ(result->status, 200);
    }
    server->Signal(SIGKILL);  // at once, right after the last 200
    ASSERT_EQ(server->Wait(10), 128 + SIGKILL);

    const auto store = scores::OpenScoreStore(address_);
    const std::vector<scores::ScoreRow> rows = store->Top({0, std::nullopt, 100});
    ASSERT_EQ(rows.size(), static_cast<size_t>(kRuns));
    EXPECT_EQ(rows.front().name, "Run39");
    EXPECT_EQ(rows.back().name, "Run0");
}

TEST_P(ProcessTest, SigtermStopsTheServerCleanlyAndTheLogHoldsNoSecret) {
    auto server = Start();
    ASSERT_GT(server->Port(), 0);
    httplib::Client client("127.0.0.1", server->Port());
    Form form;
    form.name = "Zanzibar";
    ASSERT_EQ(client.Post(kUpload, form.Body(), "application/x-www-form-urlencoded")->status, 200);
    ASSERT_EQ(client.Get(kAllTime)->body, "Zanzibar;1520;612;9,");
    server->Signal(SIGTERM);
    EXPECT_EQ(server->Wait(10), 0);

    const std::string log = server->Log();
    EXPECT_NE(log.find("emberline-scores: stopped"), std::string::npos) << log;
    EXPECT_EQ(log.find("Zanzibar"), std::string::npos) << log;
    if (GetParam() == StoreKind::Postgres) {
        EXPECT_EQ(log.find(PostgresCluster::Shared().Password()), std::string::npos) << log;
        EXPECT_NE(log.find("postgresql://emberline:***@127.0.0.1:"), std::string::npos) << log;
    }
}

TEST_P(ProcessTest, AStoreThatCannotBeOpenedStopsWithStatusTwoAndNoSecret) {
    const std::string bad = GetParam() == StoreKind::Sqlite
                                ? folder_.File("no/such/folder/scores.db")
                                : "postgresql://emberline:wrong-secret@127.0.0.1:1/none";
    ServerProcess server({"--db", bad}, folder_.File("log"));
    EXPECT_EQ(server.Wait(10), 2);
    EXPECT_EQ(server.Log().find("wrong-secret"), std::string::npos) << server.Log();
}

EMBER_BOTH_STORES(ProcessTest);

}  // namespace
