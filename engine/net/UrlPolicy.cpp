/*
 * Splits an address into scheme, host and port and decides from these whether it may be contacted.
 * Allowed and RedirectAllowed both rest on Parse, and an address it cannot split is refused.
 * HttpService puts its base address to the first and a redirect it is about to follow to the
 * second.
 */
#include "engine/net/UrlPolicy.h"

#include <algorithm>
#include <cctype>

namespace ember {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

std::optional<UrlParts> UrlPolicy::Parse(std::string_view url) {
    const size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    UrlParts parts;
    parts.scheme = Lower(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 3);
    // Cuts at the path, query or fragment; if there is none, npos keeps everything.
    // "Host:8080/a?b" leaves "Host:8080".
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // Credentials in the address are refused outright: nothing we talk to needs them.
    if (rest.empty() || rest.find('@') != std::string_view::npos) return std::nullopt;
    std::string_view host = rest;
    // An IPv6 host has colons of its own, which must not be taken for the port's: "[::1]:8080"
    // gives host "::1" and port "8080".
    if (rest.front() == '[') {
        const size_t close = rest.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = rest.substr(1, close - 1);
        rest = rest.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') return std::nullopt;
        if (!rest.empty()) parts.port = std::string(rest.substr(1));
    } else if (const size_t p = rest.find(':'); p != std::string_view::npos) {
        host = rest.substr(0, p);
        parts.port = std::string(rest.substr(p + 1));
    }
    if (host.empty()) return std::nullopt;
    // all_of holds for an empty port, so an address without one passes.
    if (!std::all_of(parts.port.begin(), parts.port.end(),
                     [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    parts.host = Lower(host);
    return parts;
}

// Compares exact text, so it needs the host as Parse leaves it: lower case and without brackets.
bool UrlPolicy::IsLoopback(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "::1";
}

bool UrlPolicy::Allowed(std::string_view url) {
    const auto parts = Parse(url);
    if (!parts) return false;
    return parts->scheme == "https" || (parts->scheme == "http" && IsLoopback(parts->host));
}

bool UrlPolicy::RedirectAllowed(std::string_view from, std::string_view to) {
    const auto a = Parse(from);
    const auto b = Parse(to);
    // Hosts must be equal in full, so even a move to a subdomain is refused.
    if (!a || !b || !Allowed(to) || a->host != b->host) return false;
    // https never hands over to http, even on this machine.
    return !(a->scheme == "https" && b->scheme != "https");
}

}  // namespace ember
