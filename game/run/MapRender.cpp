/*
 * Builds the run's map in two passes: first a grid of cell codes, then the pictures and tile
 * objects for those codes. Start runs both, and the boss variants are drawn before any cell
 * because the boss rows' codes depend on them. Both passes leave out the grid's last column and
 * last row, so a 16 by 123 grid gives 15 by 122 drawn cells. All chance goes through Roll on one
 * seeded source, so adding, dropping or reordering a draw changes what follows it for the same
 * seed.
 */
#include "game/run/MapRender.h"

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/run/GameContext.h"

namespace {

bool IsBlocked(int32_t code) {
    return code == 13 || code == 14;
}

// The boss row codes: 29..31 for the first kind of boss row, 32..34 for the second.
constexpr int32_t kFirstBossCode = 29;
constexpr int32_t kSecondBossCode = 32;

// The five drawn bosses' on-screen slots, six each: three pictures, then three shadows.
using BossSlot = ember::Image* MapRender::*;
// Slots are found as boss * 6 + k, so the order here must not change: boss 2 with k 4 gives index
// 16, thirdBossTwoShadow.
constexpr std::array<BossSlot, 30> kBossSlots{
    &MapRender::firstBossOne,        &MapRender::firstBossTwo,
    &MapRender::firstBossThree,      &MapRender::firstBossOneShadow,
    &MapRender::firstBossTwoShadow,  &MapRender::firstBossThreeShadow,
    &MapRender::secondBossOne,       &MapRender::secondBossTwo,
    &MapRender::secondBossThree,     &MapRender::secondBossOneShadow,
    &MapRender::secondBossTwoShadow, &MapRender::secondBossThreeShadow,
    &MapRender::thirdBossOne,        &MapRender::thirdBossTwo,
    &MapRender::thirdBossThree,      &MapRender::thirdBossOneShadow,
    &MapRender::thirdBossTwoShadow,  &MapRender::thirdBossThreeShadow,
    &MapRender::fourthBossOne,       &MapRender::fourthBossTwo,
    &MapRender::fourthBossThree,     &MapRender::fourthBossOneShadow,
    &MapRender::fourthBossTwoShadow, &MapRender::fourthBossThreeShadow,
    &MapRender::fifthBossOne,        &MapRender::fifthBossTwo,
    &MapRender::fifthBossThree,      &MapRender::fifthBossOneShadow,
    &MapRender::fifthBossTwoShadow,  &MapRender::fifthBossThreeShadow,
};

}  // namespace

// Both ends count: callers test for the upper one or pass size - 1 as the last index. The context
// must be set before Start runs.
int32_t MapRender::Roll(int32_t a, int32_t b) {
    return context->random->Range(a, b);
}

void MapRender::Start() {
    randomArrayMap = GenerateArray(setWidth, setHeight);
    RenderMap(randomArrayMap, gameTileMap);
}

MapRender::Grid MapRender::GenerateArray(int32_t width, int32_t height) {
    if (width < 1 || height < 1) return map = Grid{};
    map.assign(static_cast<std::size_t>(width),
               std::vector<int32_t>(static_cast<std::size_t>(height), 0));
    // Each range must fit the picture arrays SetBossPictures indexes: three variants for the first
    // four bosses, two for the fifth. Raising a bound alone would read past an array's end.
    randomNumBossOne = Roll(0, 2);
    randomNumBossTwo = Roll(0, 2);
    randomNumBossThree = Roll(0, 2);
    randomNumBossFour = Roll(0, 2);
    randomNumBossFive = Roll(0, 1);
    SetBossPictures();
    // Columns are filled left to right because DrawOrdinaryCode compares each cell with the one to
    // its left, which must already hold its code.
    for (int32_t x = 0; x < width - 1; ++x)
        for (int32_t y = 0; y < height - 1; ++y) SetCellCode(x, y);
    // The first steps must be gentle whatever the generator drew there.
    for (int32_t x = 6; x <= 8; ++x) {
        // With no easy tiles, or on a map too small to draw these cells, the generator's codes
        // stay.
        if (randomEasyTiles.empty() || x >= width - 1 || height < 2) break;
        const int32_t pick = Roll(0, static_cast<int32_t>(randomEasyTiles.size()) - 1);
        map[static_cast<std::size_t>(x)][0] = randomEasyTiles[static_cast<std::size_t>(pick)];
    }
    return map;
}

