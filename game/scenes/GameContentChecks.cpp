/*
 * Compares the loaded content files with each other and with the names built into the game's
 * rules. Each check walks its part of the content, returns silently when all agrees and throws a
 * ContentError at the first disagreement, so one run reports one problem. The checks on enemies,
 * victory counters and tile pictures share one walk over the tile records, which also supplies the
 * file and record for the message. The content is only read, through references that must stay
 * valid as long as the checker is used. CountedByName relies on EnemiesExist having run before it.
 */
#include "game/scenes/GameContentChecks.h"

#include <set>

#include "engine/content/ContentError.h"
#include "game/combat/AmuletNames.h"
#include "game/combat/EnemyRoster.h"
#include "game/profile/ProfileKeys.h"
#include "game/run/GameControl.h"
#include "game/run/MapRender.h"
#include "game/run/TileNames.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameSceneCombatSpells.h"

using ember::ContentError;

namespace {

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Ends in a comma so the caller can carry on the sentence: entry 3 with the value Fire reads:
// entry 3, "Fire", is no weapon spell of the fight.
std::string Entry(std::size_t i, std::string_view value) {
    return "entry " + std::to_string(i) + ", " + Quoted(value) + ",";
}

}  // namespace

// Only joins names to the folder. Nothing is opened here, so a missing file shows up when its
// loader runs.
GameContentChecks::Files::Files(const std::string& dir)
    : heroes(dir + "/heroes.json"),
      tiles(dir + "/tiles.json"),
      enemies(dir + "/enemies.json"),
      spawns(dir + "/spawns.json"),
      items(dir + "/items.json"),
      texts(dir + "/texts.json"),
      spells(dir + "/spells.json"),
      notices(dir + "/notices.json"),
      frontend(dir + "/frontend.json"),
      credits(dir + "/credits.json"),
      sounds(dir + "/sounds.json"),
      music(dir + "/music.json"),
      meta(dir + "/meta.json"),
      runEnd(dir + "/runend.json"),
      endScreens(dir + "/endscreens.json"),
      scores(dir + "/scores.json"),
      statsPanel(dir + "/statspanel.json"),
      encounters(dir + "/encounters.json"),
      progress(dir + "/progress.json") {}

// Keeps references and copies nothing: a temporary passed as files would be gone by the first
// check.
GameContentChecks::GameContentChecks(const GameContent& content, const Files& files)
    : c_(content), files_(files) {}

// Every tile record of the tiles and the spawns, with the file and the record it stands in.
template <class Visit>
void GameContentChecks::ForEachTile(Visit visit) const {
    // The record text is built from list and index, such as "forest[4]" or "shrines[2].tile", so
    // an error points at the entry to edit. The file argument lets a visitor tell the catalogue's
    // tiles from the spawns.
    const TileCatalogue& t = c_.tiles;
    for (std::size_t b = 0; b < t.biomes.size(); ++b)
        for (std::size_t i = 0; i < t.biomes[b].size(); ++i)
            visit(t.biomes[b][i], files_.tiles,
                  std::string(TileCatalogue::kBiomes[b]) + "[" + std::to_string(i) + "]");
    visit(t.grocer, files_.tiles, "grocer");
    for (std::size_t i = 0; i < t.shrines.size(); ++i)
        visit(t.shrines[i], files_.tiles, "shrines[" + std::to_string(i) + "].tile");
    for (std::size_t i = 0; i < t.books.size(); ++i)
        visit(t.books[i], files_.tiles, "books[" + std::to_string(i) + "].tile");
    visit(c_.spawns.ghost, files_.spawns, "ghost");
    visit(c_.spawns.mimic, files_.spawns, "mimic");
}

// An empty enemy means the tile has no fight and passes. The ghost and the mimic of the spawns are
// held to the same rule.
void GameContentChecks::EnemiesExist() const {
    ForEachTile(
        [this](const TileCatalogue::Record& r, const std::string& file, const std::string& record) {
            if (!r.enemy.empty() && !c_.enemies.Find(r.enemy))
                throw ContentError(file, record, "enemy",
                                   Quoted(r.enemy) + " is not an enemy of " + files_.enemies);
        });
}

