/*
 * Fills one GameContent from the JSON files of a folder and translates between the readable ids of
 * tiles and the numbers the map uses. Ids are not stored: they are worked out from a record's
 * biome, name and enemy, so a search rebuilds them record by record, and the numbers it finds lead
 * back to the record. Loading runs the cross-checks last, because they compare files with each
 * other and use these same lookups on the finished content.
 */
#include "game/scenes/GameContent.h"

#include <cctype>

#include "engine/content/FieldReader.h"
#include "engine/content/LoadJson.h"
#include "game/run/MapRender.h"
#include "game/scenes/GameContentChecks.h"

namespace {

// Letters and digits are lowered, and a run of anything else becomes one hyphen, with none at
// either end: "Shrine of Vitality" gives "shrine-of-vitality". Renaming a tile therefore changes
// its id.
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

}  // namespace

// A record whose enemy begins with "boss." is known by that enemy alone, whatever biome is passed.
// Any other id is the biome's name, a dot and the tile's name in kebab form, and there biome must
// be a valid index of kBiomes.
std::string GameContent::ContentId(int32_t biome, const TileCatalogue::Record& r) {
    if (r.enemy.rfind("boss.", 0) == 0) return r.enemy;
    return std::string(TileCatalogue::kBiomes[static_cast<std::size_t>(biome)]) + "." +
           Kebab(r.tile.tileName);
}

bool GameContent::FindTile(const std::string& id, int32_t& biome, int32_t& code,
                           int32_t* variant) const {
    // Set before the search, so a failed one leaves -1 here, while biome and code keep the
    // caller's values.
    if (variant) *variant = -1;
    for (std::size_t b = 0; b < tiles.biomes.size(); ++b) {
        auto found = [&](int32_t c, int32_t v) {
            biome = static_cast<int32_t>(b);
            code = c;
            if (variant) *variant = v;
            return true;
        };
        // The first match wins: biomes in order, and within one the plain codes before shrines,
        // books and the grocer. Two records of one biome with the same id resolve to the lower
        // code.
        for (std::size_t c = 0; c < tiles.biomes[b].size(); ++c)
            if (ContentId(static_cast<int32_t>(b), tiles.biomes[b][c]) == id)
                return found(static_cast<int32_t>(c), -1);
        auto bi = static_cast<int32_t>(b);
        for (std::size_t k = 0; k < tiles.shrines.size(); ++k)
            if (ContentId(bi, tiles.shrines[k]) == id)
                return found(MapRender::kShrineCode, static_cast<int32_t>(k));
        for (std::size_t k = 0; k < tiles.books.size(); ++k)
            if (ContentId(bi, tiles.books[k]) == id)
                return found(MapRender::kBookCode, static_cast<int32_t>(k));
        if (ContentId(bi, tiles.grocer) == id) return found(MapRender::kMerchantCode, 1);
    }
    return false;
}

// Goes back from what FindTile reported. The variant counts only together with the shrine, book or
// merchant code; any other pair reads the biome's own list. The numbers index the lists directly,
// so they must come from a successful search or be known to fit.
const TileCatalogue::Record& GameContent::TileRecord(int32_t biome, int32_t code,
                                                     int32_t variant) const {
    auto v = static_cast<std::size_t>(variant);
    if (variant >= 0 && code == MapRender::kShrineCode) return tiles.shrines[v];
    if (variant >= 0 && code == MapRender::kBookCode) return tiles.books[v];
    if (variant >= 0 && code == MapRender::kMerchantCode) return tiles.grocer;
    return tiles.biomes[static_cast<std::size_t>(biome)][static_cast<std::size_t>(code)];
}

std::unique_ptr<GameContent> LoadGameContent(const std::string& dir,
                                             const std::string& picturesDir) {
    auto c = std::make_unique<GameContent>();
    const GameContentFiles files(dir);
    c->heroes = HeroTable::Load(files.heroes);
    c->tiles = TileCatalogue::Load(files.tiles);
    c->enemies = EnemyCatalogue::Load(files.enemies);
    c->spawns = SpawnTable::Load(files.spawns);
    c->items = ItemCatalogue::Load(files.items);
    c->texts = RunTexts::Load(files.texts);
    c->spells = SpellTexts::Load(files.spells);
    c->notices = ProfileNotice::LoadTexts(files.notices);
    c->frontend = FrontendTexts::Load(files.frontend, files.credits);
    c->runEnd = RunEndRules::Load(files.runEnd);
    c->screens = ScreenTexts::Load(files.endScreens, files.scores, files.statsPanel);
    c->sounds = ember::SoundBank::Load(files.sounds);
    c->music = ember::MusicBook::Load(files.music);
    c->meta = MetaContent::Load(files.meta);
    c->encounters = EncounterContent::Load(files.encounters);
    {
        // One document feeds two members, so it is parsed once and both parts are read through the
        // same reader before Finish.
        const nlohmann::json doc = ember::LoadJson(files.progress);
        ember::FieldReader top(doc, files.progress, "");
        c->progress = ProgressContent::Read(top);
        ember::FieldReader tutorials = top.Inner(top.Get("tutorials"), "tutorials");
        c->tutorials = TutorialPages::Read(tutorials);
        top.Finish();
    }
    // Holds references to the content and the paths, so it must not outlive either. A throw from a
    // check leaves through the unique_ptr, and the caller gets no content at all.
    GameContentChecks checks(*c, files);
    checks.EnemiesExist();
    checks.CountedByName();
    checks.SmokeContents();
    checks.NamedTilesAndItems();
    checks.WeaponSpellClasses();
    checks.WellOutcomes();
    checks.QuestsAndAchievements();
    checks.Pictures(ember::LoadJsonKeys(picturesDir + "/index.json"));
    return c;
}
