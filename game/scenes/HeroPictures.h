#pragma once
// The names of the heroes' pictures: each class in each of its four looks (0 basic, 1 royal,
// 2 dragon, 3 savage), as a portrait, as a figure and as the silhouette of a look not owned.
#include <array>
#include <string>
#include <vector>

namespace HeroPictures {

inline constexpr std::array<const char*, 8> kClassIds = {
    "knight", "mage", "ranger", "king", "barbarian", "warlock", "rogue", "templar"};
inline constexpr std::array<const char*, 4> kSkinIds = {"basic", "royal", "dragon", "savage"};

inline std::string Look(const char* kind, std::size_t heroClass, std::size_t skin) {
    return std::string(kind) + "." + kClassIds[heroClass] + "." + kSkinIds[skin];
}
inline std::string Portrait(std::size_t heroClass, std::size_t skin) {
    return Look("portrait", heroClass, skin);
}
inline std::string Figure(std::size_t heroClass, std::size_t skin) {
    return Look("hero", heroClass, skin);
}
inline std::string Silhouette(std::size_t heroClass) {
    return std::string("hero.") + kClassIds[heroClass] + ".silhouette";
}
// Every portrait, four looks per class in class order: entry skin + 4 x class.
inline std::vector<std::string> AllPortraits() {
    std::vector<std::string> all;
    for (std::size_t c = 0; c < kClassIds.size(); ++c)
        for (std::size_t s = 0; s < kSkinIds.size(); ++s) all.push_back(Portrait(c, s));
    return all;
}

}  // namespace HeroPictures
