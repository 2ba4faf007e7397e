// Drawing the map from the shipped tile content inside a scene: the picture of every cell by
// biome and by its per-cell draw (graves, merchants, shrines, books), and the tile objects.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/Tilemap.h"
#include "game/run/GameContext.h"
#include "game/run/MapRender.h"
#include "game/run/SingleTileProperties.h"
#include "game/run/TileCatalogue.h"
#include "tests/game/TestSupport.h"

namespace {

// Builds a small scene around a map, lets its first frame generate and draw the grid, then
// compares the tilemap and the tile objects with the catalogue. The fixture owns the catalogue,
// the random source, the context and the scene, and StartMap must run before a test touches the
// map or tilemap pointers. Most expectations are read back from the finished map; the draw order
// test instead replays the same seed in a second random source and predicts each picture.
constexpr int kColumns = 15;
constexpr int kRows = 122;

// Rows 0 to 40 belong to biome 0, 41 to 80 to biome 1, and higher rows to biome 2.
int BiomeOfRow(int y) {
    return y > 80 ? 2 : y > 40 ? 1 : 0;
}
// Graves change biome one row earlier than the tiles: for row 40 this gives 1 where BiomeOfRow
// gives 0, and for row 80 it gives 2 instead of 1.
int GraveBiomeOfRow(int y) {
    return y > 79 ? 2 : y > 39 ? 1 : 0;
}

// Returns the first position that holds the picture, or -1 when the list does not have it.
template <std::size_t N>
int IndexOf(const std::array<std::string, N>& list, const std::string& picture) {
    for (std::size_t i = 0; i < N; ++i)
        if (list[i] == picture) return static_cast<int>(i);
    return -1;
}

class MapRenderDrawTest : public ::testing::Test {
  protected:
    PartialWiring wiring;
    void SetUp() override { catalogue = TileCatalogue::Load(EMBER_CONTENT_DIR "/tiles.json"); }

    // A run screen's map made the way the scene builds it, started by its first frame.
    void StartMap(uint64_t seed) {
        // Seeding comes before the first frame, because the map takes its draws from this source
        // during that frame.
        random.Seed(seed);
        // Replacing the scene destroys the previous one with its nodes, so pointers kept from an
        // earlier StartMap are no longer valid.
        scene = std::make_unique<ember::Scene>("GameScene");
        ember::Node* layers = scene->Root().AddChild("gameTileMap");
        tilemap = &layers->Add<ember::Tilemap>();
        map = &scene->Root().AddChild("MapRender")->Add<MapRender>();
        map->context = &context;
        // The content has to be in place before Tick, since that first frame already draws from
        // it.
        catalogue.ApplyTo(*map, *scene);
        // Ground and shadow share one tilemap and are told apart by their layer numbers.
        map->gameTileMap = map->shadowTileMap = tilemap;
        scene->Tick();
    }

    TileCatalogue catalogue;
    ember::Random random;
    // The context keeps a pointer to random, and the map keeps one to the context. With this order
    // of members the scene is destroyed before both.
    GameContext context{nullptr, &random, {}};
    std::unique_ptr<ember::Scene> scene;
    ember::Tilemap* tilemap = nullptr;
    MapRender* map = nullptr;
};

// Checks one cell's ground picture and tile object against what its code and draw call for;
// returns a word for the special draw seen, so the test can tell the cases were met.
std::string CheckCell(const TileCatalogue& cat, const MapRender& m, const ember::Tilemap& tm, int x,
                      int y) {
    // The grids are indexed by column first, then row.
    const int code = m.randomArrayMap[x][y];
    const std::string* ground = tm.CellAt(m.groundLayer, x, y);
    const ember::Node* object = m.tileObjectArrayMap[x][y];
    EXPECT_NE(ground, nullptr) << x << "," << y;
    EXPECT_NE(object, nullptr) << x << "," << y;
    // EXPECT only records a failure and carries on, so the null cases must leave here before the
    // pointers are used.
    if (!ground || !object) return "";
    const SingleTileProperties* tile = object->Get<SingleTileProperties>();
    EXPECT_NE(tile, nullptr);
    if (!tile) return "";
    const TileCatalogue::Record& record = cat.biomes[BiomeOfRow(y)][code];
    if (code == MapRender::kGraveCode) {
        const int g = IndexOf(cat.graves, *ground);
        // The grave list holds three pictures for each biome, so dividing the position by three
        // gives the biome: position 7 gives 2.
        EXPECT_EQ(g / 3, GraveBiomeOfRow(y)) << *ground << " in row " << y;
        EXPECT_EQ(tile->tileName, record.tile.tileName);
        return "grave" + std::to_string(g / 3);
    }
    if (code == MapRender::kMerchantCode) {
        const int b = IndexOf(cat.merchantPictures[BiomeOfRow(y)], *ground);
        EXPECT_GE(b, 0) << *ground;
        // The picture tells which kind was drawn: position 1 is the grocer, and any other position
        // keeps the merchant record of the code.
        EXPECT_EQ(tile->tileName, b == 1 ? cat.grocer.tile.tileName : record.tile.tileName);
        return b == 1 ? "grocer" : "merchant";
    }
    if (code == MapRender::kShrineCode) {
        const int s = IndexOf(cat.shrinePictures[BiomeOfRow(y)], *ground);
        EXPECT_GE(s, 0) << *ground;
        // The position of the picture in the biome's list is also the shrine's position in the
        // catalogue, so picture and object must come from the same draw.
        EXPECT_EQ(tile->shrineType, cat.shrines[s].tile.shrineType);
        return "shrine" + std::to_string(s);
    }
    if (code == MapRender::kBookCode) {
        const int k = IndexOf(cat.bookPictures[BiomeOfRow(y)], *ground);
        EXPECT_GE(k, 0) << *ground;
        EXPECT_EQ(tile->bookType, cat.books[k].tile.bookType);
        return "book" + std::to_string(k);
    }
    EXPECT_EQ(*ground, record.ground) << "code " << code << " at " << x << "," << y;
    EXPECT_EQ(tile->tileName, record.tile.tileName) << "code " << code << " at " << x << "," << y;
    const std::string* shadow = tm.CellAt(m.shadowLayer, x, y);
    // A cell without a shadow gives null, which is compared as an empty string, the way the
    // catalogue writes "no shadow".
    EXPECT_EQ(shadow ? *shadow : std::string(), record.shadow);
    return "";
}

TEST_F(MapRenderDrawTest, EveryCellShowsThePictureAndObjectOfItsCodeAndRow) {
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        StartMap(seed);
        ASSERT_EQ(map->tileObjectArrayMap.size(), static_cast<std::size_t>(kColumns));
        for (int x = 0; x < kColumns; ++x) {
            ASSERT_EQ(map->tileObjectArrayMap[x].size(), static_cast<std::size_t>(kRows));
            for (int y = 0; y < kRows; ++y) seen.insert(CheckCell(catalogue, *map, *tilemap, x, y));
            // Stops after the first column with a failure, so one fault does not print a message
            // for every cell of twelve maps.
            if (HasFailure()) return;
        }
        // The spare last column and row of the code grid are never drawn.
        EXPECT_EQ(tilemap->CellAt(map->groundLayer, kColumns, 5), nullptr);
        EXPECT_EQ(tilemap->CellAt(map->groundLayer, 5, kRows), nullptr);
    }
    // The checks above prove nothing for a kind that never turned up, so each kind must have been
    // seen at least once over all the seeds.
    for (const char* kind : {"grave0", "grave1", "grave2", "merchant", "grocer", "shrine0",
                             "shrine1", "shrine2", "shrine3", "book0", "book1", "book2"})
        EXPECT_TRUE(seen.count(kind)) << kind << " never drawn: the cases were not met";
}

