#pragma once
// The score server's connections, all served by one thread on epoll: requests are read without
// blocking, answered from memory at once (the tables) or later from another thread (an upload
// once it is committed), and the reply bytes are sent as they are, with no copy per request.
// Keep-alive, TCP_NODELAY on every connection, one request at a time per connection (a
// pipelined next one waits its turn), idle and slow connections closed.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/HttpReply.h"

namespace scores {

struct HttpRequest {
    uint64_t connection = 0;  // what Answer takes
    std::string_view method;
    std::string_view path;
    std::string_view body;
    std::string_view remoteAddr;
};

// One reply sent, for the log.
struct HttpExchange {
    std::string_view remoteAddr;
    std::string_view method;
    std::string_view path;
    int status = 0;
    size_t bodyBytes = 0;
};

struct HttpLoopConfig {
    size_t maxBodyBytes = 4096;
    int64_t idleMs = 2000;     // a kept-alive connection with no request
    int64_t requestMs = 5000;  // to receive one request, or to send its reply
};

class HttpLoop {
  public:
    // Called on the loop's thread with a whole request; it must Answer it, now or later. The
    // request's views last until the handler returns.
    using Handler = std::function<void(const HttpRequest&)>;
    using Logger = std::function<void(const HttpExchange&)>;

    HttpLoop(HttpLoopConfig config, Handler handler, Logger logger);
    ~HttpLoop();
    HttpLoop(const HttpLoop&) = delete;
    HttpLoop& operator=(const HttpLoop&) = delete;

    // Port 0 takes any free port. Returns the port, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop; false when nothing was bound.
    bool Run();
    // From any thread: stop taking connections, send the replies still owed, then Run returns.
    void Stop();
    // From any thread: the reply to the request waiting on `connection`. Dropped when the
    // connection has closed meanwhile.
    void Answer(uint64_t connection, std::shared_ptr<const HttpReply> reply);

  private:
    struct Connection;

    void Accept(int64_t now);
    void OnEvent(uint64_t id, uint32_t events, int64_t now);
    void Read(Connection& c, int64_t now);
    void Serve(Connection& c, int64_t now);
    void Refuse(Connection& c, int status, std::string_view why);
    bool Flush(Connection& c, int64_t now);
    void TakeAnswers(int64_t now);
    void Sweep(int64_t now);
    void BeginStop(int64_t now);
    void Close(Connection& c);
    void Watch(Connection& c, bool writable);
    void Reap();

    HttpLoopConfig config_;
    Handler handler_;
    Logger logger_;
    int epoll_ = -1;
    int wake_ = -1;
    int listen_ = -1;
    uint64_t nextId_ = 2;  // 0 and 1 tag the listening socket and the wake-up
    std::unordered_map<uint64_t, std::unique_ptr<Connection>> connections_;
    std::vector<uint64_t> closed_;
    int64_t acceptPausedUntil_ = 0;
    int64_t stopDeadline_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread::id loopThread_;
    std::mutex answersMutex_;
    std::vector<std::pair<uint64_t, std::shared_ptr<const HttpReply>>> answers_;
};

}  // namespace scores
