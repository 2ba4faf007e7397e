#include "game/scenes/GameContent.h"

#include <cctype>

#include "engine/content/LoadJson.h"
#include "game/scenes/GameContentChecks.h"

namespace {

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

std::string GameContent::ContentId(int32_t biome, const TileCatalogue::Record& r) {
    if (r.enemy.rfind("boss.", 0) == 0) return r.enemy;
    return std::string(TileCatalogue::kBiomes[static_cast<std::size_t>(biome)]) + "." +
           Kebab(r.tile.tileName);
}

bool GameContent::FindTile(const std::string& id, int32_t& biome, int32_t& code) const {
    for (std::size_t b = 0; b < tiles.biomes.size(); ++b)
        for (std::size_t c = 0; c < tiles.biomes[b].size(); ++c)
            if (ContentId(static_cast<int32_t>(b), tiles.biomes[b][c]) == id) {
                biome = static_cast<int32_t>(b);
                code = static_cast<int32_t>(c);
                return true;
            }
    return false;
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
    GameContentChecks checks(*c, files);
    checks.EnemiesExist();
    checks.CountedByName();
    checks.SmokeContents();
    checks.NamedTilesAndItems();
    checks.WeaponSpellClasses();
    checks.Pictures(ember::LoadJsonKeys(picturesDir + "/index.json"));
    return c;
}
