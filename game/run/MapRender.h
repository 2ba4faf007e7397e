#pragma once
// The run's map: generates the grid of cell codes when the run screen starts, draws it into the
// ground and shadow layers and makes one tile object per cell.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Image.h"

struct GameContext;
class MapRender : public ember::Behaviour {
  public:
    // The five drawn bosses' on-screen slots are not built yet.
    EMBER_UNWIRED_AT_START("firstBossOne", "firstBossTwo", "firstBossThree", "firstBossOneShadow",
                           "firstBossTwoShadow", "firstBossThreeShadow", "secondBossOne",
                           "secondBossTwo", "secondBossThree", "secondBossOneShadow",
                           "secondBossTwoShadow", "secondBossThreeShadow", "thirdBossOne",
                           "thirdBossTwo", "thirdBossThree", "thirdBossOneShadow",
                           "thirdBossTwoShadow", "thirdBossThreeShadow", "fourthBossOne",
                           "fourthBossTwo", "fourthBossThree", "fourthBossOneShadow",
                           "fourthBossTwoShadow", "fourthBossThreeShadow", "fifthBossOne",
                           "fifthBossTwo", "fifthBossThree", "fifthBossOneShadow",
                           "fifthBossTwoShadow", "fifthBossThreeShadow")
    EMBER_FIELDS(MapRender, context, map, setWidth, setHeight, rowArr, gameTileMap, shadowTileMap,
                 randomArrayMap, prefabTilesArray, prefabTilesArrayDesert, prefabTilesArrayHell,
                 prefabShadowTileArray, prefabShadowTileArrayDesert, prefabShadowTileArrayHell,
                 prefabObjectArray, prefabObjectArrayDesert, prefabObjectArrayHell,
                 tileObjectArrayMap, graveTypes, merchantTypes, shrineTypes, bookTypes,
                 grocerMerchant, shrineObject, bookObject, forestBossImages, forestBossShadow,
                 desertBossImages, desertBossShadow, hellBossImages, hellBossShadow, firstBossOne,
                 firstBossTwo, firstBossThree, firstBossOneShadow, firstBossTwoShadow,
                 firstBossThreeShadow, secondBossOne, secondBossTwo, secondBossThree,
                 secondBossOneShadow, secondBossTwoShadow, secondBossThreeShadow, thirdBossOne,
                 thirdBossTwo, thirdBossThree, thirdBossOneShadow, thirdBossTwoShadow,
                 thirdBossThreeShadow, fourthBossOne, fourthBossTwo, fourthBossThree,
                 fourthBossOneShadow, fourthBossTwoShadow, fourthBossThreeShadow, fifthBossOne,
                 fifthBossTwo, fifthBossThree, fifthBossOneShadow, fifthBossTwoShadow,
                 fifthBossThreeShadow, randomNumBossOne, randomNumBossTwo, randomNumBossThree,
                 randomNumBossFour, randomNumBossFive, randomShrine, randomBook, randomEasyTiles,
                 groundLayer, shadowLayer, tileObjectParent)
    GameContext* context = nullptr;

    using Grid = std::vector<std::vector<int32_t>>;  // [column][row]
    using Pictures = std::vector<std::string>;       // indexed by cell code
    using Templates = std::vector<ember::Node*>;     // indexed by cell code

