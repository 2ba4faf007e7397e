#pragma once
// The champion of the day as the server names it: "name;code". Every space of the reply goes
// before it is split. Only exactly two fields count, a name of 1-24 printable characters and a
// hero code 0-31; anything else is no champion and the stored one stays.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ember {
struct HttpResult;
}

class ChampionReply {
  public:
    struct Champion {
        std::string name;
        int32_t code = 0;
    };
    static std::optional<Champion> Parse(std::string_view body);
    // Parse of a reply that came whole, 2xx and not an HTML page.
    static std::optional<Champion> Read(const ember::HttpResult& result);
};