// Combat counts a victory by the beaten tile's name; the enemy record says which counters that
// victory raises. Both must agree, and every name combat knows must be fought somewhere.
void GameContentChecks::CountedByName() const {
    // What the walk meets is gathered here for the two loops after it, which ask the opposite
    // question: whether each counter and each flag has a tile at all.
    std::set<std::string_view> counted;
    std::set<int32_t> flagged;
    ForEachTile(
        [&](const TileCatalogue::Record& r, const std::string& file, const std::string& record) {
            // EnemiesExist has already refused unknown ids, so finding nothing here means the tile
            // has no enemy and nothing to count.
            const EnemyCatalogue::Record* e = c_.enemies.Find(r.enemy);
            if (!e) return;
            const std::string& name = r.tile.tileName;
            const std::string enemy = "enemy '" + r.enemy + "'";
            // The same victory is looked up twice, once by the counter the enemy record names and
            // once by the tile's name. Both lookups giving the same entry, or both giving none, is
            // agreement.
            const KillCounter* byRecord = FindKillCounter(e->killCounter);
            const KillCounter* byName = nullptr;
            for (const KillCounter& k : kKillCounters)
                if (k.tileName == name) byName = &k;
            // Entries are compared by address, so both pointers must lead into kKillCounters. This
            // also catches a record with a counter whose tile name combat does not know at all,
            // since byName is then null.
            if (byRecord && byRecord != byName)
                throw ContentError(file, record, "name",
                                   Quoted(name) + " fights as " + enemy + ", counted by " +
                                       e->killCounter + ", which combat counts by the name " +
                                       Quoted(byRecord->tileName));
            // Here the name is one combat counts and the enemy record is silent, so the error is
            // laid on the enemies file and the tile's place goes into the message.
            if (!byRecord && byName)
                throw ContentError(files_.enemies, enemy, "killCounter",
                                   "combat counts " + Quoted(name) + " (" + record + " of " + file +
                                       ") by " + std::string(byName->heroCounter) +
                                       ", but the record names no kill counter");
            if (byRecord) counted.insert(byRecord->heroCounter);
            // A negative flag marks an enemy that is no slayer boss. The cast turns it into a huge
            // index, so the sign has to be tested before kBossNames is read.
            const auto flag = static_cast<std::size_t>(e->slayerFlag);
            if (e->slayerFlag >= 0 && kBossNames[flag] != name)
                throw ContentError(file, record, "name",
                                   Quoted(name) + " fights as " + enemy + ", whose slayer flag " +
                                       std::to_string(flag) + " is the boss " +
                                       Quoted(kBossNames[flag]));
            if (e->slayerFlag >= 0) flagged.insert(e->slayerFlag);
        });
    // The reverse direction: a counter that no fought tile leads to could never rise, whatever the
    // player beats.
    for (const KillCounter& k : kKillCounters)
        if (!counted.count(k.heroCounter))
            throw ContentError(files_.enemies, "", "killCounter",
                               "no tile's enemy is counted by " + std::string(k.heroCounter) +
                                   ", the counter of " + Quoted(k.tileName));
    // The same for boss flags: each position of kBossNames needs at least one tile whose enemy
    // carries that flag.
    for (std::size_t i = 0; i < kBossNames.size(); ++i)
        if (!flagged.count(static_cast<int32_t>(i)))
            throw ContentError(
                files_.enemies, "", "slayerFlag",
                "no boss tile has flag " + std::to_string(i) + ", " + Quoted(kBossNames[i]));
}

// An entry's position in the smoke list decides how it is announced, through IsSmokeEnemy, while
// the code stored there decides what appears. The order of smokeCodes therefore matters, and the
// same positions must hold enemies in every biome.
void GameContentChecks::SmokeContents() const {
    for (std::size_t b = 0; b < TileCatalogue::kBiomes.size(); ++b) {
        const auto& codes = c_.spawns.smokeCodes[b];
        for (std::size_t i = 0; i < codes.size(); ++i) {
            // The code is a direct index into the list of its own biome.
            const TileCatalogue::Record& r = c_.tiles.biomes[b][static_cast<std::size_t>(codes[i])];
            const bool announced = GameControl::IsSmokeEnemy(static_cast<int32_t>(i));
            // Passes when both sides say enemy or both say find. A position announced as an enemy
            // whose tile has none compares true with false and goes on to the throw.
            if (announced == !r.enemy.empty()) continue;
            throw ContentError(files_.spawns, "smoke", std::string(TileCatalogue::kBiomes[b]),
                               "entry " + std::to_string(i) + ", code " + std::to_string(codes[i]) +
                                   " (" + r.tile.tileName + "), " +
                                   (announced ? "is announced as an enemy but is none"
                                              : "is an enemy but is announced as a find"));
        }
    }
}

