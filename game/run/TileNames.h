#pragma once
// The tiles the run driver and tile resolution know by tile name. These are the only place the
// names are written; the content loader checks that tiles.json has a tile of each name.
#include <array>
#include <string_view>

inline constexpr std::string_view kShopTile = "Shop";
inline constexpr std::string_view kMerchantTile = "Merchant";
inline constexpr std::string_view kGrocerTile = "Grocer";
inline constexpr std::string_view kSmokeTile = "Smoke";
inline constexpr std::string_view kHealthOrbTile = "Health Orb";
inline constexpr std::array<std::string_view, 5> kNamedTiles{kShopTile, kMerchantTile, kGrocerTile,
                                                             kSmokeTile, kHealthOrbTile};
