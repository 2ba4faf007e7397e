#pragma once
// A score server in the test's own process on 127.0.0.1, over a fresh SQLite file or a fresh
// PostgreSQL database (the parameter), with a clock the test sets.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/ScoreServer.h"
#include "server/ScoreStore.h"
#include "tests/server/TempFolder.h"

enum class StoreKind { Sqlite, Postgres };

// Counts the tables the server asks of the store, to see its reply cache at work.
class CountingStore : public scores::ScoreStore {
  public:
    explicit CountingStore(std::unique_ptr<scores::ScoreStore> inner) : inner_(std::move(inner)) {}
    void AddRuns(const std::vector<const scores::StoredRun*>& runs) override {
        inner_->AddRuns(runs);
    }
    std::vector<scores::ScoreRow> Top(const scores::TableQuery& query) override {
        ++reads;
        return inner_->Top(query);
    }
    std::atomic<int> reads = 0;

  private:
    std::unique_ptr<scores::ScoreStore> inner_;
};

// 2026-03-10 00:00:00 UTC, a Tuesday.
inline constexpr int64_t kSomeMidnight = 1773100800;

// The six upload fields in the game's order.
struct Form {
    std::string name = "Alpha";
    std::string score = "1520";
    std::string time = "612";
    std::string hero = "9";
    std::string win = "0";
    std::string exp = "40";
    std::string Body() const;
};

class ServerFixture : public ::testing::TestWithParam<StoreKind> {
  protected:
    void SetUp() override;
    void TearDown() override;

    // (Re)starts the server with this configuration over the same store.
    void StartServer(scores::ServerConfig config);
    std::string NewStoreAddress();

    void SetTime(int64_t unixSeconds, int64_t ms = 0) { nowMs_ = unixSeconds * 1000 + ms; }
    httplib::Client Client() const { return httplib::Client("127.0.0.1", port_); }
    httplib::Result Get(const std::string& path);
    httplib::Result PostBody(const std::string& body);
    int Post(const Form& form);
    // The body of a table GET (empty when it failed).
    std::string Table(const std::string& path);

    std::unique_ptr<TempFolder> folder_;
    std::string address_;
    CountingStore* store_ = nullptr;
    // The log so far, once it has at least `count` lines (a line is written just after its reply
    // went out) or after a second.
    std::vector<std::string> LogLines(size_t count);

  private:
    void StopServer();

    std::unique_ptr<CountingStore> ownedStore_;
    std::unique_ptr<scores::ScoreServer> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int64_t> nowMs_ = (kSomeMidnight + 12 * 3600) * 1000;
    std::mutex logMutex_;
    std::vector<std::string> logLines_;
};

inline std::string StoreName(const ::testing::TestParamInfo<StoreKind>& info) {
    return info.param == StoreKind::Sqlite ? "Sqlite" : "Postgres";
}

// Runs a parameterised suite against both stores; ctest runs the two halves as separate tests.
#define EMBER_BOTH_STORES(Suite)                                                              \
    INSTANTIATE_TEST_SUITE_P(Sqlite, Suite, ::testing::Values(StoreKind::Sqlite), StoreName); \
    INSTANTIATE_TEST_SUITE_P(Postgres, Suite, ::testing::Values(StoreKind::Postgres), StoreName)

inline const std::string kPath = "/morvane-hs/";
inline const std::string kAllTime = kPath + "get_highscore_savage.php";
inline const std::string kDay = kPath + "get_highscore_day_savage.php";
inline const std::string kWeek = kPath + "get_highscore_week_savage.php";
inline const std::string kChampion = kPath + "get_highscore_day_single_savage_update.php";
inline const std::string kUpload = kPath + "send_score_savage.php";
