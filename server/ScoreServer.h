#pragma once
// The score server's HTTP side: the upload script, the eleven tables and the champion of the day,
// all served by one event loop (HttpLoop), with a per-address upload limit, cached table replies
// sent as they are, uploads committed together off the loop (CommitQueue) and one log line per
// request (never a body).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/CommitQueue.h"
#include "server/HttpLoop.h"
#include "server/RateLimiter.h"
#include "server/ReplyCache.h"
#include "server/ScoreStore.h"

namespace scores {

struct ServerConfig {
    bool rateLimit = true;
    double uploadsPerMinute = 10;
    double uploadBurst = 5;
};

// Wall-clock time in Unix milliseconds (UTC); tests set their own.
using Clock = std::function<int64_t()>;
// Takes one finished log line (no newline).
using LogSink = std::function<void(const std::string&)>;

int64_t SystemClockMs();

class ScoreServer {
  public:
    ScoreServer(ScoreStore& store, ServerConfig config, Clock clock, LogSink log);
    ScoreServer(const ScoreServer&) = delete;
    ScoreServer& operator=(const ScoreServer&) = delete;

    // Binds the listening socket; port 0 takes any free port. Returns the port, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop; returns false when it could not serve at all.
    bool Run();
    // From any thread: stops accepting, lets requests in progress finish, and makes Run return.
    void Stop();

  private:
    void Handle(const HttpRequest& req);
    void AnswerTable(const HttpRequest& req, size_t slot);
    void Upload(const HttpRequest& req);
    std::shared_ptr<const HttpReply> MakeReply(size_t slot, int64_t now);
    void LogRequest(const HttpExchange& exchange) const;

    ScoreStore& store_;
    ServerConfig config_;
    Clock clock_;
    LogSink log_;
    RateLimiter limiter_;
    ReplyCache cache_;
    HttpLoop loop_;
    CommitQueue commits_;  // after the loop: its last commits may still answer through it
    std::shared_ptr<const HttpReply> stored_;
    std::shared_ptr<const HttpReply> unavailable_;
    std::shared_ptr<const HttpReply> tooMany_;
    std::shared_ptr<const HttpReply> notFound_;
};

}  // namespace scores
