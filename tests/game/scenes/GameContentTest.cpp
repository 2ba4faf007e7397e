// The game's content as the game loads it at start: every shipped file, and the faults a bad
// file or a name that one file gives another must stop with, as one line.
#include "game/scenes/GameContent.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "game/combat/EnemyRoster.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Both operands are string literals joined at compile time. The tests with a spoilt copy pass this
// same folder, so picture names are still checked against the shipped pictures while only the
// content files change.
const std::string kPictures = EMBER_ASSETS_DIR "/pictures";

// A fault in any shipped file leaves LoadGameContent as a ContentError, which ends this test at
// the load. The expectations after it therefore run only on content the loader accepted, and they
// pin sizes and texts to catch a list that loads but has lost or gained entries.
TEST(GameContent, EveryShippedFileLoadsAndAgreesWithTheOthers) {
    const auto c = LoadGameContent(EMBER_CONTENT_DIR, kPictures);
    EXPECT_EQ(c->heroes.heroes.size(), 8u);
    EXPECT_EQ(c->tiles.biomes[2].size(), 35u);
    EXPECT_FALSE(c->items.items.empty());
    EXPECT_FALSE(c->sounds.sounds.empty());
    EXPECT_FALSE(c->music.tracks.empty());
    EXPECT_EQ(c->texts.acts[2].act, "ACT III");
    EXPECT_EQ(c->texts.enemyLevel, "Lvl ");
    EXPECT_EQ(c->runEnd.difficulties.size(), 4u);
    // Index 26 is 3 x 8 + 2: with eight classes to a skin, that is skin 3 (savage) of class 2
    // (Ranger). A list in another order would still have the right length but fail here.
    EXPECT_EQ(c->screens.heroNames[26], "Savage Ranger");
    EXPECT_EQ(c->screens.epitaphs.size(), 5u);
    // Every enemy record says how a victory over it is counted, bosses by their flag.
    int flagged = 0;
    // The mimic is the one record excused by id; any other record needs the boss flag or a kill
    // counter. The id is printed on failure because the loop goes on through the remaining
    // records.
    for (const auto& [id, r] : c->enemies.records) {
        if (r.stats.isEnemyBoss) ++flagged;
        EXPECT_TRUE(id == "mimic" || r.stats.isEnemyBoss || !r.killCounter.empty()) << id;
    }
    // The number of flagged records has to equal the length of kBossNames, so adding a boss to the
    // roster or to the content alone fails here. The cast keeps the comparison between two signed
    // ints.
    EXPECT_EQ(flagged, static_cast<int>(kBossNames.size()));
    for (const auto& act : c->encounters.acts) {
        EXPECT_EQ(act.success.size(), 6u);
        EXPECT_EQ(act.neutral.size(), 3u);
        EXPECT_EQ(act.fail.size(), 3u);
    }
    EXPECT_EQ(c->encounters.Text("ritualText"),
              "Sacrifice {0} % HP and receive + 1 to selected stat.");
    // FindTile fills both numbers: the biome picks the list and the code is the position inside
    // it, so the pair leads straight back to the tile the id stands for.
    int32_t biome = -1, code = -1;
    EXPECT_TRUE(c->FindTile("boss.astaroth", biome, code));
    EXPECT_EQ(c->tiles.biomes[static_cast<std::size_t>(biome)][static_cast<std::size_t>(code)]
                  .tile.tileName,
              kFinalBoss);
}

