#pragma once
// The run's content, read once from content/: the hero table, the tile catalogue and what
// rises out of tiles (smoke contents, ghosts, mimics).
#include <array>
#include <string>
#include <vector>

#include "game/combat/EnemyCatalogue.h"
#include "game/run/HeroTable.h"
#include "game/run/TileCatalogue.h"

struct RunContent {
    HeroTable heroes;
    TileCatalogue tiles;
    EnemyCatalogue enemies;
    std::array<std::vector<int32_t>, 3> smokeCodes;  // by biome: ten codes of that biome
    TileCatalogue::Record ghost, mimic;

    // Loads every file; false and one line naming file, record and field on the first fault.
    static bool Load(const std::string& contentDir, RunContent& out, std::string& error);
    // The content loaded at start-up.
    static const RunContent& Get();
    static bool LoadShared(const std::string& contentDir, std::string& error);

    // "forest.wolf", "desert.grave", "boss.astaroth": the stable name of a tile of the catalogue.
    static std::string ContentId(int32_t biome, const TileCatalogue::Record& r);
    // Biome and code of a content id; false when there is none.
    bool FindTile(const std::string& id, int32_t& biome, int32_t& code) const;
};
