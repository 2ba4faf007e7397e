/*
 * Checks the shipped items.json against the rules other code relies on, and checks the loader's
 * error messages. Most tests load the real file and look at positions, ids and names, so editing
 * the content can break them without any change to the code. The last test edits the parsed file
 * in memory and passes it to Read, which must reject it with an exact message naming the file, the
 * place and the field.
 */
#include "game/items/ItemCatalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"

namespace {

// The directory is a string literal supplied by the build, joined here to the file name.
const std::string kItemsPath = std::string(EMBER_CONTENT_DIR) + "/items.json";

ItemCatalogue Shipped() {
    return ItemCatalogue::Load(kItemsPath);
}

// The result of Find is used without a check, so the id must be one that the catalogue holds.
int32_t Rarity(const ItemCatalogue& c, const std::string& id) {
    return c.Find(id)->values.itemRarity;
}

TEST(ItemCatalogue, LegendaryItemsStandExactlyWhereTheLockExpectsThem) {
    const ItemCatalogue c = Shipped();
    const auto& k = c.catalogues;
    struct Case {
        const char* name;
        // Refers into the loaded catalogue, which must therefore outlive the table of cases.
        const std::vector<std::string>& list;
        // Where the lock replaces entries, this is one more than the highest index it touches: 57
        // needs at least 58 entries.
        std::size_t least;
        std::set<std::size_t> legendary;
    };
    const Case cases[] = {
        {"allItemsHolder", k.allItemsHolder, 58, {45, 52, 57}},
        {"goldenItemHolder", k.goldenItemHolder, 22, {15, 18, 21}},
        {"shopWeapons", k.shopWeapons, 19, {4, 7, 18}},
        {"itemsHolder", k.itemsHolder, 1, {}},
        {"shopArmor", k.shopArmor, 1, {}},
        {"shopConsum", k.shopConsum, 1, {}},
        {"foodHolder", k.foodHolder, 1, {}},
    };
    for (const Case& cs : cases) {
        EXPECT_GE(cs.list.size(), cs.least) << cs.name;
        // Compares two yes-or-no answers, so it fails both for a legendary item at an unexpected
        // index and for an expected index without one.
        for (std::size_t i = 0; i < cs.list.size(); ++i)
            EXPECT_EQ(Rarity(c, cs.list[i]) == 2, cs.legendary.count(i) == 1)
                << cs.name << "[" << i << "] " << cs.list[i];
    }
    // Graves draw over the corpse catalogue's length but take from the general one.
    EXPECT_LE(k.itemsHolder.size(), k.allItemsHolder.size());
    // Shop stock: weapons are weapons.
    for (const std::string& id : k.shopWeapons) EXPECT_TRUE(c.Find(id)->values.isItemWeapon) << id;
    // Bread takes the place of locked legendaries, so it must not be one itself.
    EXPECT_EQ(Rarity(c, c.breadObj), 0);
    EXPECT_GT(c.Find(c.xpObj)->values.xp, 0);
}

TEST(ItemCatalogue, EveryWeaponSpellHasOneWeaponAndTheRulesOfItsId) {
    const ItemCatalogue c = Shipped();
    // The list is indexed by spell id. Entry 0 means no spell, which leaves 27 real ones, 1 to 27.
    ASSERT_EQ(c.weaponSpells.size(), 28u);
    std::map<int32_t, const ItemPrefabScript*> byId;
    for (const auto& r : c.items) {
        const ItemPrefabScript& v = r.values;
        if (v.weaponSpellId == 0) {
            EXPECT_TRUE(v.weaponSpecilAbilityName.empty() || v.weaponSpecilAbilityName == "None")
                << v.contentId;
            continue;
        }
        EXPECT_TRUE(v.isItemWeapon && v.equipmentSlot == 1) << v.contentId;
        EXPECT_GT(v.weaponSpellCost, 0) << v.contentId;
        // The second part of the result is false if the id is already in the map, which is how two
        // weapons with one spell are caught. The stored pointers refer into c.items.
        EXPECT_TRUE(byId.emplace(v.weaponSpellId, &v).second)
            << "two weapons cast " << v.weaponSpellId;
    }
    EXPECT_EQ(byId.size(), 27u);
    // The enemy makes no attack after 12, 17, 20 and 22; 8 and 22 heal with an intellect weapon.
    const std::set<std::string> noAnswer{"DruidStaff", "EchoStaff",     "NatureStaff",
                                         "RitualClaw", "SteelCrossbow", "Zweihander"};
    for (int32_t id : {12, 17, 20, 22}) EXPECT_TRUE(noAnswer.count(c.weaponSpells[id])) << id;
    for (int32_t id : {8, 22}) {
        EXPECT_TRUE(c.weaponSpells[id] == "DruidStaff" || c.weaponSpells[id] == "NatureStaff");
        EXPECT_EQ(byId[id]->typeOfWeapon, 1) << id;
    }
    // Skips entry 0; a repeated spell name would make the set smaller than 27.
    EXPECT_EQ(std::set<std::string>(c.weaponSpells.begin() + 1, c.weaponSpells.end()).size(), 27u);
}

TEST(ItemCatalogue, NamedItemsAreTheOnesTheRunHandsOut) {
    const ItemCatalogue c = Shipped();
    // The index is the startingItem setting, and entry 0 stands for no item, so the loop starts at
    // 1.
    const char* names[] = {"", "Bread", "Golden Key", "Wooden Ring", "Bag of Gold", "Mind Potion"};
    for (std::size_t k = 1; k < 6; ++k)
        EXPECT_EQ(c.Find(c.startingItemArray[k])->values.itemName, names[k]);
    EXPECT_EQ(c.Find(c.startingItemArray[3])->values.equipmentSlot, 5);
    const char* amulets[] = {"Chaos Amulet", "Amulet of Wealth", "Lifesteal Amulet",
                             "Amulet of Stars"};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(c.Find(c.amulets[k])->values.itemName, amulets[k]);
        // Amulets share slot 5 with rings, so the hero can wear one or the other.
        EXPECT_EQ(c.Find(c.amulets[k])->values.equipmentSlot, 5);
    }
    const int32_t types[] = {0, 1, 2, 0};
    for (std::size_t k = 0; k < 4; ++k) {
        const ItemPrefabScript& w = c.Find(c.firstWeapons[k])->values;
        EXPECT_EQ(w.typeOfWeapon, types[k]);
        // The first weapons must come without a spell, whatever their type.
        EXPECT_EQ(w.weaponSpellId, 0);
    }
}

