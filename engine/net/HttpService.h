#pragma once
// The game's one HTTP client, on libcurl's multi interface. Nothing here ever waits: Step, called
// once a frame, moves every transfer along as far as its sockets allow and finishes the ones
// that ended, on the main thread. Requests belong to this service, which outlives scenes: an
// asker holds an HttpCall (dropping it cancels the request), or sends and forgets (an upload
// that must finish whatever screen is shown).
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpCall.h"
#include "engine/net/HttpRequest.h"

namespace ember {

struct HttpLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;  // per request, redirects included
    std::size_t maxReplyBytes = 64 * 1024;
    int maxRedirects = 3;
};

class HttpService {
  public:
    // An empty base address, or one the policy refuses, leaves the service offline: every
    // request then fails at once without touching the network.
    explicit HttpService(std::string baseAddress, HttpLimits limits = {});
    ~HttpService();
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    bool Online() const { return online_; }
    const std::string& BaseAddress() const { return base_; }

    HttpCall Send(HttpRequest request);
    // Fire and forget; `done` (if any) is called from Step when it ends.
    void SendDetached(HttpRequest request, std::function<void(const HttpResult&)> done = {});
    // Once a frame.
    void Step();
    // At quit, with no more frames to come: waits on the sockets of what is still in flight (a
    // finished run's upload) until it has ended or `grace` is over, whichever comes first, and
    // drops the rest unfinished. Calls already cancelled are not waited for. Returns whether
    // everything ended.
    bool Drain(std::chrono::milliseconds grace);
    std::size_t InFlight() const { return transfers_.size(); }

    // name=value&... with every byte but A-Z a-z 0-9 - . _ ~ percent-encoded.
    static std::string EncodeForm(const std::vector<HttpRequest::Field>& fields);

    struct Transfer;  // one request in flight (HttpService.cpp)

  private:
    std::shared_ptr<HttpExchange> Start(HttpRequest request,
                                        std::function<void(const HttpResult&)> done);
    bool Begin(Transfer& t, const std::string& url);
    void Finish(Transfer& t, int curlCode);
    void Complete(Transfer& t);
    void Remove(Transfer& t);
    void DropCancelled();

    std::string base_;
    HttpLimits limits_;
    bool online_ = false;
    void* multi_ = nullptr;  // CURLM
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace ember