// Returns a reference, so a caller can wire the slot as well as read it. Neither index is checked.
ember::Image*& MapRender::BossSlot(std::size_t boss, std::size_t k) {
    return this->*kBossSlots[boss * 6 + k];
}

void MapRender::SetBossPictures() {
    struct Source {
        const std::string* pictures;
        const std::string* shadows;
        int32_t variant;
    };
    // The first two bosses are forest bosses, the next two desert ones, the fifth from hell.
    const std::array<Source, 5> sources{{
        {forestBossImages.data(), forestBossShadow.data(), randomNumBossOne},
        {forestBossImages.data(), forestBossShadow.data(), randomNumBossTwo},
        {desertBossImages.data(), desertBossShadow.data(), randomNumBossThree},
        {desertBossImages.data(), desertBossShadow.data(), randomNumBossFour},
        {hellBossImages.data(), hellBossShadow.data(), randomNumBossFive},
    }};
    for (std::size_t boss = 0; boss < sources.size(); ++boss) {
        const Source& s = sources[boss];
        // All three pictures of a boss get the same variant, and so do the three shadows.
        // SetCellCode adds that same number to the code of the boss's row. Slots that are not
        // wired are skipped.
        for (std::size_t k = 0; k < 6; ++k) {
            ember::Image* slot = this->*kBossSlots[boss * 6 + k];
            if (slot) slot->picture = (k < 3 ? s.pictures : s.shadows)[s.variant];
        }
    }
}

// The row alone settles shop and boss rows, so their filled columns all hold one code: with
// randomNumBossThree at 2, row 60 is 29 + 2 = 31 throughout. Only the default case draws cell by
// cell.
void MapRender::SetCellCode(int32_t x, int32_t y) {
    int32_t code = 0;
    switch (y) {
        case 10:
        case 30:
        case 50:
        case 70:
        case 90:
        case 110:
            code = kShopCode;
            break;
        case 20:
            code = kFirstBossCode + randomNumBossOne;
            break;
        case 60:
            code = kFirstBossCode + randomNumBossThree;
            break;
        case 40:
            code = kSecondBossCode + randomNumBossTwo;
            break;
        case 80:
            code = kSecondBossCode + randomNumBossFour;
            break;
        case 100:
            code = randomNumBossFive == 0 ? kFirstBossCode : kFirstBossCode + 1;
            break;
        case 120:
            // This boss has no variant, so its row takes no draw.
            code = kSecondBossCode;
            break;
        case 121:
            code = 0;
            break;
        default:
            code = DrawOrdinaryCode(x, y);
            break;
    }
    map[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = code;
}

int32_t MapRender::DrawOrdinaryCode(int32_t x, int32_t y) {
    // Shop and boss codes start at 28, so they cannot come up here. The coin below is tossed
    // before d is tested, so it uses up a draw for each cell, not only for a 22.
    int32_t d = Roll(0, kLastOrdinaryCode);
    // Code 22 is meant to be rare: half of its draws turn into spikes.
    if (Roll(0, 1) == 1 && d == 22) d = 11;
    // A row never repeats a tile side by side, and two blocked tiles together would wall off
    // the hero's way sideways. Column 0 compares with its own empty cell, so it never holds 0.
    const int32_t n = map[static_cast<std::size_t>(x > 0 ? x - 1 : x)][static_cast<std::size_t>(y)];
    // If the left cell holds 13 and d is 13 too, the redraw may give 14, which differs but is also
    // blocked; the last loop then draws on until d is neither. That result cannot equal the left
    // cell, so the first rule still holds. Only sideways neighbours are compared, not the rows
    // above and below.
    if (d == n) {
        int32_t again = Roll(0, kLastOrdinaryCode);
        while (again == d) again = Roll(0, kLastOrdinaryCode);
        d = again;
    }
    while (IsBlocked(n) && IsBlocked(d)) d = Roll(0, kLastOrdinaryCode);
    return d;
}

void MapRender::RenderMap(const Grid& grid, ember::Tilemap* tilemap) {
    if (tilemap) tilemap->ClearAll(groundLayer);
    if (shadowTileMap) shadowTileMap->ClearAll(shadowLayer);
    const auto width = static_cast<int32_t>(grid.size());
    // The height is read from the first column, so the columns must all be equally long.
    const auto height = width > 0 ? static_cast<int32_t>(grid[0].size()) : 0;
    // One entry per drawn cell, null until RenderCell makes an object for it. MapInfoOnPress hides
    // its box over a null entry.
    tileObjectArrayMap.assign(
        static_cast<std::size_t>(width > 0 ? width - 1 : 0),
        std::vector<ember::Node*>(static_cast<std::size_t>(height > 0 ? height - 1 : 0), nullptr));
    for (int32_t x = 0; x < width - 1; ++x)
        for (int32_t y = 0; y < height - 1; ++y)
            RenderCell(x, y, grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)],
                       tilemap);
}

