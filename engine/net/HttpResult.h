#pragma once
// What became of one HTTP request: the status and body the peer answered, or why there was none.
#include <string>

namespace ember {

struct HttpResult {
    int status = 0;  // the HTTP status; 0 when no reply came
    std::string body;
    std::string contentType;  // as the peer named it, lower case
    std::string error;        // empty when a reply came in full

    // A whole reply with a 2xx status.
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

}  // namespace ember