// A copy of the shipped content in a folder of its own, to spoil one file at a time.
class SpoiltContent : public ::testing::Test {
  protected:
    // The process id in the folder name keeps cases that run in parallel processes apart. Clearing
    // the folder first matters because the fault table calls SetUp again for each case with no
    // TearDown between: the copy must start from nothing. Without a recursive option, fs::copy
    // takes the files directly inside the content folder and leaves out subfolders.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("ember-content-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::copy(EMBER_CONTENT_DIR, dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& file) const { return (dir_ / file).string(); }
    // Changes one file of the copy in place: parse, let the callback alter the tree, write it
    // back. The callback works on parsed JSON, so the result is always well formed and the fault
    // lies in the content; broken syntax needs a file written by hand.
    void Edit(const std::string& file, const std::function<void(json&)>& edit) const {
        json j;
        {
            // The inner block closes the reader before the same path is opened for writing, which
            // truncates it.
            std::ifstream in(Path(file));
            j = json::parse(in);
        }
        edit(j);
        // The temporary stream is flushed and closed at the end of this statement, so a Load that
        // follows reads the complete file.
        std::ofstream(Path(file)) << j.dump(1);
    }
    // The loader's one line, or "loaded".
    std::string Load() const {
        // Only a ContentError is turned into text. Any other exception escapes and fails the test,
        // so a fault that surfaces as, say, a raw JSON exception does not pass for a proper
        // message.
        try {
            LoadGameContent(dir_.string(), kPictures);
            return "loaded";
        } catch (const ember::ContentError& e) {
            return e.what();
        }
    }

    // Set by SetUp to the same path each time within one process, so paths built before a later
    // SetUp stay valid.
    fs::path dir_;
};