void MapRender::RenderArrayOfObjects(const Grid& grid) {
    (void)grid;
}

namespace {

// A code outside the list gives an empty string, which RenderCell takes as nothing to draw. The
// string is static so that the returned reference stays valid.
const std::string& PictureAt(const MapRender::Pictures& list, int32_t code) {
    static const std::string none;
    return code >= 0 && static_cast<std::size_t>(code) < list.size()
               ? list[static_cast<std::size_t>(code)]
               : none;
}

ember::Node* TemplateAt(const MapRender::Templates& list, int32_t code) {
    return code >= 0 && static_cast<std::size_t>(code) < list.size()
               ? list[static_cast<std::size_t>(code)]
               : nullptr;
}

}  // namespace

void MapRender::RenderCell(int32_t x, int32_t y, int32_t code, ember::Tilemap* tilemap) {
    // These are drawn whatever the code is, so only a grave changes the number of draws, by one.
    // TileTemplateFor reads randomShrine and randomBook again, which keeps the object in step with
    // the picture chosen here.
    randomShrine = Roll(0, 3);
    randomBook = Roll(0, 2);
    const int32_t b = Roll(0, 1);
    const Pictures* grounds = &prefabTilesArray;
    const Pictures* shadows = &prefabShadowTileArray;
    if (y > 40) grounds = &prefabTilesArrayDesert, shadows = &prefabShadowTileArrayDesert;
    // Must follow the desert test, since row 90 passes both. Rows 40 and 80 themselves still
    // belong to the land before them.
    if (y > 80) grounds = &prefabTilesArrayHell, shadows = &prefabShadowTileArrayHell;
    std::string ground = PictureAt(*grounds, code);
    const std::string& shadow = PictureAt(*shadows, code);
    if (code == kGraveCode) {
        const int32_t g = Roll(0, 2);
        // Three pictures per land: g = 2 in row 50 gives graveTypes[5]. The bounds differ by one
        // from those for the other tiles, but rows 40 and 80 are boss rows in a generated grid and
        // hold no graves.
        const int32_t biomeOffset = y > 79 ? 6 : y > 39 ? 3 : 0;
        ground = graveTypes[static_cast<std::size_t>(g + biomeOffset)];
    }
    const std::size_t biome = y > 80 ? 2 : y > 40 ? 1 : 0;
    if (code == kMerchantCode) ground = merchantTypes[biome][static_cast<std::size_t>(b)];
    if (code == kBookCode) ground = bookTypes[biome][static_cast<std::size_t>(randomBook)];
    if (code == kShrineCode) ground = shrineTypes[biome][static_cast<std::size_t>(randomShrine)];
    if (tilemap && !ground.empty()) tilemap->SetCell(groundLayer, x, y, std::move(ground));
    if (shadowTileMap && !shadow.empty()) shadowTileMap->SetCell(shadowLayer, x, y, shadow);

    ember::Node* tmpl = TileTemplateFor(code, y, b);
    ember::Scene* scene = GetScene();
    if (!tmpl || !scene) return;
    ember::Node* parent = tileObjectParent ? tileObjectParent : &GetNode();
    tileObjectArrayMap[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
        scene->Instantiate(*tmpl, parent);
}

// The drawn kinds are settled first because their object depends on the draw and not on the land.
// A merchant with b = 0 falls through to the land's own list.
ember::Node* MapRender::TileTemplateFor(int32_t code, int32_t y, int32_t b) const {
    if (code == kShrineCode) return shrineObject[static_cast<std::size_t>(randomShrine)];
    if (code == kBookCode) return bookObject[static_cast<std::size_t>(randomBook)];
    if (code == kMerchantCode && b == 1) return grocerMerchant;
    if (y <= 40) return TemplateAt(prefabObjectArray, code);
    if (y <= 80) return TemplateAt(prefabObjectArrayDesert, code);
    return TemplateAt(prefabObjectArrayHell, code);
}
