/*
 * Lets go of a request by flagging its shared exchange, which the service then drops at its next
 * Step.
 */
#include "engine/net/HttpCall.h"

namespace ember {

HttpCall& HttpCall::operator=(HttpCall&& other) noexcept {
    if (this != &other) {
        // Cancelled first, or the request held until now would run on with nobody to read it.
        Cancel();
        exchange_ = std::move(other.exchange_);
    }
    return *this;
}

const HttpResult& HttpCall::Result() const {
    static const HttpResult kNone{0, "", "", "no request"};
    return exchange_ ? exchange_->result : kNone;
}

void HttpCall::Cancel() {
    if (exchange_ && !exchange_->done) exchange_->cancelled = true;
    exchange_.reset();
}

}  // namespace ember
