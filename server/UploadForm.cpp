#include "server/UploadForm.h"

#include <array>
#include <charconv>

namespace scores {

namespace {

struct NumberField {
    std::string_view key;
    int32_t StoredRun::*member;
    int32_t min;
    int32_t max;
};

constexpr int32_t kNoMax = INT32_MAX;

constexpr std::array<NumberField, 5> kNumbers{{
    {"player_score", &StoredRun::score, 0, kMaxScore},
    {"player_time", &StoredRun::time, 0, kNoMax},
    {"player_hero", &StoredRun::hero, 0, kMaxHeroCode},
    {"player_win", &StoredRun::win, 0, 1},
    {"player_exp", &StoredRun::exp, 0, kNoMax},
}};

constexpr std::string_view kNameKey = "player_name";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<int32_t> ParseNumber(std::string_view text) {
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Applies one key=value pair; returns an error line or an empty string.
std::string Apply(std::string_view key, const std::string& value, StoredRun& run, unsigned& seen) {
    if (key == kNameKey) {
        if (seen & 1u) return "player_name given twice";
        seen |= 1u;
        run.name = value;
        return {};
    }
    for (size_t i = 0; i < kNumbers.size(); ++i) {
        const NumberField& f = kNumbers[i];
        if (key != f.key) continue;
        const unsigned bit = 2u << i;
        if (seen & bit) return std::string(f.key) + " given twice";
        seen |= bit;
        const std::optional<int32_t> number = ParseNumber(value);
        if (!number || *number < f.min || *number > f.max) return "bad " + std::string(f.key);
        run.*f.member = *number;
        return {};
    }
    return {};
}

}  // namespace

std::optional<std::string> DecodeFormValue(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] != '%') {
            out += text[i];
        } else {
            if (i + 2 >= text.size()) return std::nullopt;
            const int hi = HexDigit(text[i + 1]);
            const int lo = HexDigit(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        }
    }
    return out;
}

UploadParse ParseUpload(std::string_view body) {
    if (body.size() > kMaxUploadBytes) return {std::nullopt, "upload too large"};
    StoredRun run;
    unsigned seen = 0;
    while (!body.empty()) {
        const size_t amp = body.find('&');
        const std::string_view pair = body.substr(0, amp);
        body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
        const size_t eq = pair.find('=');
        const std::optional<std::string> key = DecodeFormValue(pair.substr(0, eq));
        const std::optional<std::string> value = DecodeFormValue(
            eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
        if (!key || !value) return {std::nullopt, "broken form encoding"};
        std::string error = Apply(*key, *value, run, seen);
        if (!error.empty()) return {std::nullopt, std::move(error)};
    }
    if (!(seen & 1u)) return {std::nullopt, "missing player_name"};
    for (size_t i = 0; i < kNumbers.size(); ++i) {
        if (!(seen & (2u << i))) return {std::nullopt, "missing " + std::string(kNumbers[i].key)};
    }
    return {std::move(run), {}};
}

}  // namespace scores
