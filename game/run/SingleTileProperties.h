#pragma once
// What a tile is: its name and description, the action button's picture, the rewards it gives
// and the flags that mark special kinds. One sits on every tile object of the map.
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

class StatsControler;
class GameControl;
class ShrineDisplay;
class Inventory;
class DisplayDamage;

namespace ember {
class Random;
}
class SingleTileProperties : public ember::Behaviour {
  public:
    // The references are looked up afresh at every resolution, so they are not registered state.
    // The key marker and the tile's own damage box are not drawn yet.
    EMBER_UNWIRED_AT_START("goldenKeyObject", "damageReciveBox")
    EMBER_FIELDS(SingleTileProperties, goldenKeyObject, tileName, tileDescription, typeOfTile, gold,
                 diamond, health, healthShrine, maxHp, xp, actionPoints, strPlus, vitPlus, intPlus,
                 agiPlus, shrineType, bookType, trapDamage, isObjectTrap, isObjectGrave,
                 ghostSpawning, goldSpawning, isObjectDeadCorpse, isIronChest, isGoldenChest,
                 isGoldenChestOpen, isGoldenKey, isMerchant, isMimicSpawning, isCollectSound,
                 isTome, isLuckyWell, randomItem, randomGoldItem, damageReciveBox)

    // The action button's picture.
    enum TileAction : int32_t { kGo = 1, kFight = 2, kTake = 3, kCantGo = 4 };

    StatsControler* statsControler = nullptr;
    GameControl* gameControl = nullptr;
    ShrineDisplay* shrineVisualization = nullptr;
    Inventory* inventory = nullptr;
    ember::Node* goldenKeyObject = nullptr;
    std::string tileName;
    std::string tileDescription;
    int32_t typeOfTile = kGo;
    int32_t gold = 0;
    int32_t diamond = 0;
    int32_t health = 0;
    int32_t healthShrine = 0;
    int32_t maxHp = 0;
    int32_t xp = 0;
    int32_t actionPoints = 0;
    int32_t strPlus = 0;
    int32_t vitPlus = 0;
    int32_t intPlus = 0;
    int32_t agiPlus = 0;
    int32_t shrineType = 0;
    int32_t bookType = 0;
    int32_t trapDamage = 0;
    bool isObjectTrap = false;
    bool isObjectGrave = false;
    bool ghostSpawning = false;
    bool goldSpawning = false;
    bool isObjectDeadCorpse = false;
    bool isIronChest = false;
    bool isGoldenChest = false;
    bool isGoldenChestOpen = false;
    bool isGoldenKey = false;
    bool isMerchant = false;
    bool isMimicSpawning = false;
    bool isCollectSound = false;
    bool isTome = false;
    bool isLuckyWell = false;
    int32_t randomItem = 0;
    int32_t randomGoldItem = 0;
    ember::Node* damageReciveBox = nullptr;
    DisplayDamage* displayDamage = nullptr;

    void Start() override;
    // Applies the tile's effects to the hero and rolls its hidden outcomes; the run driver calls
    // it once per action on the cell.
    void TileResolve();
    // The damage the last trap resolution dealt (shown by the damage display).
    int32_t lastTrapDamage = 0;

  private:
    void RollItems(ember::Random& random);
    void Trap(StatsControler& s);
};
