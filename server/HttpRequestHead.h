#pragma once
// The head of an HTTP/1.x request (request line and headers) read from the bytes a connection has
// received so far: only what the score server needs, everything else in it is skipped.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace scores {

inline constexpr size_t kMaxRequestHeadBytes = 8192;

struct HttpRequestHead {
    std::string_view method;
    std::string_view path;  // the target without its query
    bool keepAlive = true;  // HTTP/1.1 without "Connection: close"
    bool expectContinue = false;
    uint64_t contentLength = 0;
    size_t headBytes = 0;  // through the blank line that ends the head
};

enum class HeadParse {
    Incomplete,   // the blank line has not arrived yet
    Done,         // `head` is filled; its views point into the buffer given
    Bad,          // not a request this server can read: 400
    TooLarge,     // no end within kMaxRequestHeadBytes: 431
    Unsupported,  // a transfer coding (chunked bodies): 501
};

HeadParse ParseRequestHead(std::string_view received, HttpRequestHead& head);

}  // namespace scores
