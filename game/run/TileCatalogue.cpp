/*
 * Turns the tile JSON into records, and the records into the picture lists and tile templates the
 * map renderer draws from. Load parses the file and passes it to Read, which checks list lengths
 * and map codes while filling a catalogue; ApplyTo then copies that catalogue into a MapRender and
 * adds the templates to the scene. A biome's position in kBiomes is the index shared by the
 * records, the drawn pictures and the renderer's lists. Shrines, books and merchants have pictures
 * that vary by biome and kind, kept apart from the records, and Ground chooses between the two
 * sources.
 */
#include "game/run/TileCatalogue.h"

#include <span>
#include <utility>

#include "engine/content/LoadJson.h"
#include "engine/content/RecordFields.h"
#include "engine/scene/Scene.h"
#include "game/run/MapRender.h"
#include "game/run/SingleTileProperties.h"

using ember::FieldReader;
using ember::Need;
using ember::RecordField;
using nlohmann::json;

namespace {

// The upper limit given for the amounts in the table below; the kind fields have tighter ranges of
// their own, such as 0 to 4 for shrineType.
constexpr int64_t kBig = 1000000;
constexpr auto kOpt = Need::Optional;
using T = SingleTileProperties;

// The tile record's content fields, read straight into the template's tile properties.
const RecordField<T> kTileFields[] = {
    {"name", &T::tileName},
    {"description", &T::tileDescription},
    {"typeOfTile", &T::typeOfTile, T::kGo, T::kCantGo},
    {"gold", &T::gold, 0, kBig, kOpt},
    {"diamond", &T::diamond, 0, kBig, kOpt},
    {"health", &T::health, 0, kBig, kOpt},
    {"healthShrine", &T::healthShrine, 0, kBig, kOpt},
    {"maxHp", &T::maxHp, 0, kBig, kOpt},
    {"xp", &T::xp, 0, kBig, kOpt},
    {"actionPoints", &T::actionPoints, 0, kBig, kOpt},
    {"strPlus", &T::strPlus, 0, kBig, kOpt},
    {"vitPlus", &T::vitPlus, 0, kBig, kOpt},
    {"intPlus", &T::intPlus, 0, kBig, kOpt},
    {"agiPlus", &T::agiPlus, 0, kBig, kOpt},
    {"shrineType", &T::shrineType, 0, 4, kOpt},
    {"bookType", &T::bookType, 0, 2, kOpt},
    {"trapDamage", &T::trapDamage, 0, kBig, kOpt},
    {"isObjectTrap", &T::isObjectTrap, kOpt},
    {"isObjectGrave", &T::isObjectGrave, kOpt},
    {"isObjectDeadCorpse", &T::isObjectDeadCorpse, kOpt},
    {"isIronChest", &T::isIronChest, kOpt},
    {"isGoldenChest", &T::isGoldenChest, kOpt},
    {"isGoldenKey", &T::isGoldenKey, kOpt},
    {"isCollectSound", &T::isCollectSound, kOpt},
    {"isTome", &T::isTome, kOpt},
    {"isLuckyWell", &T::isLuckyWell, kOpt},
};

// Used for the biome lists, where a ground and a shadow are required and only the enemy picture
// may be left out.
const RecordField<TileCatalogue::Record> kPictureFields[] = {
    {"ground", &TileCatalogue::Record::ground},
    {"shadow", &TileCatalogue::Record::shadow},
    {"enemy", &TileCatalogue::Record::enemy, kOpt},
};

const RecordField<TileCatalogue::Boss> kBossFields[] = {
    {"picture", &TileCatalogue::Boss::picture},
    {"shadow", &TileCatalogue::Boss::shadow},
};

const RecordField<TileCatalogue::Record> kGroundlessFields[] = {
    {"shadow", &TileCatalogue::Record::shadow},
};

// Records of a biome list carry their map code, so that a missing or moved record is caught.
// A drawn kind's record takes its ground from the biome lists instead (`ground` false).
TileCatalogue::Record ReadTile(FieldReader f, int32_t expectedCode = -1, bool ground = true) {
    TileCatalogue::Record r;
    // The default -1 skips the code check, for records that belong to no biome list. Otherwise the
    // code must equal the position: a record at index 1 that carries code 2 fails with "is 2,
    // expected 1".
    if (expectedCode >= 0) {
        const int32_t code = f.Int("code", 0, TileCatalogue::kCodeCount - 1);
        if (code != expectedCode)
            f.Fail("code",
                   "is " + std::to_string(code) + ", expected " + std::to_string(expectedCode));
    }
    ReadRecord(f, r.tile, kTileFields);
    if (ground)
        ReadRecord(f, r, kPictureFields);
    else
        ReadRecord(f, r, kGroundlessFields);
    f.Finish();
    return r;
}

std::string Picture(const FieldReader& f, const json& v, const std::string& key, std::size_t i) {
    // The type is tested first because get<std::string> throws the JSON library's own error on
    // another type, which would not name the key and entry.
    if (!v.is_string() || v.get<std::string>().empty())
        f.Fail(key, "entry " + std::to_string(i) + " is not a picture name");
    return v.get<std::string>();
}

// The list `key` of exactly `count` entries; `read(entry, i)` reads each.
template <class Read>
void ReadList(FieldReader& f, const std::string& key, std::size_t count, Read read) {
    const json& list = f.Get(key);
    // The length must match exactly because the callbacks write by index into storage already
    // sized to `count`.
    if (!list.is_array() || list.size() != count)
        f.Fail(key, "expected a list of " + std::to_string(count));
    for (std::size_t i = 0; i < count; ++i) read(list[i], i);
}

// One picture per biome: {"forest": ..., "desert": ..., "hell": ...}.
template <class Read>
void ReadByBiome(FieldReader& f, const std::string& key, Read read) {
    if (!f.Get(key).is_object()) f.Fail(key, "expected one entry each for forest, desert and hell");
    // The top reader has an empty record name, so there the key stands alone; inside a record it
    // gets a leading dot, as ".picture" does under "shrines[0]".
    FieldReader byBiome = f.Inner(f.Get(key), f.Record().empty() ? key : "." + key);
    for (std::size_t b = 0; b < TileCatalogue::kBiomes.size(); ++b)
        read(byBiome, std::string(TileCatalogue::kBiomes[b]), b);
    byBiome.Finish();
}

// A drawn kind: its picture in each biome beside its template values.
template <std::size_t N>
void ReadTileWithPicture(const FieldReader& top, const json& v, const std::string& where,
                         std::size_t kind, TileCatalogue::ByBiome<N>& pictures,
                         TileCatalogue::Record& record) {
    FieldReader f = top.Inner(v, where);
    // Pictures are stored by biome first and kind second, so the record for kind 1 fills
    // pictures[0][1], pictures[1][1] and so on, one per biome.
    ReadByBiome(f, "picture", [&](FieldReader& p, const std::string& biome, std::size_t b) {
        pictures[b][kind] = p.String(biome);
    });
    record = ReadTile(f.Inner(f.Get("tile"), ".tile"), -1, false);
    f.Finish();
}

}  // namespace

