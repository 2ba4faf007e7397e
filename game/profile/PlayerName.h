#pragma once
// The one rule for a player's name, used by the game where a name is entered and before it is
// sent, and by the score server before it stores one: only letters, digits, spaces and "-_." are
// kept (never ";" or ",", which separate the fields and rows of a score table), the ends are
// trimmed, and at most kPlayerNameMaxLength characters remain. An empty result stays empty: the
// caller decides what an unnamed player is called. Header-only so that the score server shares
// this and nothing else of the game.
#include <cstddef>
#include <string>
#include <string_view>

namespace ember {

inline constexpr std::size_t kPlayerNameMaxLength = 12;

inline bool IsPlayerNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '-' || c == '_' || c == '.';
}

inline std::string CleanPlayerName(std::string_view raw) {
    std::string name;
    for (char c : raw) {
        if (IsPlayerNameChar(c)) name += c;
    }
    auto trim = [](std::string& s) {
        const auto first = s.find_first_not_of(' ');
        if (first == std::string::npos) {
            s.clear();
            return;
        }
        s = s.substr(first, s.find_last_not_of(' ') - first + 1);
    };
    trim(name);
    if (name.size() > kPlayerNameMaxLength) name.resize(kPlayerNameMaxLength);
    trim(name);
    return name;
}

}  // namespace ember
