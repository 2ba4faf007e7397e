#pragma once
// The score server's HTTP side: the upload script, the eleven tables and the champion of the day
// on cpp-httplib, with a thread pool, TCP_NODELAY on every connection, a per-address upload
// limit, cached table replies and one log line per request (never a body).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "server/CommitQueue.h"
#include "server/RateLimiter.h"
#include "server/ReplyCache.h"
#include "server/ScoreStore.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace scores {

struct ServerConfig {
    bool rateLimit = true;
    double uploadsPerMinute = 10;
    double uploadBurst = 5;
    int threads = 64;
};

// Wall-clock time in Unix milliseconds (UTC); tests set their own.
using Clock = std::function<int64_t()>;
// Takes one finished log line (no newline).
using LogSink = std::function<void(const std::string&)>;

int64_t SystemClockMs();

class ScoreServer {
  public:
    ScoreServer(ScoreStore& store, ServerConfig config, Clock clock, LogSink log);
    ~ScoreServer();
    ScoreServer(const ScoreServer&) = delete;
    ScoreServer& operator=(const ScoreServer&) = delete;

    // Binds the listening socket; port 0 takes any free port. Returns the port, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop; returns false when it could not serve at all.
    bool Run();
    // From any thread: stops accepting, lets requests in progress finish, and makes Run return.
    void Stop();

  private:
    void Routes();
    bool AnswerTable(const httplib::Request& req, httplib::Response& res);
    void Upload(const httplib::Request& req, httplib::Response& res);
    std::shared_ptr<const CachedReply> MakeReply(size_t slot, int64_t now);
    void LogRequest(const httplib::Request& req, const httplib::Response& res) const;

    ScoreStore& store_;
    ServerConfig config_;
    Clock clock_;
    LogSink log_;
    RateLimiter limiter_;
    ReplyCache cache_;
    CommitQueue commits_;
    std::unique_ptr<httplib::Server> http_;
    int listenSocket_ = -1;
    std::mutex runMutex_;
    bool stopping_ = false;
    bool running_ = false;
    std::atomic<bool> finished_ = false;
};

}  // namespace scores
