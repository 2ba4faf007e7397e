#pragma once
// What rises out of tiles during a run (content/spawns.json): per biome the ten map codes a
// smoke can hide, the ghost of graves and corpses, and the mimic of iron chests.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/run/TileCatalogue.h"

struct SpawnTable {
    std::array<std::vector<int32_t>, 3> smokeCodes;  // by biome: ten codes of that biome
    TileCatalogue::Record ghost, mimic;              // fighting tiles: name, description, enemy

    // Both throw ember::ContentError naming the file, the record and the field.
    static SpawnTable Load(const std::string& path);
    static SpawnTable Read(const nlohmann::json& doc, const std::string& file);
};
