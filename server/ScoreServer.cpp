#include "server/ScoreServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <ctime>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "server/ScoreTables.h"
#include "server/UploadForm.h"

namespace scores {

namespace {

constexpr const char* kTextType = "text/plain; charset=utf-8";
constexpr int kListenBacklog = 1024;
// One slot per table, then the champion's.
constexpr size_t kChampionSlot = kTables.size();

const std::unordered_map<std::string_view, size_t>& SlotsByPath() {
    static const auto slots = [] {
        std::unordered_map<std::string_view, size_t> map;
        for (size_t i = 0; i < kTables.size(); ++i) map.emplace(kTables[i].path, i);
        map.emplace(kChampionPath, kChampionSlot);
        return map;
    }();
    return slots;
}

Window WindowOf(size_t slot) {
    return slot == kChampionSlot ? Window::Day : kTables[slot].window;
}

// A path as the log shows it: printable ASCII only, so a request cannot write lines of its own.
std::string Printable(std::string_view text) {
    constexpr size_t kMax = 200;
    std::string out;
    for (char c : text.substr(0, kMax)) out += (c >= 0x21 && c <= 0x7e) ? c : '?';
    if (text.size() > kMax) out += "...";
    return out;
}

// Made once a second per thread: a busy server logs thousands of lines in the same second.
std::string UtcStamp(int64_t ms) {
    thread_local std::time_t lastSecond = -1;
    thread_local char text[32];
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    if (seconds != lastSecond) {
        std::tm tm{};
        gmtime_r(&seconds, &tm);
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
        lastSecond = seconds;
    }
    return text;
}

void Reply(httplib::Response& res, int status, std::string body) {
    res.status = status;
    res.set_content(std::move(body), kTextType);
}

}  // namespace

int64_t SystemClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

ScoreServer::ScoreServer(ScoreStore& store, ServerConfig config, Clock clock, LogSink log)
    : store_(store),
      config_(config),
      clock_(std::move(clock)),
      log_(std::move(log)),
      limiter_(config.uploadsPerMinute, config.uploadBurst),
      cache_(kTables.size() + 1),
      commits_(store),
      http_(std::make_unique<httplib::Server>()) {
    Routes();
}

ScoreServer::~ScoreServer() = default;

void ScoreServer::Routes() {
    httplib::Server& http = *http_;
    const size_t threads = static_cast<size_t>(std::max(1, config_.threads));
    http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // Without it a small reply waits for the peer's delayed ACK: a few hundred requests a second.
    http.set_tcp_nodelay(true);
    http.set_keep_alive_max_count(1000);
    http.set_keep_alive_timeout(2);
    http.set_read_timeout(5);
    http.set_write_timeout(5);
    http.set_payload_max_length(kMaxUploadBytes);
    // The listening socket is noted so that Bind can lengthen httplib's queue of 5 waiting
    // connections: a burst of players beyond it would wait a second for their SYN to be resent.
    http.set_socket_options([this](int sock) {
        const int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket_ = sock;
    });
    // Tables are looked up before httplib's pattern routing: they are nearly all the traffic.
    http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        return AnswerTable(req, res) ? httplib::Server::HandlerResponse::Handled
                                     : httplib::Server::HandlerResponse::Unhandled;
    });
    http.Post("/morvane-hs/send_score_savage\\.php",
              [this](const httplib::Request& req, httplib::Response& res) { Upload(req, res); });
    // An oversized body is turned away like any other bad upload.
    http.set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
            if (res.status != 413) return httplib::Server::HandlerResponse::Unhandled;
            Reply(res, 400, "upload too large");
            return httplib::Server::HandlerResponse::Handled;
        }));
    http.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        LogRequest(req, res);
    });
}

int ScoreServer::Bind(const std::string& host, int port) {
    const int bound =
        port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
    if (bound > 0 && listenSocket_ >= 0) listen(listenSocket_, kListenBacklog);
    return bound;
}

bool ScoreServer::Run() {
    {
        std::lock_guard lock(runMutex_);
        if (stopping_) return true;
        running_ = true;
    }
    const bool served = http_->listen_after_bind();
    finished_ = true;
    return served;
}

void ScoreServer::Stop() {
    {
        std::lock_guard lock(runMutex_);
        stopping_ = true;
        if (!running_) return;  // Run will not start serving
    }
    // httplib ignores a stop that comes before its loop has started: wait for the loop.
    while (!http_->is_running() && !finished_) std::this_thread::yield();
    http_->stop();
}

bool ScoreServer::AnswerTable(const httplib::Request& req, httplib::Response& res) {
    if (req.method != "GET") return false;
    const auto found = SlotsByPath().find(req.path);
    if (found == SlotsByPath().end()) return false;
    const size_t slot = found->second;
    const int64_t now = clock_() / 1000;
    std::shared_ptr<const CachedReply> reply = cache_.Find(slot, WindowStart(WindowOf(slot), now));
    if (!reply) {
        try {
            reply = MakeReply(slot, now);
        } catch (const StoreError& e) {
            log_(std::string("store: ") + e.what());
            reply = std::make_shared<const CachedReply>(CachedReply{500, "store unavailable"});
        }
    }
    res.status = reply->status;
    res.set_content(reply->body, kTextType);
    return true;
}

std::shared_ptr<const CachedReply> ScoreServer::MakeReply(size_t slot, int64_t now) {
    const uint64_t generation = cache_.Generation();
    const int64_t windowStart = WindowStart(WindowOf(slot), now);
    CachedReply reply;
    if (slot == kChampionSlot) {
        const std::vector<ScoreRow> best = store_.Top({windowStart, std::nullopt, 1});
        reply = best.empty() ? CachedReply{404, "nobody has played today"}
                             : CachedReply{200, FormatChampion(best.front())};
    } else {
        reply = {200, FormatTable(store_.Top(QueryFor(kTables[slot], now)))};
    }
    auto kept = std::make_shared<const CachedReply>(std::move(reply));
    cache_.Keep(slot, windowStart, generation, kept);
    return kept;
}

void ScoreServer::Upload(const httplib::Request& req, httplib::Response& res) {
    const int64_t nowMs = clock_();
    if (config_.rateLimit && !limiter_.Allow(req.remote_addr, nowMs)) {
        res.set_header("Retry-After", std::to_string(limiter_.RetryAfterSeconds()));
        return Reply(res, 429, "too many uploads");
    }
    UploadParse parsed = ParseUpload(req.body);
    if (!parsed.run) return Reply(res, 400, parsed.error);
    StoredRun& run = *parsed.run;
    run.name = StoredName(run.name);
    run.arrivedAt = nowMs / 1000;
    try {
        commits_.Add(run);
    } catch (const StoreError& e) {
        log_(std::string("store: ") + e.what());
        return Reply(res, 500, "store unavailable");
    }
    cache_.DropAll();
    Reply(res, 200, "OK");
}

void ScoreServer::LogRequest(const httplib::Request& req, const httplib::Response& res) const {
    log_(UtcStamp(clock_()) + " " + Printable(req.remote_addr) + " " + Printable(req.method) + " " +
         Printable(req.path) + " " + std::to_string(res.status) + " " +
         std::to_string(res.body.size()));
}

}  // namespace scores