    Grid map;
    int32_t setWidth = 16;
    int32_t setHeight = 123;
    std::string rowArr;
    ember::Tilemap* gameTileMap = nullptr;
    ember::Tilemap* shadowTileMap = nullptr;
    Grid randomArrayMap;
    Pictures prefabTilesArray, prefabTilesArrayDesert, prefabTilesArrayHell;
    Pictures prefabShadowTileArray, prefabShadowTileArrayDesert, prefabShadowTileArrayHell;
    Templates prefabObjectArray, prefabObjectArrayDesert, prefabObjectArrayHell;
    std::vector<std::vector<ember::Node*>> tileObjectArrayMap;  // [column][row]
    std::array<std::string, 9> graveTypes;
    // The drawn kinds' pictures by biome (forest, desert, hell), then by kind, so each stands on
    // its own land's ground.
    std::array<std::array<std::string, 2>, 3> merchantTypes;
    std::array<std::array<std::string, 4>, 3> shrineTypes;
    std::array<std::array<std::string, 3>, 3> bookTypes;
    ember::Node* grocerMerchant = nullptr;
    std::array<ember::Node*, 4> shrineObject{};
    std::array<ember::Node*, 3> bookObject{};
    std::array<std::string, 3> forestBossImages, forestBossShadow;
    std::array<std::string, 3> desertBossImages, desertBossShadow;
    std::array<std::string, 2> hellBossImages, hellBossShadow;
    ember::Image *firstBossOne = nullptr, *firstBossTwo = nullptr, *firstBossThree = nullptr;
    ember::Image *firstBossOneShadow = nullptr, *firstBossTwoShadow = nullptr,
                 *firstBossThreeShadow = nullptr;
    ember::Image *secondBossOne = nullptr, *secondBossTwo = nullptr, *secondBossThree = nullptr;
    ember::Image *secondBossOneShadow = nullptr, *secondBossTwoShadow = nullptr,
                 *secondBossThreeShadow = nullptr;
    ember::Image *thirdBossOne = nullptr, *thirdBossTwo = nullptr, *thirdBossThree = nullptr;
    ember::Image *thirdBossOneShadow = nullptr, *thirdBossTwoShadow = nullptr,
                 *thirdBossThreeShadow = nullptr;
    ember::Image *fourthBossOne = nullptr, *fourthBossTwo = nullptr, *fourthBossThree = nullptr;
    ember::Image *fourthBossOneShadow = nullptr, *fourthBossTwoShadow = nullptr,
                 *fourthBossThreeShadow = nullptr;
    ember::Image *fifthBossOne = nullptr, *fifthBossTwo = nullptr, *fifthBossThree = nullptr;
    ember::Image *fifthBossOneShadow = nullptr, *fifthBossTwoShadow = nullptr,
                 *fifthBossThreeShadow = nullptr;
    int32_t randomNumBossOne = 0, randomNumBossTwo = 0, randomNumBossThree = 0,
            randomNumBossFour = 0, randomNumBossFive = 0;
    int32_t randomShrine = 0, randomBook = 0;
    std::vector<int32_t> randomEasyTiles;
    // Which layer of gameTileMap holds the ground and which of shadowTileMap the shadows: one
    // two-layer map serves for both unless the scene gives two.
    int32_t groundLayer = 0;
    int32_t shadowLayer = 1;
    // Where the tile objects live; this object's own node when not set.
    ember::Node* tileObjectParent = nullptr;

    void Start() override;
    Grid GenerateArray(int32_t width, int32_t height);
    void RenderMap(const Grid& grid, ember::Tilemap* tilemap);
    void RenderArrayOfObjects(const Grid& grid);

    // The codes of a generated grid.
    static constexpr int32_t kShopCode = 28;
    static constexpr int32_t kGraveCode = 17;
    static constexpr int32_t kShrineCode = 19;
    static constexpr int32_t kMerchantCode = 26;
    static constexpr int32_t kBookCode = 27;
    static constexpr int32_t kLastOrdinaryCode = 27;

    // The on-screen slot k (0-2 the pictures, 3-5 their shadows) of the drawn boss 0-4.
    ember::Image*& BossSlot(std::size_t boss, std::size_t k);

  private:
    int32_t Roll(int32_t a, int32_t b);  // a draw of the run's seeded source
    void SetBossPictures();
    void SetCellCode(int32_t x, int32_t y);
    int32_t DrawOrdinaryCode(int32_t x, int32_t y);
    void RenderCell(int32_t x, int32_t y, int32_t code, ember::Tilemap* tilemap);
    ember::Node* TileTemplateFor(int32_t code, int32_t y, int32_t b) const;
};