TileCatalogue TileCatalogue::Load(const std::string& path) {
    return Read(ember::LoadJson(path), path);
}

TileCatalogue TileCatalogue::Read(const nlohmann::json& doc, const std::string& file) {
    TileCatalogue c;
    FieldReader top(doc, file, "");
    const auto at = [](const std::string& key, std::size_t i) {
        return key + "[" + std::to_string(i) + "]";
    };
    for (std::size_t b = 0; b < kBiomes.size(); ++b) {
        const std::string key(kBiomes[b]);
        // Sized before reading, since the callback assigns each record by its index, which is also
        // the map code it must carry.
        c.biomes[b].resize(kCodeCount);
        ReadList(top, key, kCodeCount, [&](const json& v, std::size_t i) {
            c.biomes[b][i] = ReadTile(top.Inner(v, at(key, i)), static_cast<int32_t>(i));
        });
    }
    ReadList(top, "graves", c.graves.size(),
             [&](const json& v, std::size_t i) { c.graves[i] = Picture(top, v, "graves", i); });
    ReadByBiome(top, "merchantPictures",
                [&](FieldReader& f, const std::string& biome, std::size_t b) {
                    // The position in this pair is the variant that Ground takes for a merchant.
                    ReadList(f, biome, 2, [&](const json& v, std::size_t i) {
                        c.merchantPictures[b][i] = Picture(f, v, biome, i);
                    });
                });
    c.grocer = ReadTile(top.Inner(top.Get("grocer"), "grocer"), -1, false);
    ReadList(top, "shrines", c.shrines.size(), [&](const json& v, std::size_t i) {
        ReadTileWithPicture(top, v, at("shrines", i), i, c.shrinePictures, c.shrines[i]);
    });
    ReadList(top, "books", c.books.size(), [&](const json& v, std::size_t i) {
        ReadTileWithPicture(top, v, at("books", i), i, c.bookPictures, c.books[i]);
    });
    // The spans view the catalogue's own arrays, so writing through them fills `c`, and each
    // array's size sets the length its list must have.
    const std::pair<const char*, std::span<Boss>> bosses[] = {{"forestBosses", c.forestBosses},
                                                              {"desertBosses", c.desertBosses},
                                                              {"hellBosses", c.hellBosses}};
    for (auto [key, list] : bosses)
        ReadList(top, key, list.size(), [&](const json& v, std::size_t i) {
            FieldReader f = top.Inner(v, at(key, i));
            ReadRecord(f, list[i], kBossFields);
            f.Finish();
        });
    // The codes must lie between 0 and the last ordinary code, and at least one is required.
    c.easyTiles = top.Ints("easyTiles", 0, MapRender::kLastOrdinaryCode);
    if (c.easyTiles.empty()) top.Fail("easyTiles", "expected a list of map codes");
    top.Finish();
    return c;
}