TEST_F(MapRenderDrawTest, TileObjectsAreLiveCopiesUnderTheMap) {
    StartMap(3);
    const ember::Node* a = map->tileObjectArrayMap[0][1];
    const ember::Node* b = map->tileObjectArrayMap[1][1];
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Parent(), &map->GetNode());
    // Exactly one child for each drawn cell: 15 * 122 = 1830.
    EXPECT_EQ(map->GetNode().ChildCount(), static_cast<std::size_t>(kColumns * kRows));
}

TEST_F(MapRenderDrawTest, SameSeedDrawsTheSameMap) {
    StartMap(42);
    // Codes and pictures are copied, because the second StartMap destroys the map and tilemap they
    // come from.
    const MapRender::Grid codes = map->randomArrayMap;
    std::vector<std::string> pictures;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) pictures.push_back(*tilemap->CellAt(0, x, y));
    StartMap(42);
    EXPECT_EQ(map->randomArrayMap, codes);
    std::size_t i = 0;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) ASSERT_EQ(*tilemap->CellAt(0, x, y), pictures[i++]);
}

// Each cell draws its shrine kind, book kind and merchant coin, in that order, whatever its code,
// and a grave then draws its picture: the same seed must give the same pictures.
TEST_F(MapRenderDrawTest, EachCellMakesItsDrawsInTheirFixedOrder) {
    StartMap(1);
    // One drawn column: shrine, book, merchant, grave, plain.
    const MapRender::Grid grid = {{19, 27, 26, 17, 0, 0}, {0, 0, 0, 0, 0, 0}};
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // Starting the map has already used up draws, so the source is seeded again to line up
        // with the replay below.
        random.Seed(seed);
        map->RenderMap(grid, tilemap);
        ember::Random r(seed);
        std::array<int, 5> shrine{}, book{}, coin{}, grave{};
        for (int y = 0; y < 5; ++y) {
            // Each cell uses up three draws even when its code needs none of them, and the grave
            // adds a fourth: 5 * 3 + 1 = 16 in all. Skipping unneeded draws would shift every
            // later cell.
            shrine[y] = r.Range(0, 3);
            book[y] = r.Range(0, 2);
            coin[y] = r.Range(0, 1);
            if (grid[0][y] == 17) grave[y] = r.Range(0, 2);
        }
        EXPECT_EQ(*tilemap->CellAt(0, 0, 0), catalogue.shrinePictures[0][shrine[0]]);
        // Shrine types count from 1, so draw 0 must give type 1; the book type below equals its
        // draw.
        EXPECT_EQ(map->tileObjectArrayMap[0][0]->Get<SingleTileProperties>()->shrineType,
                  shrine[0] + 1);
        EXPECT_EQ(*tilemap->CellAt(0, 0, 1), catalogue.bookPictures[0][book[1]]);
        EXPECT_EQ(map->tileObjectArrayMap[0][1]->Get<SingleTileProperties>()->bookType, book[1]);
        EXPECT_EQ(*tilemap->CellAt(0, 0, 2), catalogue.merchantPictures[0][coin[2]]);
        EXPECT_EQ(map->tileObjectArrayMap[0][2]->Get<SingleTileProperties>()->tileName,
                  coin[2] == 1 ? "Grocer" : "Merchant");
        EXPECT_EQ(*tilemap->CellAt(0, 0, 3), catalogue.graves[grave[3]]);
        // The map still holds the draws of the last cell. That cell is plain and follows the
        // grave, so this shows both that plain cells draw and that the grave's extra draw comes in
        // between.
        EXPECT_EQ(map->randomShrine, shrine[4]);
        EXPECT_EQ(map->randomBook, book[4]);
    }
}

}  // namespace
