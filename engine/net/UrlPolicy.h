#pragma once
// Which addresses the game may talk to: https anywhere (with its certificate checked), plain
// http only to this machine (the tests' peers). A redirect may only stay on the same host and
// never step down to plain http.
#include <optional>
#include <string>
#include <string_view>

namespace ember {

struct UrlParts {
    std::string scheme;  // lower case
    std::string host;    // lower case, without brackets
    std::string port;    // empty when not given
};

class UrlPolicy {
  public:
    static std::optional<UrlParts> Parse(std::string_view url);
    static bool IsLoopback(const std::string& host);
    static bool Allowed(std::string_view url);
    static bool RedirectAllowed(std::string_view from, std::string_view to);
};

}  // namespace ember
