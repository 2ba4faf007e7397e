#include "game/run/TileCatalogue.h"

#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/scene/Scene.h"
#include "game/run/MapRender.h"
#include "game/run/SingleTileProperties.h"

using nlohmann::json;

namespace {

// Reads one record's fields by name, keeping the first failure as one line of text.
class FieldReader {
  public:
    FieldReader(const json& obj, std::string where, std::string& error)
        : obj_(obj), where_(std::move(where)), error_(error) {
        if (!obj_.is_object()) Fail("", "is not an object");
    }
    bool Ok() const { return ok_; }

    void Text(const char* field, std::string& out, bool required = true) {
        if (const json* v = Find(field, required)) {
            if (!v->is_string()) return Fail(field, "is not a string");
            out = v->get<std::string>();
        }
    }
    void Int(const char* field, int32_t& out, bool required = false) {
        if (const json* v = Find(field, required)) {
            if (!v->is_number_integer()) return Fail(field, "is not an integer");
            out = v->get<int32_t>();
        }
    }
    void Flag(const char* field, bool& out) {
        if (const json* v = Find(field, false)) {
            if (!v->is_boolean()) return Fail(field, "is not true or false");
            out = v->get<bool>();
        }
    }
    const json* Sub(const char* field) { return Find(field, true); }
    // A misspelt field would silently fall back to its default: refuse it.
    void NoOthers() {
        if (!ok_) return;
        for (const auto& [key, value] : obj_.items())
            if (!seen_.count(key)) return Fail(key, "is not a known field");
    }
    void Fail(const std::string& field, const std::string& why) {
        if (!ok_) return;
        ok_ = false;
        error_ = where_ + (field.empty() ? "" : ": field \"" + field + "\"") + ": " + why;
    }

