#pragma once
// A cpp-httplib server on 127.0.0.1 and a free port, on its own thread, for the network tests:
// the test gives it handlers and reads what it was sent.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HttpPeer {
  public:
    struct Seen {
        std::string method, path, body, contentType;
    };

    HttpPeer() {
        server_.set_tcp_nodelay(true);
        server_.set_logger([this](const httplib::Request& req, const httplib::Response&) {
            std::lock_guard lock(mutex_);
            seen_.push_back({req.method, req.path, req.body, req.get_header_value("Content-Type")});
        });
    }
    ~HttpPeer() { Stop(); }

    httplib::Server& Server() { return server_; }
    // Starts listening; call after the handlers are set.
    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        release = true;
        if (thread_.joinable()) {
            server_.stop();
            thread_.join();
        }
    }
    int Port() const { return port_; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<Seen> Requests() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    // A handler that never answers until the peer stops (or `release` is set).
    void Hang(const std::string& path) {
        server_.Get(path, [this](const httplib::Request&, httplib::Response& res) {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            res.set_content("late", "text/plain");
        });
    }
    std::atomic<bool> release = false;

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<Seen> seen_;
};
