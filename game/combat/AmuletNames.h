#pragma once
// The amulets whose victory bonus combat knows, by item name, in the order of the "amulets" list
// of content/items.json. These are the only place the names are written; the content loader
// checks them against the items that list names.
#include <array>
#include <string_view>

inline constexpr std::string_view kChaosAmulet = "Chaos Amulet";
inline constexpr std::string_view kWealthAmulet = "Amulet of Wealth";
inline constexpr std::string_view kLifestealAmulet = "Lifesteal Amulet";
inline constexpr std::string_view kStarsAmulet = "Amulet of Stars";
inline constexpr std::array<std::string_view, 4> kAmuletNames{kChaosAmulet, kWealthAmulet,
                                                              kLifestealAmulet, kStarsAmulet};
