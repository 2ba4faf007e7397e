/*
 * Fills a SpawnTable from JSON: first the smoke codes biome by biome, then the two risers through
 * one common reader.
 */
#include "game/run/SpawnTable.h"

#include "engine/content/LoadJson.h"
#include "engine/content/RecordFields.h"
#include "game/run/GameControl.h"
#include "game/run/MapRender.h"

namespace {

using ember::FieldReader;

TileCatalogue::Record ReadRiser(FieldReader f) {
    TileCatalogue::Record r;
    r.tile.tileName = f.String("name");
    r.tile.tileDescription = f.String("description", "");
    // The fight type is set here rather than read, so the file cannot make a riser anything else;
    // of the texts, only the description may be absent.
    r.tile.typeOfTile = SingleTileProperties::kFight;
    r.enemy = f.String("enemy");
    f.Finish();
    return r;
}

}  // namespace

SpawnTable SpawnTable::Load(const std::string& path) {
    return Read(ember::LoadJson(path), path);
}

SpawnTable SpawnTable::Read(const nlohmann::json& doc, const std::string& file) {
    FieldReader top(doc, file, "");
    SpawnTable t;
    FieldReader smoke = top.Inner(top.Get("smoke"), "smoke");
    for (std::size_t b = 0; b < TileCatalogue::kBiomes.size(); ++b) {
        const std::string_view biome = TileCatalogue::kBiomes[b];
        // Slot b belongs to kBiomes[b], so the order of that list decides where each biome's codes
        // land.
        t.smokeCodes[b] = smoke.Ints(biome, 0, MapRender::kLastOrdinaryCode);
        if (t.smokeCodes[b].size() != GameControl::kSmokeContents)
            smoke.Fail(biome,
                       "expected " + std::to_string(GameControl::kSmokeContents) + " map codes");
    }
    smoke.Finish();
    t.ghost = ReadRiser(top.Inner(top.Get("ghost"), "ghost"));
    t.mimic = ReadRiser(top.Inner(top.Get("mimic"), "mimic"));
    top.Finish();
    return t;
}