// Each case spoils one file of a fresh copy and compares the loader's whole message. Assigning to
// a key that is not there adds it, which is how the misspelt fields come about: "gian" is put in
// beside the existing fields. Places in lists are counted from 0 in the messages, as in forest[2],
// but sound layers from 1, so layers[0] is reported as "layer 1".
TEST_F(SpoiltContent, EachFaultStopsWithOneLineNamingFileRecordAndField) {
    struct Case {
        const char* file;
        std::function<void(json&)> edit;
        std::string line;  // after the folder's path; "loaded" when the content is fine
    };
    // Some messages name a second file, the one the bad name was looked up in, and give its full
    // path. That path has to be built here, since only the start of the line gets the folder added
    // later.
    const std::string enemies = Path("enemies.json");
    const Case cases[] = {
        {"sounds.json", [](json& j) { j["sounds"]["click"]["layers"][0]["gian"] = 1; },
         "sounds.json: sound 'click', layer 1: field 'gian': is not a known field"},
        {"tiles.json", [](json& j) { j["forest"][2]["enemy"] = "wolff"; },
         "tiles.json: forest[2]: field 'enemy': \"wolff\" is not an enemy of " + enemies},
        {"spawns.json", [](json& j) { j["ghost"]["enemy"] = "ghots"; },
         "spawns.json: ghost: field 'enemy': \"ghots\" is not an enemy of " + enemies},
        {"spawns.json", [](json& j) { j.erase("mimic"); },
         "spawns.json: field 'mimic': is missing"},
        {"spawns.json", [](json& j) { j["smoke"].erase("desert"); },
         "spawns.json: smoke: field 'desert': is missing"},
        {"enemies.json", [](json& j) { j["enemies"]["wolf"]["enemyLevel"] = 12; },
         "enemies.json: enemy 'wolf': field 'enemyLevel': 12 is outside 1 to 8"},
        {"heroes.json", [](json& j) { j["heroes"][0]["strenght"] = 4; },
         "heroes.json: heroes[0] (Knight): field 'strenght': is not a known field"},
        {"notices.json", [](json& j) { j["profile"]["notSaving"] = ""; },
         "notices.json: profile: field 'notSaving': needs a text"},
        {"texts.json", [](json& j) { j["acts"].erase(2); },
         "texts.json: field 'acts': expected a list of 3 banners"},
        {"runend.json", [](json& j) { j["difficulties"][0]["unlocks"] = "mediumDif"; },
         "runend.json: difficulties[0]: field 'unlocks': \"mediumDif\" is not a key of the "
         "profile"},
        {"runend.json", [](json& j) { j["difficulties"][3]["lordElement"] = 4; },
         "runend.json: difficulties[3]: field 'lordElement': 4 is outside 0 to 3"},
        {"scores.json", [](json& j) { j["heroNames"].erase(31); },
         "scores.json: field 'heroNames': expected a list of 32 texts"},
        {"endscreens.json", [](json& j) { j["texts"]["playAgian"] = "Again"; },
         "endscreens.json: texts: field 'playAgian': is not a known field"},
        {"tiles.json",
         [](json& j) {
             // Keys that begin with an underscore are accepted both at the top of a file and
             // inside a record, unlike other unknown fields. This is the one case that must load.
             j["_about"] = "notes are for people";
             j["forest"][0]["_note"] = "so is this";
         },
         "loaded"},
        {"tiles.json", [](json& j) { j["forest"][2]["name"] = "Grey Wolf"; },
         "tiles.json: forest[2]: field 'name': \"Grey Wolf\" fights as enemy 'wolf', counted by "
         "wolfKill, which combat counts by the name \"Wolf\""},
        {"enemies.json", [](json& j) { j["enemies"]["wolf"].erase("killCounter"); },
         "enemies.json: enemy 'wolf': field 'killCounter': combat counts \"Wolf\" (forest[2] of " +
             Path("tiles.json") + ") by wolfKill, but the record names no kill counter"},
        {"enemies.json", [](json& j) { j["enemies"]["boss.astaroth"]["slayerFlag"] = 7; },
         "tiles.json: hell[32]: field 'name': \"Astaroth\" fights as enemy 'boss.astaroth', "
         "whose slayer flag 7 is the boss \"Demonic Familiars\""},
        {"tiles.json",
         [](json& j) {
             // The message says that no tile has the name, so it is replaced in all three biomes.
             for (const char* b : {"forest", "desert", "hell"}) j[b][28]["name"] = "Store";
         },
         "tiles.json: field 'name': no tile is named \"Shop\", the name the run knows"},
        {"items.json",
         [](json& j) {
             // The item is found by id, so its place in the items list does not matter. The "entry
             // 0" of the message is its place in the amulets list.
             for (json& item : j["items"])
                 if (item["id"] == "chaos-amulet") item["itemName"] = "Chaos Charm";
         },
         "items.json: field 'amulets': entry 0, \"chaos-amulet\", is named \"Chaos Charm\", "
         "combat knows it as \"Chaos Amulet\""},
        {"items.json", [](json& j) { j["items"][0]["itemImage"] = "item.nothing"; },
         "items.json: items[0] (wooden-sword): field 'itemImage': \"item.nothing\" is not a "
         "picture of the game"},
        {"encounters.json", [](json& j) { j["book"]["sucessRate"] = j["book"]["successRate"]; },
         "encounters.json: book: field 'sucessRate': is not a known field"},
        {"encounters.json", [](json& j) { j["book"]["failRate"][3] = 1; },
         "encounters.json: book: field 'successRate': entry 3: the three chances do not add up to "
         "100"},
        {"encounters.json", [](json& j) { j["book"]["neutralRate"].erase(0); },
         "encounters.json: book: field 'neutralRate': successRate, neutralRate and failRate differ "
         "in length"},
        {"encounters.json", [](json& j) { j["book"]["acts"][2]["neutral"].erase(1); },
         "encounters.json: book.acts[2]: field 'neutral': expected a list of 3 entries"},
        {"encounters.json", [](json& j) { j["book"]["acts"][0]["fail"][0]["effect"] = "doom"; },
         "encounters.json: book.acts[0].fail[0]: field 'effect': \"doom\" is not an effect"},
        {"encounters.json", [](json& j) { j["ritual"]["healthDivider"][0] = 1.5; },
         "encounters.json: ritual: field 'healthDivider': 1.5 is outside 0 to 1"},
        {"encounters.json", [](json& j) { j["texts"].erase("read"); },
         "encounters.json: texts: field 'read': is missing"},
        {"encounters.json",
         [](json& j) {
             // The whole reward is replaced, so the misspelt key is the only one left in it.
             j["well"]["hell"]["tenReward"][1] = json::object({{"tiles", "x"}});
         },
         "encounters.json: well.hell.tenReward[1]: field 'tiles': is not a known field"},
        {"encounters.json",
         [](json& j) { j["well"]["forest"]["zeroReward"][1]["tile"] = "forest.gold"; },
         "encounters.json: well.forest.zeroReward[1]: must be an enemy (the free draw's later "
         "entries)"},
        {"encounters.json",
         [](json& j) {
             // The reverse of the case before: there a later zeroReward entry must be an enemy,
             // here the first threeReward entry must not be one.
             j["well"]["desert"]["threeReward"][0] = json::object({{"tile", "desert.snake"}});
         },
         "encounters.json: well.desert.threeReward[0]: must not be an enemy"},
        {"encounters.json", [](json& j) { j["well"]["hell"]["tenReward"][0]["item"] = "ghots"; },
         "encounters.json: well.hell.tenReward[0]: field 'item': no item \"ghots\""},
        {"encounters.json",
         [](json& j) {
             // The tile id is a known one, since the message objects to its kind and not to its
             // name.
             j["well"]["forest"]["tenReward"][0] = json::object({{"tile", "forest.iron-chest"}});
         },
         "encounters.json: well.forest.tenReward[0]: field 'tile': \"forest.iron-chest\" is "
         "neither an enemy nor a reward"},
        {"spawns.json", [](json& j) { j["smoke"]["forest"][3] = 5; },
         "spawns.json: smoke: field 'forest': entry 3, code 5 (Health Orb), is announced as an "
         "enemy but is none"},
        {"spells.json", [](json& j) { j["heroSpells"][3].erase("name"); },
         "spells.json: heroSpells[3]: field 'name': is missing"},
        {"spells.json", [](json& j) { j["heroSpells"].erase(7); },
         "spells.json: field 'heroSpells': expected a list of 8 spells, one per hero class"},
        {"items.json", [](json& j) { j["weaponSpells"][5] = "BallMase"; },
         "items.json: field 'weaponSpells': entry 5, \"BallMase\", is no weapon spell of the "
         "fight"},
        {"progress.json", [](json& j) { j["quests"]["desert"] = json::array(); },
         "progress.json: quests: field 'desert': an act needs at least one quest to draw"},
        {"progress.json", [](json& j) { j["quests"]["hell"][0]["questNumber"] = 23; },
         "progress.json: quests.hell[0]: field 'questNumber': 23 is outside 0 to 22"},
        {"progress.json", [](json& j) { j["achievements"][3]["achievementName"] = "diamonds"; },
         "progress.json: achievements[3]: field 'achievementName': \"diamonds\" is not an "
         "achievement counter"},
        {"progress.json", [](json& j) { j["achievements"][3]["achievementNumber"] = 2; },
         "progress.json: achievements[3]: field 'achievementNumber': 2 is taken already"},
        {"progress.json", [](json& j) { j["tutorials"]["runPages"].erase(8); },
         "progress.json: tutorials: field 'runPages': expected a list of 9 pages"},
        {"progress.json", [](json& j) { j["achievements"][0]["icon"] = "ach.bloood"; },
         "progress.json: achievements[0]: field 'icon': \"ach.bloood\" is not a picture of the "
         "game"},
    };
    for (const Case& c : cases) {
        // Called by hand to get a clean copy, or the faults of earlier cases would pile up and the
        // loader could stop at an older one.
        SetUp();
        Edit(c.file, c.edit);
        // Joining the folder with the line gives "<folder>/spawns.json: ...", the path the loader
        // prints. The bare word "loaded" must not get the folder in front.
        const std::string expected = c.line == "loaded" ? c.line : Path(c.line);
        // An exact match, so extra text or a second line fails too. EXPECT lets the remaining
        // cases run after a mismatch.
        EXPECT_EQ(Load(), expected) << c.file;
    }
}

TEST_F(SpoiltContent, InvalidJsonNamesTheFileAndWhereTheFaultIs) {
    // The stray brace is the fault: on the third line come four spaces, the opening brace at
    // column 5, "id" in its quotes at 6 to 9, the colon at 10, a space, and the closing brace at
    // 12 where a value should be.
    std::ofstream(Path("items.json")) << "{\n  \"items\": [\n    {\"id\": }\n";
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix. The parser's own wording after the line and column is left open.
    EXPECT_EQ(
        Load().rfind(Path("items.json") + ": not valid JSON: parse error at line 3, column 12", 0),
        0u)
        << Load();
}

}  // namespace