// Two kinds of fixed names are held against the content. Tiles are looked up by name wherever they
// stand; amulets are matched by position, so entry i of the items' amulet list must bear the name
// kAmuletNames[i]. Reordering either list alone breaks the match.
void GameContentChecks::NamedTilesAndItems() const {
    for (std::string_view name : kNamedTiles)
        if (!c_.tiles.FindNamed(name))
            throw ContentError(files_.tiles, "", "name",
                               "no tile is named " + Quoted(name) + ", the name the run knows");
    for (std::size_t i = 0; i < kAmuletNames.size(); ++i) {
        // An id that finds no item is passed over, and only the names of the items found are
        // compared.
        const ItemCatalogue::Record* amulet = c_.items.Find(c_.items.amulets[i]);
        if (amulet && amulet->values.itemName != kAmuletNames[i])
            throw ContentError(files_.items, "", "amulets",
                               Entry(i, c_.items.amulets[i]) + " is named " +
                                   Quoted(amulet->values.itemName) + ", combat knows it as " +
                                   Quoted(kAmuletNames[i]));
    }
}

void GameContentChecks::WeaponSpellClasses() const {
    const std::vector<std::string>& classes = c_.items.weaponSpells;
    // Starts at 1: spell id 0 is not looked up, so entry 0 need not name a spell class.
    for (std::size_t id = 1; id < classes.size(); ++id)
        if (!GameSceneCombatSpells::KnowsSpell(classes[id]))
            throw ContentError(files_.items, "", "weaponSpells",
                               Entry(id, classes[id]) + " is no weapon spell of the fight");
}

// Resolves each outcome to an item or a tile, settles whether it is an enemy, and then holds that
// against its place in the lists.
void GameContentChecks::WellOutcomes() const {
    for (std::size_t b = 0; b < c_.encounters.well.size(); ++b) {
        const EncounterContent::WellDraws& w = c_.encounters.well[b];
        // The names serve twice: they build the record text, and the free draw is recognised by
        // its name when the enemy rule is applied.
        std::pair<const char*, const std::vector<EncounterContent::WellOutcome>*> lists[] = {
            {"zeroReward", &w.zeroReward},
            {"threeReward", &w.threeReward},
            {"tenReward", &w.tenReward}};
        for (auto [name, list] : lists)
            for (std::size_t i = 0; i < list->size(); ++i) {
                const EncounterContent::WellOutcome& o = (*list)[i];
                std::string record = "well." + std::string(TileCatalogue::kBiomes[b]) + "." + name +
                                     "[" + std::to_string(i) + "]";
                // Stays false for items, so an item standing where an enemy is required is refused
                // by the last test.
                bool enemy = false;
                if (!o.item.empty()) {
                    if (!c_.items.Find(o.item))
                        throw ContentError(files_.encounters, record, "item",
                                           "no item " + Quoted(o.item));
                } else {
                    // A shrine, book or grocer id is found but comes back with a variant of 0 or
                    // more, and is turned away like an unknown one: only tiles with a code of
                    // their own may come out of a well.
                    int32_t tb = 0, code = 0, variant = -1;
                    if (!c_.FindTile(o.tile, tb, code, &variant) || variant >= 0)
                        throw ContentError(files_.encounters, record, "tile",
                                           "no tile " + Quoted(o.tile));
                    // The biome comes from the tile's id, not from the well, so the well of one
                    // biome may name a tile of another.
                    const TileCatalogue::Record& r = c_.TileRecord(tb, code, -1);
                    const SingleTileProperties& t = r.tile;
                    enemy = !r.enemy.empty();
                    // Tiles that are neither a fight nor a plain reward: traps, graves, corpses,
                    // chests, wells, shrines, blocked ground, smoke, the merchant and every code
                    // from kShopCode up. An enemy that also carries one of these marks still
                    // passes, because the test below asks for special and not enemy.
                    bool special = t.isObjectTrap || t.isObjectGrave || t.isObjectDeadCorpse ||
                                   t.isIronChest || t.isGoldenChest || t.isGoldenKey || t.isTome ||
                                   t.isLuckyWell || t.shrineType != 0 ||
                                   t.typeOfTile == SingleTileProperties::kCantGo ||
                                   code == MapRender::kMerchantCode ||
                                   code >= MapRender::kShopCode || t.tileName == kSmokeTile;
                    if (special && !enemy)
                        throw ContentError(files_.encounters, record, "tile",
                                           Quoted(o.tile) + " is neither an enemy nor a reward");
                }
                // So zeroReward[0] must not be an enemy, zeroReward[1] and those after it must be,
                // and no entry of threeReward or tenReward may be, whatever its position.
                bool wantEnemy = std::string_view(name) == "zeroReward" && i > 0;
                if (enemy != wantEnemy)
                    throw ContentError(files_.encounters, record, "",
                                       wantEnemy ? "must be an enemy (the free draw's later "
                                                   "entries)"
                                                 : "must not be an enemy");
            }
    }
}

