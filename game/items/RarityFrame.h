#pragma once
// The frame picture for a rarity code; null for a code that names no rarity, which leaves the
// frame as it was.
#include <cstdint>
#include <string>

struct RarityFrame {
    static const std::string* For(int32_t rarity, const std::string& common,
                                  const std::string& rare, const std::string& legendary) {
        switch (rarity) {
            case 0:
                return &common;
            case 1:
                return &rare;
            case 2:
                return &legendary;
            default:
                return nullptr;
        }
    }
};
