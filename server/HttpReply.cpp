/*
 * Builds a reply as one string holding head and body, with the status and body size kept beside it
 * so they need not be read back out of the bytes.
 */
#include "server/HttpReply.h"

namespace scores {

namespace {

std::string_view Reason(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        default:
            return "Unknown";
    }
}

}  // namespace

std::shared_ptr<const HttpReply> MakeHttpReply(int status, std::string_view body,
                                               std::string_view extraHeaders) {
    auto reply = std::make_shared<HttpReply>();
    reply->status = status;
    reply->bodyBytes = body.size();
    std::string& wire = reply->wire;
    // The fixed text takes at most 107 bytes with the longest reason above, so 128 leaves room for
    // the length's digits and the appends need no second allocation.
    wire.reserve(128 + extraHeaders.size() + body.size());
    wire += "HTTP/1.1 ";
    wire += std::to_string(status);
    wire += ' ';
    wire += Reason(status);
    wire += "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: ";
    wire += std::to_string(body.size());
    wire += "\r\n";
    wire += extraHeaders;
    // This blank line ends the head, right after Content-Length when there are no extra headers.
    wire += "\r\n";
    wire += body;
    return reply;
}

}  // namespace scores