// Looks each picture name up in the index exactly as written, and the error names the field that
// holds it. A tile's ground and shadow may be left empty; the other fields are looked up without
// that exception.
void GameContentChecks::Pictures(const std::set<std::string, std::less<>>& index) const {
    // The one place that looks up and words the error. ProgressPictures receives it as an
    // argument, so its messages read the same.
    const auto check = [&index](const std::string& picture, const std::string& file,
                                const std::string& record, std::string_view field) {
        if (!index.count(picture))
            throw ContentError(file, record, std::string(field),
                               Quoted(picture) + " is not a picture of the game");
    };
    ForEachTile(
        [&](const TileCatalogue::Record& r, const std::string& file, const std::string& record) {
            if (file != files_.tiles) return;  // what rises takes the pictures of the game's lists
            if (!r.ground.empty()) check(r.ground, file, record, "ground");
            if (!r.shadow.empty()) check(r.shadow, file, record, "shadow");
        });
    const TileCatalogue& t = c_.tiles;
    // Takes any container of names that can be indexed, since the lists differ in type, and adds
    // the position to the record: the third grave is "graves[2]".
    const auto list = [&](std::string_view field, const auto& pictures) {
        for (std::size_t i = 0; i < pictures.size(); ++i)
            check(pictures[i], files_.tiles, std::string(field) + "[" + std::to_string(i) + "]",
                  "picture");
    };
    list("graves", t.graves);
    for (std::size_t b = 0; b < TileCatalogue::kBiomes.size(); ++b) {
        const std::string biome(TileCatalogue::kBiomes[b]);
        list("merchantPictures." + biome, t.merchantPictures[b]);
        list("shrines." + biome, t.shrinePictures[b]);
        list("books." + biome, t.bookPictures[b]);
    }
    // Spans put the three boss lists in one table without copying them, whatever the length of
    // each.
    const std::pair<std::string_view, std::span<const TileCatalogue::Boss>> bosses[] = {
        {"forestBosses", t.forestBosses},
        {"desertBosses", t.desertBosses},
        {"hellBosses", t.hellBosses}};
    // Inside this loop list is the span of bosses and hides the lambda of the same name.
    for (auto [field, list] : bosses)
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string record = std::string(field) + "[" + std::to_string(i) + "]";
            check(list[i].picture, files_.tiles, record, "picture");
            check(list[i].shadow, files_.tiles, record, "shadow");
        }
    // The message carries both the position and the content id, because the position shifts
    // whenever an item is added above.
    for (std::size_t i = 0; i < c_.items.items.size(); ++i) {
        const ItemCatalogue::Record& r = c_.items.items[i];
        const std::string record = "items[" + std::to_string(i) + "] (" + r.values.contentId + ")";
        check(r.values.itemImage, files_.items, record, "itemImage");
        // An item lies on the map with a picture per biome, so the names for all three lands, 0 to
        // 2, have to exist.
        for (int32_t biome = 0; biome < 3; ++biome)
            check(ItemCatalogue::TileForBiome(r.tile, biome), files_.items, record, "tile");
    }
    ProgressPictures(check);
    const std::vector<UpgradeOffer>& upgrades = c_.meta.shop.upgrades;
    for (std::size_t i = 0; i < upgrades.size(); ++i)
        check(upgrades[i].picture, files_.meta, "shop.upgrades[" + std::to_string(i) + "]",
              "picture");
}

