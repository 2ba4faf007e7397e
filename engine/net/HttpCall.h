#pragma once
// The asker's hold on a request in flight. The service keeps the transfer; the call only looks
// at it. Dropping the call (its screen object or routine destroyed) cancels the request, so a
// late reply never reaches an object that is gone.
#include <memory>

#include "engine/net/HttpResult.h"

namespace ember {

// Shared between the service and the asker; only the main thread touches it.
struct HttpExchange {
    bool done = false;
    bool cancelled = false;
    HttpResult result;
};

class HttpCall {
  public:
    HttpCall() = default;
    explicit HttpCall(std::shared_ptr<HttpExchange> exchange) : exchange_(std::move(exchange)) {}
    HttpCall(HttpCall&&) noexcept = default;
    HttpCall& operator=(HttpCall&& other) noexcept;
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;
    ~HttpCall() { Cancel(); }

    // An empty call counts as done and failed.
    bool Done() const { return !exchange_ || exchange_->done; }
    const HttpResult& Result() const;
    void Cancel();

  private:
    std::shared_ptr<HttpExchange> exchange_;
};

}  // namespace ember
