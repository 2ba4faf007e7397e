/*
 * Reads single fields of a reply and judges whether a reply can be used. Int rests on IsInt, and
 * Float follows the same pattern: trim, parse, then demand that the parse used up the whole field.
 * ShownName and Characters work on UTF-8 bytes and count a character at each byte that is not a
 * continuation byte.
 */
#include "game/scores/ReplyText.h"

#include <charconv>
#include <cmath>

#include "engine/net/HttpResult.h"

namespace {

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Continuation bytes have the form 10xxxxxx: 0xA9 & 0xC0 gives 0x80, while the lead byte 0xC3
// gives 0xC0.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

bool ReplyText::IsInt(std::string_view field, int32_t& value) {
    const std::string_view s = Trim(field);
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // For "12x" the parse stops at the x, so the field fails and value keeps what it had.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return false;
    value = v;
    return true;
}

int32_t ReplyText::Int(std::string_view field) {
    int32_t v = 0;
    return IsInt(field, v) ? v : 0;
}

float ReplyText::Float(std::string_view field) {
    const std::string_view s = Trim(field);
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return 0;
    return v;
}

std::string ReplyText::ShownName(std::string_view raw) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const auto c = static_cast<unsigned char>(raw[i]);
        if (c < 0x20 || c == 0x7F) continue;
        if (!IsContinuation(c)) {
            // Stops at the 25th character's first byte, not after the 24th's, so the 24th keeps
            // all its bytes.
            if (chars == kShownNameLength) break;
            ++chars;
        }
        out += static_cast<char>(c);
    }
    return out;
}

std::size_t ReplyText::Characters(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) n += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return n;
}

std::string ReplyText::WithoutSpaces(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

bool ReplyText::Accepted(const ember::HttpResult& result) {
    if (!result.Ok()) return false;
    if (result.contentType.rfind("text/html", 0) == 0) return false;
    const std::string_view body = Trim(result.body);
    return body.empty() || body.front() != '<';
}