  private:
    const json* Find(const char* field, bool required) {
        seen_.insert(field);
        if (!ok_) return nullptr;
        auto it = obj_.find(field);
        if (it == obj_.end()) {
            if (required) Fail(field, "is missing");
            return nullptr;
        }
        return &*it;
    }
    const json& obj_;
    std::string where_;
    std::string& error_;
    std::set<std::string> seen_;
    bool ok_ = true;
};

// Records of a biome list carry their map code, so that a missing or moved record is caught.
bool ReadRecord(const json& obj, const std::string& where, TileCatalogue::Record& r,
                std::string& error, int32_t expectedCode = -1) {
    FieldReader f(obj, where, error);
    if (expectedCode >= 0) {
        int32_t code = -1;
        f.Int("code", code, true);
        if (f.Ok() && code != expectedCode)
            f.Fail("code",
                   "is " + std::to_string(code) + ", expected " + std::to_string(expectedCode));
    }
    f.Text("name", r.name);
    f.Text("description", r.description);
    f.Text("ground", r.ground);
    f.Text("shadow", r.shadow);
    f.Text("enemy", r.enemy, false);
    f.Int("typeOfTile", r.typeOfTile, true);
    if (f.Ok() && (r.typeOfTile < 1 || r.typeOfTile > 4)) f.Fail("typeOfTile", "is not 1 to 4");
    for (auto [name, field] :
         std::initializer_list<std::pair<const char*, int32_t*>>{{"gold", &r.gold},
                                                                 {"diamond", &r.diamond},
                                                                 {"health", &r.health},
                                                                 {"healthShrine", &r.healthShrine},
                                                                 {"maxHp", &r.maxHp},
                                                                 {"xp", &r.xp},
                                                                 {"actionPoints", &r.actionPoints},
                                                                 {"strPlus", &r.strPlus},
                                                                 {"vitPlus", &r.vitPlus},
                                                                 {"intPlus", &r.intPlus},
                                                                 {"agiPlus", &r.agiPlus},
                                                                 {"shrineType", &r.shrineType},
                                                                 {"bookType", &r.bookType},
                                                                 {"trapDamage", &r.trapDamage}})
        f.Int(name, *field);
    for (auto [name, field] : std::initializer_list<std::pair<const char*, bool*>>{
             {"isObjectTrap", &r.isObjectTrap},
             {"isObjectGrave", &r.isObjectGrave},
             {"isObjectDeadCorpse", &r.isObjectDeadCorpse},
             {"isIronChest", &r.isIronChest},
             {"isGoldenChest", &r.isGoldenChest},
             {"isGoldenKey", &r.isGoldenKey},
             {"isCollectSound", &r.isCollectSound},
             {"isTome", &r.isTome},
             {"isLuckyWell", &r.isLuckyWell}})
        f.Flag(name, *field);
    f.NoOthers();
    return f.Ok();
}

// An array of exactly `count` elements, each read by `read(element, where)`.
template <class Read>
bool ReadList(const json* list, const std::string& where, std::size_t count, std::string& error,
              Read read) {
    if (!list) return false;
    if (!list->is_array() || list->size() != count) {
        error = where + ": must be a list of " + std::to_string(count);
        return false;
    }
    for (std::size_t i = 0; i < count; ++i)
        if (!read((*list)[i], where + "[" + std::to_string(i) + "]")) return false;
    return true;
}

bool ReadPicture(const json& v, const std::string& where, std::string& out, std::string& error) {
    if (!v.is_string() || v.get<std::string>().empty()) {
        error = where + ": is not a picture name";
        return false;
    }
    out = v.get<std::string>();
    return true;
}

// Element readers for ReadList.
auto RecordAt(TileCatalogue::Record& r, std::string& error, int32_t code = -1) {
    return [&r, &error, code](const json& v, const std::string& where) {
        return ReadRecord(v, where, r, error, code);
    };
}

auto PictureAt(std::string& p, std::string& error) {
    return [&p, &error](const json& v, const std::string& where) {
        return ReadPicture(v, where, p, error);
    };
}

auto BossAt(TileCatalogue::Boss& b, std::string& error) {
    return [&b, &error](const json& v, const std::string& where) {
        FieldReader f(v, where, error);
        f.Text("picture", b.picture);
        f.Text("shadow", b.shadow);
        f.NoOthers();
        return f.Ok();
    };
}

// A drawn special tile: its picture beside its template values.
auto TileWithPictureAt(std::string& p, TileCatalogue::Record& r, std::string& error) {
    return [&p, &r, &error](const json& v, const std::string& where) {
        FieldReader f(v, where, error);
        f.Text("picture", p);
        const json* tile = f.Sub("tile");
        f.NoOthers();
        return f.Ok() && ReadRecord(*tile, where + ".tile", r, error);
    };
}

bool ReadCodes(const json& v, const std::string& where, std::vector<int32_t>& out,
               std::string& error) {
    if (!v.is_array() || v.empty()) {
        error = where + ": must be a list of map codes";
        return false;
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number_integer() || v[i].get<int32_t>() < 0 ||
            v[i].get<int32_t>() > MapRender::kLastOrdinaryCode) {
            error = where + "[" + std::to_string(i) + "]: is not a map code from 0 to 27";
            return false;
        }
        out.push_back(v[i].get<int32_t>());
    }
    return true;
}

}  // namespace

bool TileCatalogue::Load(const std::string& path, TileCatalogue& out, std::string& error) {
    const std::string fileName = path.substr(path.find_last_of('/') + 1);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = fileName + ": cannot be read (" + path + ")";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), fileName, out, error);
}

