#pragma once
// The run screen's texts that the game fills in itself (content/texts.json): the act banners
// and the enemy level badge's caption.
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/run/ActTextScript.h"

struct RunTexts {
    std::array<ActTextScript::Banner, 3> acts;
    std::string enemyLevel;  // followed by the level: "Lvl 3"

    // Both throw ember::ContentError naming the file, the record and the field.
    static RunTexts Load(const std::string& path);
    static RunTexts Read(const nlohmann::json& doc, const std::string& file);
};
