// The tile content loader: a bad tiles file stops start-up with one line that names the file,
// the record and the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "game/run/TileCatalogue.h"

namespace {

using nlohmann::json;

// Loads the shipped tiles file into a catalogue and checks three things: fixed codes hold the
// tiles they should, every picture named exists in the picture index, and each biome names only
// its own pictures. The last test works from the raw JSON that this helper returns: it spoils a
// fresh copy for each case, hands it to the reader and compares the whole error text. The other
// tests go through the normal load from disk, so they cover opening and parsing as well.
json ShippedTiles() {
    std::ifstream in(EMBER_CONTENT_DIR "/tiles.json");
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

TEST(MapRenderContentTest, ShippedTilesLoadWithEveryCodeOfEveryBiome) {
    const TileCatalogue c = TileCatalogue::Load(EMBER_CONTENT_DIR "/tiles.json");
    for (const auto& biome : c.biomes) {
        // An ASSERT, because the lines below index up to 28: a shorter list must end the test
        // before they read past its end.
        ASSERT_EQ(biome.size(), 35u);
        // The codes whose handling the map fixes must be the kinds it expects.
        EXPECT_TRUE(biome[11].tile.isObjectTrap);
        EXPECT_EQ(biome[13].tile.typeOfTile, 4);
        EXPECT_EQ(biome[14].tile.typeOfTile, 4);
        EXPECT_TRUE(biome[17].tile.isObjectGrave);
        EXPECT_EQ(biome[26].tile.tileName, "Merchant");
        EXPECT_TRUE(biome[27].tile.isTome);
        EXPECT_EQ(biome[28].tile.tileName, "Shop");
    }
    EXPECT_EQ(c.grocer.tile.tileName, "Grocer");
    // Shrine types count from 1 while book types count from 0: shrines[0] holds type 1, but
    // books[0] holds type 0.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.shrines[i].tile.shrineType, i + 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.books[i].tile.bookType, i);
    // Easy codes are looked up in the first biome only, and each must be a tile of type 1. The
    // code is streamed so that a failure names the entry.
    for (int code : c.easyTiles) EXPECT_EQ(c.biomes[0][code].tile.typeOfTile, 1) << code;
}

// A name the pictures do not know draws nothing: the map would show holes.
TEST(MapRenderContentTest, EveryTilePictureExists) {
    std::ifstream in(EMBER_ASSETS_DIR "/pictures/index.json");
    ASSERT_TRUE(in) << "the pictures are built with the engine";
    const json index = json::parse(in);
    const TileCatalogue c = TileCatalogue::Load(EMBER_CONTENT_DIR "/tiles.json");
    // Gathers every picture name first, so the index is searched in one place at the end.
    // Duplicates are harmless, as each name is only looked up.
    std::vector<std::string> names(c.graves.begin(), c.graves.end());
    for (std::size_t b = 0; b < 3; ++b) {
        names.insert(names.end(), c.merchantPictures[b].begin(), c.merchantPictures[b].end());
        names.insert(names.end(), c.shrinePictures[b].begin(), c.shrinePictures[b].end());
        names.insert(names.end(), c.bookPictures[b].begin(), c.bookPictures[b].end());
    }
    const auto addRecord = [&names](const TileCatalogue::Record& r) {
        names.push_back(r.ground);
        // An empty shadow means the tile has none, so it is not looked up; an empty ground is
        // still added and would fail.
        if (!r.shadow.empty()) names.push_back(r.shadow);
    };
    for (const auto& biome : c.biomes) std::for_each(biome.begin(), biome.end(), addRecord);
    // The drawn kinds take their ground from the lists above.
    const auto addShadow = [&names](const TileCatalogue::Record& r) {
        // The grocer, shrines and books must leave their ground empty, since their ground depends
        // on the biome. Their shadow is added without a test for empty, so each of them must name
        // one.
        EXPECT_EQ(r.ground, "");
        names.push_back(r.shadow);
    };
    addShadow(c.grocer);
    std::for_each(c.shrines.begin(), c.shrines.end(), addShadow);
    std::for_each(c.books.begin(), c.books.end(), addShadow);
    for (const auto& b : c.forestBosses) names.insert(names.end(), {b.picture, b.shadow});
    for (const auto& b : c.desertBosses) names.insert(names.end(), {b.picture, b.shadow});
    for (const auto& b : c.hellBosses) names.insert(names.end(), {b.picture, b.shadow});
    // EXPECT rather than ASSERT, so one run lists every missing picture.
    for (const std::string& name : names) EXPECT_TRUE(index.contains(name)) << name;
}

// Nothing of one land stands on another's ground: every tile of a biome, and every kind its
// shrine, book and merchant codes draw among, shows that biome's own pictures.
TEST(MapRenderContentTest, EachBiomeShowsItsOwnGround) {
    const TileCatalogue c = TileCatalogue::Load(EMBER_CONTENT_DIR "/tiles.json");
    for (std::size_t b = 0; b < 3; ++b) {
        const std::string own = "tile." + std::string(TileCatalogue::kBiomes[b]) + ".";
        // The graves form one flat list of nine, three for each biome in order: for b = 1 this
        // takes entries 3, 4 and 5.
        std::vector<std::string> names(c.graves.begin() + 3 * b, c.graves.begin() + 3 * b + 3);
        for (const auto& r : c.biomes[b]) names.push_back(r.ground);
        names.insert(names.end(), c.merchantPictures[b].begin(), c.merchantPictures[b].end());
        names.insert(names.end(), c.shrinePictures[b].begin(), c.shrinePictures[b].end());
        names.insert(names.end(), c.bookPictures[b].begin(), c.bookPictures[b].end());
        // Searching backwards from position 0 can only match at the very start, so a result of 0
        // means the name begins with this biome's prefix.
        for (const std::string& name : names) EXPECT_EQ(name.rfind(own, 0), 0u) << name;
    }
}

TEST(MapRenderContentTest, BadFileNamesFileRecordAndField) {
    struct Case {
        const char* what;
        // Makes one defect in an otherwise good file, so the error can only come from that defect.
        std::function<void(json&)> spoil;
        const char* error;
    };
    // Each text gives the place as well as the field. In "moved record", forest[7] is given code 8
    // and the reader must answer "is 8, expected 7": a record's code has to equal its position in
    // the list. "short biome" removes the last of 35 records, so the length is what fails.
    const Case cases[] = {
        {"missing field", [](json& j) { j["forest"][3].erase("ground"); },
         "tiles.json: forest[3]: field 'ground': is missing"},
        {"wrong type", [](json& j) { j["desert"][5]["health"] = "five"; },
         "tiles.json: desert[5]: field 'health': expected a whole number"},
        {"misspelt field", [](json& j) { j["hell"][9]["glod"] = 5; },
         "tiles.json: hell[9]: field 'glod': is not a known field"},
        {"moved record", [](json& j) { j["forest"][7]["code"] = 8; },
         "tiles.json: forest[7]: field 'code': is 8, expected 7"},
        {"button out of range", [](json& j) { j["forest"][0]["typeOfTile"] = 9; },
         "tiles.json: forest[0]: field 'typeOfTile': 9 is outside 1 to 4"},
        {"short biome", [](json& j) { j["hell"].erase(34); },
         "tiles.json: field 'hell': expected a list of 35"},
        {"grave count", [](json& j) { j["graves"].erase(0); },
         "tiles.json: field 'graves': expected a list of 9"},
        {"shrine tile", [](json& j) { j["shrines"][2]["tile"]["isTome"] = 1; },
         "tiles.json: shrines[2].tile: field 'isTome': expected true or false"},
        {"shrine without hell", [](json& j) { j["shrines"][1]["picture"].erase("hell"); },
         "tiles.json: shrines[1].picture: field 'hell': is missing"},
        {"one merchant list",
         [](json& j) { j["merchantPictures"] = j["merchantPictures"]["forest"]; },
         "tiles.json: field 'merchantPictures': expected one entry each for forest, desert and "
         "hell"},
        {"easy code", [](json& j) { j["easyTiles"][1] = 28; },
         "tiles.json: field 'easyTiles': entry 1 is not a whole number from 0 to 27"},
        {"missing list", [](json& j) { j.erase("hellBosses"); },
         "tiles.json: field 'hellBosses': is missing"},
        {"stray top field", [](json& j) { j["extra"] = 1; },
         "tiles.json: field 'extra': is not a known field"},
    };
    const json shipped = ShippedTiles();
    for (const Case& c : cases) {
        // A new copy for each case; otherwise the defects would pile up and a later case could
        // report an earlier one's error.
        json spoilt = shipped;
        c.spoil(spoilt);
        try {
            TileCatalogue::Read(spoilt, "tiles.json");
            // Reached only when the reader throws nothing. The failure is recorded and the loop
            // goes on to the remaining cases.
            ADD_FAILURE() << "accepted: " << c.what;
        } catch (const ember::ContentError& e) {
            EXPECT_EQ(std::string(e.what()), c.error) << c.what;
        }
    }
    // Here the error starts with the full path that was passed in, while the cases above show the
    // short name given to Read.
    try {
        TileCatalogue::Load("/nonexistent/tiles.json");
        ADD_FAILURE() << "a missing file was accepted";
    } catch (const ember::ContentError& e) {
        EXPECT_EQ(std::string(e.what()), "/nonexistent/tiles.json: cannot be read");
    }
}

}  // namespace
