/*
 * Checks how enemy records are read from JSON, refused when they are wrong, and copied onto tile
 * nodes. Load reads the shipped file, which is compared with the enemy ids that the tile and spawn
 * files use. Read takes JSON already parsed together with a file name for its messages, so the bad
 * records can be written out here. Attach is the last step: it looks up an id and puts the
 * record's stats on a node. Errors travel as ContentError, and their text is part of what is
 * tested.
 */
#include "game/combat/EnemyCatalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/scene/Node.h"
#include "game/combat/EnemyPrefabStats.h"

namespace {

const std::string kContent = EMBER_CONTENT_DIR;

// Walks the whole JSON tree and gathers each non-empty string held under a key "enemy", at any
// depth. Anything else is descended into, where plain values end the walk; an empty id goes that
// way too and adds nothing. The set keeps an id named by many tiles once.
void CollectEnemyIds(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (const auto& item : j.items()) {
            if (item.key() == "enemy" && item.value().is_string() &&
                !item.value().get<std::string>().empty())
                out.insert(item.value().get<std::string>());
            else
                CollectEnemyIds(item.value(), out);
        }
    } else if (j.is_array()) {
        for (const auto& e : j) CollectEnemyIds(e, out);
    }
}

TEST(EnemyCatalogue, ShippedFileHasARecordForEveryEnemyTheTilesName) {
    const EnemyCatalogue cat = EnemyCatalogue::Load(kContent + "/enemies.json");
    std::set<std::string> ids;
    for (const char* file : {"/tiles.json", "/spawns.json"}) {
        // A file that cannot be opened leaves nothing to parse, and the parser's exception then
        // fails the test.
        std::ifstream in(kContent + file);
        CollectEnemyIds(nlohmann::json::parse(in), ids);
    }
    // Guards the loop below: if the files changed shape and no ids were found, it would check
    // nothing and pass.
    ASSERT_GE(ids.size(), 30u);
    for (const std::string& id : ids) EXPECT_NE(cat.Find(id), nullptr) << id;
    int bosses = 0;
    for (const auto& [id, r] : cat.records) {
        // The search is limited to position 0, so this asks whether the id begins with "boss.".
        // The prefix and the flag have to agree both ways: no boss without the prefix and no
        // ordinary enemy with it.
        EXPECT_EQ(r.stats.isEnemyBoss, id.rfind("boss.", 0) == 0) << id;
        bosses += r.stats.isEnemyBoss ? 1 : 0;
    }
    EXPECT_EQ(bosses, 9);
    const EnemyCatalogue::Record* final = cat.Find("boss.astaroth");
    ASSERT_NE(final, nullptr);
    for (const auto& [id, r] : cat.records) {
        if (id != "boss.astaroth") {
            // Strictly less, so a second enemy with as much health as the final boss fails too.
            EXPECT_LT(r.stats.enemyHealth, final->stats.enemyHealth) << id;
        }
    }
}