TEST(ItemCatalogue, BadFileNamesFileRecordAndField) {
    using Edit = std::function<void(nlohmann::json&)>;
    struct Case {
        Edit edit;
        std::string message;
    };
    // The edits rely on the shipped order of the first three items. They also rely on
    // goldenItemHolder having exactly 22 entries, since removing one must be reported as 21.
    const Case cases[] = {
        {[](auto& j) { j["items"][0].erase("itemName"); },
         "bad.json: items[0] (wooden-sword): field 'itemName': is missing"},
        {[](auto& j) { j["items"][1]["armour"] = 2; },
         "bad.json: items[1] (wooden-mace): field 'armour': is not a known field"},
        {[](auto& j) { j["items"][2]["itemRarity"] = 3; },
         "bad.json: items[2] (broad-sword): field 'itemRarity': 3 is outside 0 to 2"},
        {[](auto& j) { j["catalogues"]["shopArmor"][0] = "excalibur"; },
         "bad.json: catalogues: field 'shopArmor': entry 0, \"excalibur\", is not an item of the "
         "file"},
        {[](auto& j) { j["catalogues"]["goldenItemHolder"].erase(0); },
         "bad.json: catalogues: field 'goldenItemHolder': has 21 entries, needs at least 22"},
        {[](auto& j) { j["startingItemArray"][3] = "bread"; },
         "bad.json: field 'startingItemArray': entry 3 must be worn in the ring or amulet slot "
         "(5)"},
    };
    std::ifstream in(kItemsPath);
    const nlohmann::json shipped = nlohmann::json::parse(in);
    for (const Case& c : cases) {
        // A new copy for each case, so one case's damage doesn't carry over into the next.
        nlohmann::json j = shipped;
        c.edit(j);
        try {
            ItemCatalogue::Read(j, "bad.json");
            // Getting past Read without an exception is itself the failure, and the expected
            // message tells which case it was.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const ember::ContentError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
