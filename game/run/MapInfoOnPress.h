#pragma once
// Hold a finger on the map to read what a tile is: a box with the tile's name and description
// that stays up while the finger is down.
//
// It sits on the map's press area (an object covering the map below the HUD's controls) and
// hears the press and the release itself; a scene that prefers a PointerHandler can forward its
// onDown and onUp to OnPointerDown and OnPointerUp.
#include "engine/core/Math.h"
#include "engine/input/PointerTargets.h"
#include "engine/scene/Behaviour.h"

namespace ember {
class Label;
class Node;
class Tilemap;
}  // namespace ember

class MapRender;

class MapInfoOnPress : public ember::Behaviour, public ember::PointerTarget {
    // Optional: without it the grid's Tilemap serves.
    EMBER_UNWIRED_AT_START("myTileMap")
    EMBER_FIELDS(MapInfoOnPress, grid, myTileMap, infoBox, tileName, tileDescription, mapRender,
                 pointerHeld)

  public:
    // The map's grid object and the cell layer on it that turns a canvas point into a cell; when
    // myTileMap is not set, the Tilemap on grid serves, then the map's own ground layer.
    ember::Node* grid = nullptr;
    ember::Tilemap* myTileMap = nullptr;
    ember::Node* infoBox = nullptr;
    ember::Label* tileName = nullptr;
    ember::Label* tileDescription = nullptr;
    MapRender* mapRender = nullptr;
    // The box's two places (heights of its centre): over the map's upper part, and lower down
    // for a tile held up there, so the box never hides the tile it describes.
    float infoBoxHighY = 0, infoBoxLowY = 0;

    // The primary pointer: held between its press and release, at this canvas point.
    bool pointerHeld = false;
    ember::Vec2 pointerPosition;

    void InfoTileClick();
    void InfoTileExit();

    bool TakesHits() const override { return true; }
    void OnPointerDown(ember::Vec2 p) override;
    void OnPointerUp(ember::Vec2 p) override;

    // Tile objects exist for these cells only.
    static constexpr int kColumns = 15;
    static constexpr int kRows = 122;

  private:
    ember::Tilemap* CellLayer() const;
};
