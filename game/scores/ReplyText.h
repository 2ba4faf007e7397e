#pragma once
// Reading the score server's plain-text replies without trusting them: numbers that do not
// parse (or do not fit) read as 0, names lose control characters and are cut for display, and
// a page of HTML (a network's login page answering 200) is no reply of ours.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ember {
struct HttpResult;
}

class ReplyText {
  public:
    static constexpr std::size_t kShownNameLength = 24;

    // The whole field, spaces at its ends allowed, as a decimal number; nullopt-free: 0 when it
    // is not one or does not fit.
    static int32_t Int(std::string_view field);
    static float Float(std::string_view field);
    // Whether the whole field is a decimal integer (spaces at its ends allowed) that fits.
    static bool IsInt(std::string_view field, int32_t& value);
    // Without control characters and cut to kShownNameLength characters (never inside one).
    static std::string ShownName(std::string_view raw);
    // Characters, not bytes, of UTF-8 text.
    static std::size_t Characters(std::string_view text);
    static std::string WithoutSpaces(std::string_view text);
    // A whole 2xx reply that is not an HTML page.
    static bool Accepted(const ember::HttpResult& result);
};
