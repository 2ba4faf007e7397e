#pragma once
// One whole HTTP/1.1 reply as it goes on the wire: status line, headers and body made once, so a
// cached table is sent straight from memory by every connection that asks for it.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace scores {

struct HttpReply {
    int status = 200;
    size_t bodyBytes = 0;
    std::string wire;
};

// A text/plain reply; `extraHeaders` are whole lines ending in "\r\n".
std::shared_ptr<const HttpReply> MakeHttpReply(int status, std::string_view body,
                                               std::string_view extraHeaders = {});

}  // namespace scores