TEST(EnemyCatalogue, BadRecordsNameFileRecordAndField) {
    // A record without its closing brace and without isEnemyBoss. Cases add the flag, any extra
    // fields and the brace; closed as it is, it serves as the case of the missing field. Cases
    // that need a bad value in one of these fields write the record out in full.
    const std::string good =
        R"("enemyLevel": 1, "enemyHealth": 10, "enemyArmor": 0, "enemyMResist": 0,
           "lowEnemyDamage": 1, "highEnemyDamage": 2, "xpReward": 3, "isMagicAttack": false)";
    // An empty expected text means that the record has to be accepted. That case also carries a
    // key starting with an underscore, which passes, while the unknown key "speed" is refused.
    struct Case {
        std::string record, expected;
    };
    const std::vector<Case> cases{
        {"{" + good + "}", "enemies.json: enemy 'wolf': field 'isEnemyBoss': is missing"},
        {"{" + good + R"(, "isEnemyBoss": 1})", "field 'isEnemyBoss': expected true or false"},
        {"{" + good + R"(, "isEnemyBoss": false, "speed": 2})",
         "field 'speed': is not a known field"},
        {"{" + good + R"(, "isEnemyBoss": false, "_note": "a note", "killCounter": "wolfKill"})",
         ""},
        {R"({"enemyLevel": 9, "enemyHealth": 10, "enemyArmor": 0, "enemyMResist": 0,
           "lowEnemyDamage": 1, "highEnemyDamage": 2, "xpReward": 3, "isMagicAttack": false,
           "isEnemyBoss": false})",
         "field 'enemyLevel': 9 is outside 1 to 8"},
        {R"({"enemyLevel": 1, "enemyHealth": 10.5, "enemyArmor": 0, "enemyMResist": 0,
           "lowEnemyDamage": 1, "highEnemyDamage": 2, "xpReward": 3, "isMagicAttack": false,
           "isEnemyBoss": false})",
         "field 'enemyHealth': expected a whole number"},
        {R"({"enemyLevel": 1, "enemyHealth": 10, "enemyArmor": 0, "enemyMResist": 0,
           "lowEnemyDamage": 4, "highEnemyDamage": 2, "xpReward": 3, "isMagicAttack": false,
           "isEnemyBoss": false})",
         "field 'highEnemyDamage': is below lowEnemyDamage"},
        {"{" + good + R"(, "isEnemyBoss": false, "killCounter": "wolfKills"})",
         "field 'killCounter': \"wolfKills\" is not a kill counter of the hero"},
        {"{" + good + R"(, "isEnemyBoss": false, "killCounter": "goblinsKill"})",
         "field 'achievementCounter': a victory counted by goblinsKill raises \"goblinAch\""},
        {"{" + good +
             R"(, "isEnemyBoss": false, "killCounter": "goblinsKill", "achievementCounter": "goblinsAch"})",
         "field 'achievementCounter': \"goblinsAch\" is not an int key of the profile"},
        {"{" + good + R"(, "isEnemyBoss": true})",
         "field 'slayerFlag': a boss needs its flag in slayerAch"},
        {"{" + good + R"(, "isEnemyBoss": false, "slayerFlag": 2})",
         "field 'slayerFlag': only a boss has a flag in slayerAch"},
    };
    for (const Case& c : cases) {
        const std::string text = R"({"enemies": {"wolf": )" + c.record + "}}";
        // Both ways out are checked, so a case cannot pass by taking the wrong one: acceptance
        // demands an empty expected text, an error a filled one. Only ContentError is caught, so
        // any other exception, such as one from a mistyped record, fails the test.
        try {
            const EnemyCatalogue cat =
                EnemyCatalogue::Read(nlohmann::json::parse(text), "enemies.json");
            EXPECT_EQ(c.expected, "") << "accepted";
            EXPECT_EQ(cat.Find("wolf")->killCounter, "wolfKill");
        } catch (const ember::ContentError& e) {
            const std::string error = e.what();
            // Needed beside the search below, because an empty text is found in any message.
            EXPECT_NE(c.expected, "") << error;
            EXPECT_NE(error.find(c.expected), std::string::npos) << error;
            // The message has to begin with file, record and field, so that whoever edits the
            // content can go straight to the place.
            EXPECT_EQ(error.rfind("enemies.json: enemy 'wolf': field '", 0), 0u) << error;
        }
    }
}

// The id passed in decides, not the node's name: "wolf" is not in this catalogue, so Attach
// returns false and leaves the 99 alone. With "ghost" it fills the stats already on the node and
// adds no second set, which the count of one behaviour shows.
TEST(EnemyCatalogue, AttachGivesTheTemplateItsRecordOnce) {
    const EnemyCatalogue cat = EnemyCatalogue::Read(
        nlohmann::json::parse(
            R"({"enemies": {"ghost": {"enemyLevel": 3, "enemyHealth": 16, "enemyArmor": 1,
            "enemyMResist": 2, "lowEnemyDamage": 2, "highEnemyDamage": 4, "xpReward": 6,
            "isMagicAttack": true, "isEnemyBoss": false}}})"),
        "enemies.json");
    ember::Node tile("ghost");
    // A value no record holds, so it is plain whether Attach has written to the node.
    tile.Add<EnemyPrefabStats>().enemyHealth = 99;
    EXPECT_FALSE(cat.Attach(tile, "wolf"));
    EXPECT_EQ(tile.Get<EnemyPrefabStats>()->enemyHealth, 99);
    ASSERT_TRUE(cat.Attach(tile, "ghost"));
    const auto* e = tile.Get<EnemyPrefabStats>();
    EXPECT_EQ(tile.Behaviours().size(), 1u);
    EXPECT_EQ(e->enemyLevel, 3);
    EXPECT_EQ(e->enemyHealth, 16);
    EXPECT_EQ(e->enemyArmor, 1);
    EXPECT_EQ(e->enemyMResist, 2);
    EXPECT_EQ(e->lowEnemyDamage, 2);
    EXPECT_EQ(e->highEnemyDamage, 4);
    EXPECT_EQ(e->xpReward, 6);
    EXPECT_TRUE(e->isMagicAttack);
    EXPECT_FALSE(e->isEnemyBoss);
}

}  // namespace
