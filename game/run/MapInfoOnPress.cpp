#include "game/run/MapInfoOnPress.h"

#include <cstddef>

#include "engine/scene/Node.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Label.h"
#include "game/run/MapRender.h"
#include "game/run/SingleTileProperties.h"
#include "game/run/WiredObjects.h"

ember::Tilemap* MapInfoOnPress::CellLayer() const {
    if (myTileMap) return myTileMap;
    if (grid)
        if (auto* t = grid->Get<ember::Tilemap>()) return t;
    return mapRender ? mapRender->gameTileMap : nullptr;
}

void MapInfoOnPress::InfoTileClick() {
    if (!pointerHeld) return;
    ember::Tilemap* cells = CellLayer();
    if (!cells || !mapRender) return;
    // The canvas is the world here: the map scrolls by moving its grid object, which the cell
    // layer takes into account.
    const auto [x, y] = cells->WorldToCell(pointerPosition);
    const auto& columns = mapRender->tileObjectArrayMap;
    const bool inMap = x >= 0 && x < kColumns && y >= 0 && y < kRows &&
                       static_cast<std::size_t>(x) < columns.size() &&
                       static_cast<std::size_t>(y) < columns[static_cast<std::size_t>(x)].size();
    ember::Node* tile =
        inMap ? columns[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] : nullptr;
    const SingleTileProperties* props = tile ? tile->Get<SingleTileProperties>() : nullptr;
    // A finger on the margin beside the map, or past its last row, names nothing: the box stays
    // hidden rather than showing the last tile it described.
    if (!props) {
        Show(infoBox, false);
        return;
    }
    Show(infoBox, true);
    if (infoBox && infoBoxHighY != infoBoxLowY) {
        const float cellTop = cells->CellCenter(x, y).y + cells->cellSize / 2;
        const float highBottom = infoBoxHighY - infoBox->size.y / 2;
        infoBox->position.y = cellTop <= highBottom ? infoBoxHighY : infoBoxLowY;
    }
    if (tileName) tileName->text = props->tileName;
    if (tileDescription) tileDescription->text = props->tileDescription;
}

void MapInfoOnPress::InfoTileExit() {
    Show(infoBox, false);
}

void MapInfoOnPress::OnPointerDown(ember::Vec2 p) {
    pointerHeld = true;
    pointerPosition = p;
    InfoTileClick();
}

void MapInfoOnPress::OnPointerUp(ember::Vec2 p) {
    pointerHeld = false;
    pointerPosition = p;
    InfoTileExit();
}
