#include "tests/server/ServerFixture.h"

#include "server/StoreAddress.h"
#include "tests/server/PostgresCluster.h"

namespace {

// The cluster lives as long as the test program.
struct ClusterEnvironment : ::testing::Environment {
    void TearDown() override { PostgresCluster::StopShared(); }
};
const auto* const registered = ::testing::AddGlobalTestEnvironment(new ClusterEnvironment);

std::string Encode(const std::string& value) {
    return httplib::detail::encode_query_param(value);
}

}  // namespace

std::string Form::Body() const {
    return "player_name=" + Encode(name) + "&player_score=" + Encode(score) +
           "&player_time=" + Encode(time) + "&player_hero=" + Encode(hero) +
           "&player_win=" + Encode(win) + "&player_exp=" + Encode(exp);
}

void ServerFixture::SetUp() {
    folder_ = std::make_unique<TempFolder>();
    address_ = NewStoreAddress();
    ownedStore_ = std::make_unique<CountingStore>(scores::OpenScoreStore(address_));
    store_ = ownedStore_.get();
    scores::ServerConfig config;
    config.rateLimit = false;
    StartServer(config);
}

void ServerFixture::TearDown() {
    StopServer();
}

std::string ServerFixture::NewStoreAddress() {
    if (GetParam() == StoreKind::Sqlite) return folder_->File("scores.db");
    return PostgresCluster::Shared().CreateDatabase();
}

void ServerFixture::StartServer(scores::ServerConfig config) {
    StopServer();
    server_ = std::make_unique<scores::ScoreServer>(
        *store_, config, [this] { return nowMs_.load(); },
        [this](const std::string& line) {
            std::lock_guard lock(logMutex_);
            logLines_.push_back(line);
        });
    port_ = server_->Bind("127.0.0.1", 0);
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_->Run(); });
}

void ServerFixture::StopServer() {
    if (!server_) return;
    server_->Stop();
    thread_.join();
    server_.reset();
}

httplib::Result ServerFixture::Get(const std::string& path) {
    return Client().Get(path);
}

httplib::Result ServerFixture::PostBody(const std::string& body) {
    return Client().Post(kUpload, body, "application/x-www-form-urlencoded");
}

int ServerFixture::Post(const Form& form) {
    const httplib::Result result = PostBody(form.Body());
    return result ? result->status : -1;
}

std::string ServerFixture::Table(const std::string& path) {
    const httplib::Result result = Get(path);
    return result && result->status == 200 ? result->body : std::string();
}

std::vector<std::string> ServerFixture::LogLines(size_t count) {
    for (int i = 0; i < 100; ++i) {
        {
            std::lock_guard lock(logMutex_);
            if (logLines_.size() >= count) return logLines_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::lock_guard lock(logMutex_);
    return logLines_;
}