// A draw from an act with no templates would have nothing to land on.
void GameContentChecks::QuestsAndAchievements() const {
    const ProgressContent& p = c_.progress;
    for (std::size_t a = 0; a < p.quests.size(); ++a)
        if (p.quests[a].empty())
            throw ContentError(files_.progress, "quests", ProgressContent::kActs[a],
                               "an act needs at least one quest to draw");
    // With exactly eighteen entries and no repeats in either set below, each achievement has a
    // counter and a number to itself.
    constexpr std::size_t kAchievements = 18;
    if (p.achievements.size() != kAchievements)
        throw ContentError(files_.progress, "achievements", "",
                           "expected " + std::to_string(kAchievements) + " achievements");
    std::set<std::string_view> keys;
    std::set<int32_t> numbers;
    for (std::size_t i = 0; i < p.achievements.size(); ++i) {
        const ProgressContent::Achievement& a = p.achievements[i];
        const std::string record = "achievements[" + std::to_string(i) + "]";
        // The name must be a key the profile knows, end in "Ach", and hold either a whole number
        // or a list. An unknown key gives null, which the test below covers before reading it.
        const ProfileKeyInfo* key = FindProfileKey(a.achievementName);
        const bool counter = key && key->key.ends_with("Ach") &&
                             (key->kind == ember::StoreKind::Int || key->listLength > 0);
        if (!counter)
            throw ContentError(files_.progress, record, "achievementName",
                               Quoted(a.achievementName) + " is not an achievement counter");
        // The insert reports false when the key is in the set already, so the later of two entries
        // sharing a counter is the one named in the error.
        if (!keys.insert(key->key).second)
            throw ContentError(files_.progress, record, "achievementName",
                               Quoted(a.achievementName) + " has an entry already");
        if (!numbers.insert(a.achievementNumber).second)
            throw ContentError(files_.progress, record, "achievementNumber",
                               std::to_string(a.achievementNumber) + " is taken already");
    }
}

template <class Check>
void GameContentChecks::ProgressPictures(const Check& check) const {
    // Covers the pictures of progress.json. It is separate from Pictures only in its walk; the
    // lookup is the one handed in.
    const ProgressContent& p = c_.progress;
    for (std::size_t i = 0; i < p.achievements.size(); ++i) {
        const std::string record = "achievements[" + std::to_string(i) + "]";
        check(p.achievements[i].icon, files_.progress, record, "icon");
        // Every icon needs a grey twin: "sword" requires both "sword" and "sword.grey". The twin
        // has no field of its own, so a missing one is reported under icon.
        check(p.achievements[i].icon + ".grey", files_.progress, record, "icon");
    }
    const TutorialPages& t = c_.tutorials;
    check(t.menuFirst.picture, files_.progress, "tutorials.menuFirst", "picture");
    check(t.mapFirst.picture, files_.progress, "tutorials.mapFirst", "picture");
    check(t.combatFirst.picture, files_.progress, "tutorials.combatFirst", "picture");
    for (std::size_t i = 0; i < t.menuPages.size(); ++i)
        check(t.menuPages[i].picture, files_.progress,
              "tutorials.menuPages[" + std::to_string(i) + "]", "picture");
    // Entries before kFirstRunEntry are not looked up, and the message counts from that entry, so
    // its index is smaller than the one in memory: with a first entry of 2, runPages[3] would be
    // reported as tutorials.runPages[1].
    for (std::size_t i = TutorialPages::kFirstRunEntry; i < t.runPages.size(); ++i)
        check(t.runPages[i].picture, files_.progress,
              "tutorials.runPages[" + std::to_string(i - TutorialPages::kFirstRunEntry) + "]",
              "picture");
}
