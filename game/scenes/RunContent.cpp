/*
 * Reads the hero, tile, enemy and spawn files into one RunContent and keeps a shared copy for the
 * whole program. Load goes file by file and stops at the first fault; LoadShared publishes the
 * result only when all went well, and Get hands it out. ContentId and FindTile translate between a
 * tile's place in the catalogue and a readable id.
 */
#include "game/scenes/RunContent.h"

#include <cctype>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

std::unique_ptr<RunContent> gShared;

// Lowercases letters and digits and turns each run of other characters into one hyphen, with none
// at either end: "Old Wolf's Den" gives "old-wolf-s-den".
std::string Kebab(const std::string& name) {
    std::string out;
    for (char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!out.empty() && out.back() != '-')
            out += '-';
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out;
}

bool ReadSpawns(const std::string& path, RunContent& out, std::string& error) {
    std::ifstream in(path);
    if (!in) return error = "spawns.json: cannot be read", false;
    // With exceptions off, a parse error yields a discarded value, which is no object and so fails
    // the next check.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) return error = "spawns.json: is not valid JSON", false;
    const auto& smoke = j["smoke"];
    for (std::size_t b = 0; b < 3; ++b) {
        std::string biome(TileCatalogue::kBiomes[b]);
        const auto& list = smoke.is_object() ? smoke[biome] : nlohmann::json();
        if (!list.is_array() || list.size() != 10)
            return error = "spawns.json: smoke." + biome + ": needs ten map codes", false;
        for (const auto& c : list) {
            if (!c.is_number_integer() || c.get<int>() < 0 || c.get<int>() > 27)
                return error = "spawns.json: smoke." + biome + ": codes are 0 to 27", false;
            // Codes are appended, so out has to arrive with empty lists for the ten-per-biome rule
            // to hold.
            out.smokeCodes[b].push_back(c.get<int32_t>());
        }
    }
    for (const char* kind : {"ghost", "mimic"}) {
        const auto& r = j[kind];
        if (!r.is_object() || !r["name"].is_string() || !r["enemy"].is_string())
            return error = std::string("spawns.json: ") + kind + ": needs a name and an enemy",
                   false;
        TileCatalogue::Record& rec = std::string(kind) == "ghost" ? out.ghost : out.mimic;
        rec.name = r["name"];
        rec.description = r.value("description", "");
        rec.enemy = r["enemy"];
        rec.typeOfTile = 2;
    }
    return true;
}

}  // namespace

bool RunContent::Load(const std::string& dir, RunContent& out, std::string& error) {
    try {
        out.heroes = HeroTable::Load(dir + "/heroes.json");
    } catch (const HeroTableError& e) {
        error = e.what();
        return false;
    }
    if (!TileCatalogue::Load(dir + "/tiles.json", out.tiles, error)) return false;
    if (!EnemyCatalogue::Load(dir + "/enemies.json", out.enemies, error)) return false;
    return ReadSpawns(dir + "/spawns.json", out, error);
}

// A failed load leaves the current shared content in place. A successful one frees it, so no
// reference from an earlier Get may be used afterwards.
bool RunContent::LoadShared(const std::string& dir, std::string& error) {
    auto c = std::make_unique<RunContent>();
    if (!Load(dir, *c, error)) return false;
    gShared = std::move(c);
    return true;
}

const RunContent& RunContent::Get() {
    if (!gShared) {
        // Tests and tools that skip start-up still get the shipped content.
        std::string error;
        gShared = std::make_unique<RunContent>();
        Load(EMBER_CONTENT_DIR, *gShared, error);
    }
    return *gShared;
}

// Boss ids carry no biome: an enemy that starts with "boss." is itself the id, whatever the
// record's name.
std::string RunContent::ContentId(int32_t biome, const TileCatalogue::Record& r) {
    if (r.enemy.rfind("boss.", 0) == 0) return r.enemy;
    return std::string(TileCatalogue::kBiomes[static_cast<std::size_t>(biome)]) + "." +
           Kebab(r.name);
}

// Rebuilds the id of tile after tile until one matches, so the first wins if two share an id;
// without a match biome and code keep their old values.
bool RunContent::FindTile(const std::string& id, int32_t& biome, int32_t& code) const {
    for (std::size_t b = 0; b < tiles.biomes.size(); ++b)
        for (std::size_t c = 0; c < tiles.biomes[b].size(); ++c)
            if (ContentId(static_cast<int32_t>(b), tiles.biomes[b][c]) == id) {
                biome = static_cast<int32_t>(b);
                code = static_cast<int32_t>(c);
                return true;
            }
    return false;
}