const std::string& TileCatalogue::Ground(int32_t biome, int32_t code, int32_t variant) const {
    // Biome and code are used as indexes without a range check, so callers must pass valid ones. A
    // negative variant means none was drawn: Ground(1, kBookCode, 0) gives bookPictures[1][0],
    // while variant -1 gives the ground of that biome's own record.
    const auto b = static_cast<std::size_t>(biome);
    const auto v = static_cast<std::size_t>(variant);
    if (variant >= 0 && code == MapRender::kShrineCode) return shrinePictures[b][v];
    if (variant >= 0 && code == MapRender::kBookCode) return bookPictures[b][v];
    if (variant >= 0 && code == MapRender::kMerchantCode) return merchantPictures[b][v];
    return biomes[b][static_cast<std::size_t>(code)].ground;
}

const TileCatalogue::Record* TileCatalogue::FindNamed(std::string_view name) const {
    // Searches in biome order, then code order, with the grocer last, so the earliest record wins
    // when names repeat. Shrine and book records are not searched. The result is null when nothing
    // matches, and otherwise points into this catalogue, so it must not outlive it.
    for (const auto& biome : biomes)
        for (const Record& r : biome)
            if (r.tile.tileName == name) return &r;
    return grocer.tile.tileName == name ? &grocer : nullptr;
}

ember::Node* TileCatalogue::MakeTemplate(ember::Scene& scene, const std::string& name,
                                         const Record& record) const {
    ember::Node& node = scene.AddTemplate(name);
    // The template receives only the tile properties; ApplyTo hands the pictures to the renderer
    // separately.
    node.Add<SingleTileProperties>(record.tile);
    return &node;
}

void TileCatalogue::ApplyTo(MapRender& m, ember::Scene& scene) const {
    // These three arrays must keep the order of kBiomes, because `b` indexes them and the records
    // alike.
    std::array<MapRender::Pictures*, 3> grounds{&m.prefabTilesArray, &m.prefabTilesArrayDesert,
                                                &m.prefabTilesArrayHell};
    std::array<MapRender::Pictures*, 3> shadows{
        &m.prefabShadowTileArray, &m.prefabShadowTileArrayDesert, &m.prefabShadowTileArrayHell};
    std::array<MapRender::Templates*, 3> objects{&m.prefabObjectArray, &m.prefabObjectArrayDesert,
                                                 &m.prefabObjectArrayHell};
    for (std::size_t b = 0; b < biomes.size(); ++b) {
        // Emptied first so that a list's positions stay equal to map codes; appending to old
        // entries would shift every code.
        grounds[b]->clear();
        shadows[b]->clear();
        objects[b]->clear();
        for (std::size_t code = 0; code < biomes[b].size(); ++code) {
            const Record& r = biomes[b][code];
            grounds[b]->push_back(r.ground);
            shadows[b]->push_back(r.shadow);
            // The name joins biome and code, as in "tile.forest.0".
            objects[b]->push_back(MakeTemplate(
                scene, "tile." + std::string(kBiomes[b]) + "." + std::to_string(code), r));
        }
    }
    m.graveTypes = graves;
    m.merchantTypes = merchantPictures;
    m.grocerMerchant = MakeTemplate(scene, "tile.grocer", grocer);
    m.shrineTypes = shrinePictures;
    m.bookTypes = bookPictures;
    for (std::size_t i = 0; i < shrines.size(); ++i)
        m.shrineObject[i] = MakeTemplate(scene, "tile.shrine." + std::to_string(i), shrines[i]);
    for (std::size_t i = 0; i < books.size(); ++i)
        m.bookObject[i] = MakeTemplate(scene, "tile.book." + std::to_string(i), books[i]);
    for (std::size_t i = 0; i < 3; ++i) {
        m.forestBossImages[i] = forestBosses[i].picture;
        m.forestBossShadow[i] = forestBosses[i].shadow;
        m.desertBossImages[i] = desertBosses[i].picture;
        m.desertBossShadow[i] = desertBosses[i].shadow;
    }
    // Hell has two bosses where the other biomes have three, hence the separate loop.
    for (std::size_t i = 0; i < 2; ++i) {
        m.hellBossImages[i] = hellBosses[i].picture;
        m.hellBossShadow[i] = hellBosses[i].shadow;
    }
    m.randomEasyTiles = easyTiles;
}
