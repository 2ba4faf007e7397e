/*
 * Reads a request head in one pass over the bytes received so far, copying nothing.
 * ParseRequestHead first looks for the blank line, then splits off the request line and walks the
 * headers, letting the small helpers compare, trim and convert. It keeps no state between calls,
 * so a caller holding an incomplete head calls again with the longer buffer and the search starts
 * over.
 */
#include "server/HttpRequestHead.h"

#include <cctype>

namespace scores {

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter: tolower is undefined for a negative char, which a byte above 127 may
        // be.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// True when the comma-separated list holds `token`.
bool ListHolds(std::string_view list, std::string_view token) {
    while (!list.empty()) {
        const size_t comma = list.find(',');
        // With no comma left, substr(0, npos) takes the whole rest, so "keep-alive, close" is
        // tested as "keep-alive" and then "close".
        if (SameLetters(Trimmed(list.substr(0, comma)), token)) return true;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

bool ParseRequestLine(std::string_view line, HttpRequestHead& head) {
    // Cutting at the first and last space leaves any extra space inside the target, where it is
    // refused: "GET /a b HTTP/1.1" gives the target "/a b".
    const size_t firstSpace = line.find(' ');
    const size_t lastSpace = line.rfind(' ');
    if (firstSpace == std::string_view::npos || firstSpace == 0 || lastSpace == firstSpace) {
        return false;
    }
    head.method = line.substr(0, firstSpace);
    for (char c : head.method) {
        if (c < 'A' || c > 'Z') return false;
    }
    const std::string_view target = line.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    if (target.empty() || target.front() != '/' || target.find(' ') != std::string_view::npos) {
        return false;
    }
    head.path = target.substr(0, target.find('?'));
    const std::string_view version = line.substr(lastSpace + 1);
    if (version == "HTTP/1.1") return true;
    head.keepAlive = false;  // an HTTP/1.0 connection is closed after its reply
    return version == "HTTP/1.0";
}

bool ParseLength(std::string_view value, uint64_t& length) {
    // Eighteen digits stay below 10^18, so the sum cannot overflow 64 bits. Signs and inner spaces
    // fail the digit test.
    if (value.empty() || value.size() > 18) return false;
    uint64_t n = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + static_cast<uint64_t>(c - '0');
    }
    length = n;
    return true;
}

}  // namespace

HeadParse ParseRequestHead(std::string_view received, HttpRequestHead& head) {
    const size_t end = received.find("\r\n\r\n");
    // An end found past the limit counts as none. The buffer is then longer than the limit too, so
    // the answer is TooLarge however the bytes were split on arrival.
    if (end == std::string_view::npos || end + 4 > kMaxRequestHeadBytes) {
        return received.size() >= kMaxRequestHeadBytes ? HeadParse::TooLarge
                                                       : HeadParse::Incomplete;
    }
    head = HttpRequestHead{};
    head.headBytes = end + 4;
    // Keeps the last line's own "\r\n", so each find below succeeds and `rest` becomes empty
    // exactly after the last header.
    std::string_view rest = received.substr(0, end + 2);
    size_t eol = rest.find("\r\n");
    if (!ParseRequestLine(rest.substr(0, eol), head)) return HeadParse::Bad;
    rest.remove_prefix(eol + 2);
    bool sawLength = false;
    while (!rest.empty()) {
        eol = rest.find("\r\n");
        const std::string_view line = rest.substr(0, eol);
        rest.remove_prefix(eol + 2);
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) return HeadParse::Bad;
        const std::string_view name = line.substr(0, colon);
        // Refuses "Name : value" and also a continuation line, which starts with a space or tab.
        if (name.find_first_of(" \t") != std::string_view::npos) return HeadParse::Bad;
        const std::string_view value = Trimmed(line.substr(colon + 1));
        if (SameLetters(name, "content-length")) {
            uint64_t length = 0;
            // A repeated length is accepted only when it is equal: 5 and 5 pass, 5 and 6 are Bad.
            if (!ParseLength(value, length) || (sawLength && length != head.contentLength)) {
                return HeadParse::Bad;
            }
            head.contentLength = length;
            sawLength = true;
        } else if (SameLetters(name, "transfer-encoding")) {
            return HeadParse::Unsupported;
        } else if (SameLetters(name, "connection")) {
            if (ListHolds(value, "close")) head.keepAlive = false;
        } else if (SameLetters(name, "expect")) {
            head.expectContinue = SameLetters(value, "100-continue");
        }
    }
    return HeadParse::Done;
}

}  // namespace scores
