/*
 * Checks the loading of the hero table, first with the shipped file and then with damaged copies
 * of it. Load takes a path, while Read takes parsed JSON and a name to use in its messages, so
 * most bad cases need no file on disk. Each error must name the file and, where it can, the record
 * and the field.
 */
#include "game/run/HeroTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/LoadJson.h"
#include "game/profile/ProfileKeys.h"

namespace {

const std::string kHeroesPath = std::string(EMBER_CONTENT_DIR) + "/heroes.json";

// Parses the file anew on each call, so one case's edit can't leak into the next.
nlohmann::json ShippedJson() {
    std::ifstream in(kHeroesPath);
    return nlohmann::json::parse(in);
}

TEST(HeroTable, ShippedTableHasEveryClassWithItsProfileSkinKey) {
    const HeroTable table = HeroTable::Load(kHeroesPath);
    // Has to be an ASSERT: the loop below uses the table's size to index the eight names and the
    // skin keys.
    ASSERT_EQ(table.heroes.size(), kHeroSkinKeys.size());
    const char* names[] = {"Knight",    "Mage",    "Ranger", "King",
                           "Barbarian", "Warlock", "Rogue",  "Templar"};
    for (std::size_t i = 0; i < table.heroes.size(); ++i) {
        EXPECT_EQ(table.heroes[i].className, names[i]);
        EXPECT_EQ(table.heroes[i].skinKey, kHeroSkinKeys[i].name);
    }
    // The first update runs before health is set: starting health must keep the hero alive.
    EXPECT_GT(table.start.healthStats, 0);
    // There are eight classes, 0 to 7, so 8 is the first number past the end.
    EXPECT_EQ(table.Find(8), nullptr);
    EXPECT_EQ(table.Find(-1), nullptr);
}

// Each case makes one change to a good table, so the error can only come from that change.
TEST(HeroTable, BadFileNamesFileRecordAndField) {
    using Edit = std::function<void(nlohmann::json&)>;
    struct Case {
        Edit edit;
        std::string message;
    };
    // The two skin key cases on heroes[5] and heroes[1] fail for different reasons: knightSkin is
    // already taken by heroes[0], while no earlier hero has rangerSkin, so the second is refused
    // for not being the Mage's own key.
    const Case cases[] = {
        {[](auto& j) { j["heroes"][3].erase("vitality"); },
         "bad.json: heroes[3] (King): field 'vitality': is missing"},
        {[](auto& j) { j["heroes"][0]["strenght"] = 2; },
         "bad.json: heroes[0] (Knight): field 'strenght': is not a known field"},
        {[](auto& j) { j["heroes"][1]["skinKey"] = "wizardSkin"; },
         "bad.json: heroes[1] (Mage): field 'skinKey': \"wizardSkin\" is not an int key"},
        {[](auto& j) { j["heroes"][2]["firstWeapon"]["weapon"] = "axe"; },
         "bad.json: heroes[2] (Ranger).firstWeapon: field 'weapon': \"axe\" is not one of"},
        {[](auto& j) { j["heroes"][5]["skinKey"] = "knightSkin"; },
         "bad.json: heroes[5]: field 'skinKey': \"knightSkin\" is already"},
        {[](auto& j) { j["heroes"][1]["skinKey"] = "rangerSkin"; },
         "bad.json: heroes[1]: field 'skinKey': the class's skin key is \"mageSkin\""},
        {[](auto& j) { j["record"]["xpNeededToLvlUp"][2] = 0; },
         "bad.json: record: field 'xpNeededToLvlUp': entry 2 is not a whole number from 1 to"},
        {[](auto& j) { j["record"]["healthStats"] = 0; },
         "bad.json: record: field 'healthStats': 0 is outside 0.001 to 1e+06"},
        {[](auto& j) { j["record"]["armor"] = "1"; },
         "bad.json: record: field 'armor': expected a whole number"},
        {[](auto& j) { j["heroes"].erase(7); }, "bad.json: field 'heroes': expected a list of 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        nlohmann::json j = ShippedJson();
        c.edit(j);
        try {
            HeroTable::Read(j, "bad.json");
            // Reached only if Read accepts the damaged table.
            ADD_FAILURE() << "accepted";
        } catch (const ember::ContentError& e) {
            // rfind from position 0 finds the text only at the very start, so the end of the
            // message is free to change.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

TEST(HeroTable, UnreadableOrBrokenFileNamesTheFile) {
    EXPECT_THROW(
        {
            try {
                HeroTable::Load("/nonexistent/heroes.json");
            } catch (const ember::ContentError& e) {
                EXPECT_STREQ(e.what(), "/nonexistent/heroes.json: cannot be read");
                // Thrown again so that EXPECT_THROW still sees it after its text has been checked.
                throw;
            }
        },
        ember::ContentError);
    try {
        // The text stops after 11 characters, just where a value should follow, so the parser
        // reports column 12.
        HeroTable::Read(ember::ParseJson("{\"record\": ", "cut.json"), "cut.json");
        ADD_FAILURE() << "accepted";
    } catch (const ember::ContentError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(
                      "cut.json: not valid JSON: parse error at line 1, column 12", 0),
                  0u)
            << e.what();
    }
}

}  // namespace