bool TileCatalogue::Parse(std::string_view text, const std::string& fileName, TileCatalogue& out,
                          std::string& error) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = fileName + ": is not a JSON object";
        return false;
    }
    TileCatalogue c;
    FieldReader top(root, fileName, error);
    const auto list = [&](const char* field, std::size_t count, auto read) {
        const json* v = top.Sub(field);
        if (!top.Ok()) return false;
        std::size_t i = 0;
        return ReadList(
            v, fileName + ": " + field, count, error,
            [&](const json& e, const std::string& where) { return read(i++)(e, where); });
    };
    bool ok = true;
    for (std::size_t b = 0; b < kBiomes.size() && ok; ++b) {
        c.biomes[b].resize(kCodeCount);
        ok = list(kBiomes[b].data(), kCodeCount, [&](std::size_t i) {
            return RecordAt(c.biomes[b][i], error, static_cast<int32_t>(i));
        });
    }
    ok = ok && list("graves", 9, [&](std::size_t i) { return PictureAt(c.graves[i], error); });
    ok = ok && list("merchantPictures", 2,
                    [&](std::size_t i) { return PictureAt(c.merchantPictures[i], error); });
    if (ok) {
        const json* g = top.Sub("grocer");
        ok = top.Ok() && ReadRecord(*g, fileName + ": grocer", c.grocer, error);
    }
    ok = ok && list("shrines", 4, [&](std::size_t i) {
             return TileWithPictureAt(c.shrinePictures[i], c.shrines[i], error);
         });
    ok = ok && list("books", 3, [&](std::size_t i) {
             return TileWithPictureAt(c.bookPictures[i], c.books[i], error);
         });
    ok = ok &&
         list("forestBosses", 3, [&](std::size_t i) { return BossAt(c.forestBosses[i], error); });
    ok = ok &&
         list("desertBosses", 3, [&](std::size_t i) { return BossAt(c.desertBosses[i], error); });
    ok = ok && list("hellBosses", 2, [&](std::size_t i) { return BossAt(c.hellBosses[i], error); });
    if (ok) {
        const json* e = top.Sub("easyTiles");
        ok = top.Ok() && ReadCodes(*e, fileName + ": easyTiles", c.easyTiles, error);
    }
    if (ok) top.NoOthers();
    if (!ok || !top.Ok()) return false;
    out = std::move(c);
    return true;
}

void TileCatalogue::Fill(SingleTileProperties& tile, const Record& r) {
    tile.tileName = r.name;
    tile.tileDescription = r.description;
    tile.typeOfTile = r.typeOfTile;
    tile.gold = r.gold;
    tile.diamond = r.diamond;
    tile.health = r.health;
    tile.healthShrine = r.healthShrine;
    tile.maxHp = r.maxHp;
    tile.xp = r.xp;
    tile.actionPoints = r.actionPoints;
    tile.strPlus = r.strPlus;
    tile.vitPlus = r.vitPlus;
    tile.intPlus = r.intPlus;
    tile.agiPlus = r.agiPlus;
    tile.shrineType = r.shrineType;
    tile.bookType = r.bookType;
    tile.trapDamage = r.trapDamage;
    tile.isObjectTrap = r.isObjectTrap;
    tile.isObjectGrave = r.isObjectGrave;
    tile.isObjectDeadCorpse = r.isObjectDeadCorpse;
    tile.isIronChest = r.isIronChest;
    tile.isGoldenChest = r.isGoldenChest;
    tile.isGoldenKey = r.isGoldenKey;
    tile.isCollectSound = r.isCollectSound;
    tile.isTome = r.isTome;
    tile.isLuckyWell = r.isLuckyWell;
}

ember::Node* TileCatalogue::MakeTemplate(ember::Scene& scene, const std::string& name,
                                         const Record& record) const {
    ember::Node& node = scene.AddTemplate(name);
    Fill(node.Add<SingleTileProperties>(), record);
    return &node;
}

void TileCatalogue::ApplyTo(MapRender& m, ember::Scene& scene) const {
    std::array<MapRender::Pictures*, 3> grounds{&m.prefabTilesArray, &m.prefabTilesArrayDesert,
                                                &m.prefabTilesArrayHell};
    std::array<MapRender::Pictures*, 3> shadows{
        &m.prefabShadowTileArray, &m.prefabShadowTileArrayDesert, &m.prefabShadowTileArrayHell};
    std::array<MapRender::Templates*, 3> objects{&m.prefabObjectArray, &m.prefabObjectArrayDesert,
                                                 &m.prefabObjectArrayHell};
    for (std::size_t b = 0; b < biomes.size(); ++b) {
        grounds[b]->clear();
        shadows[b]->clear();
        objects[b]->clear();
        for (std::size_t code = 0; code < biomes[b].size(); ++code) {
            const Record& r = biomes[b][code];
            grounds[b]->push_back(r.ground);
            shadows[b]->push_back(r.shadow);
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
    for (std::size_t i = 0; i < 2; ++i) {
        m.hellBossImages[i] = hellBosses[i].picture;
        m.hellBossShadow[i] = hellBosses[i].shadow;
    }
    m.randomEasyTiles = easyTiles;
}
