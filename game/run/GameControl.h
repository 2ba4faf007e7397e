#pragma once
// The run driver: turns the three movement controls into progress over the map. The hero always
// faces one cell; the arrows shift him a column, the action button acts on the faced cell and,
// by the tile's kind, walks on, fights, offers something to take or opens a panel.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace ember {
class Animator;
class AudioSource;
class Button;
class Image;
class Label;
class Node;
class Tilemap;
}  // namespace ember

class MapRender;
class StatsControler;
class SingleTileProperties;
class Inventory;
class Equipment;
class CombatManager;
class ShopButton;
class ShopGenerateItems;
class MerchantGenerateItem;
class BookPanel;
class RitualPanel;
class UseItem;

struct GameContext;
class GameControl : public ember::Behaviour {
  public:
    // The active tile is set in play, as is the item a well's draw offers.
    EMBER_UNWIRED_AT_START("activeTileObject", "offeredItem")
    EMBER_FIELDS(GameControl, context, playerPosition, playerRow, upAnimPlay, newGridPosition,
                 newBackgroundPosition, buttonTimer, playerInCombat, playerInItemView,
                 playerReciveGolds, itemTypeInt, goldItemTypeInt, isPlayerInShop, activeTileObject,
                 startingPoint, mapRender, statsControler, nameOfTile, actionButton, hideButtons,
                 ItemApproveButton, inventoryisFullText, leftActive, rightActive, leftInactive,
                 rightInactive, enemyLevelGui, enemyLevel, bookPanel, wellPanel, shopButton,
                 shopGenerateItems, merchantGenerateItem, useItem, moveInventory, moveEquipment,
                 moveViewer, parentShop, parentInventory, offeredItem, bookScript,
                 sacrificalRitualScript)
    GameContext* context = nullptr;

    int32_t playerPosition = 7;
    int32_t playerRow = 0;
    bool upAnimPlay = true;
    ember::Vec2 newGridPosition;
    ember::Vec2 newBackgroundPosition;
    float buttonTimer = 0;
    bool playerInCombat = true;
    bool playerInItemView = true;
    bool playerReciveGolds = false;
    int32_t itemTypeInt = 0;
    int32_t goldItemTypeInt = 0;
    bool isPlayerInShop = false;
    ember::Node* activeTileObject = nullptr;
    int32_t startingPoint = 7;
    // An item template that the next take press puts into the bag: what a well drew.
    const ember::Node* offeredItem = nullptr;

    // References fixed when the scene is built; those of later subsystems may be null, and the
    // run walks past what they would have handled.
    MapRender* mapRender = nullptr;
    StatsControler* statsControler = nullptr;
    Inventory* inventory = nullptr;
    Equipment* equipment = nullptr;
    CombatManager* combatManager = nullptr;
    ShopButton* shopButton = nullptr;
    ShopGenerateItems* shopGenerateItems = nullptr;
    MerchantGenerateItem* merchantGenerateItem = nullptr;
    BookPanel* bookScript = nullptr;
    RitualPanel* sacrificalRitualScript = nullptr;
    UseItem* useItem = nullptr;

    // Screen elements.
    ember::Tilemap* tileMap = nullptr;
    ember::Tilemap* shadowTileMap = nullptr;
    ember::Node* gridTemplate = nullptr;
    ember::Node* backgroundImage = nullptr;
    ember::Node* hideButtons = nullptr;
    ember::Label* nameOfTile = nullptr;
    ember::Node* enemyLevelGui = nullptr;
    ember::Label* enemyLevel = nullptr;
    ember::Image* enemyLevelImage = nullptr;
    std::vector<std::string> enemyLevelSprites;  // by enemy level
    ember::Image* normalUI = nullptr;
    std::string normalUISprite, bossUISprite;
    // The tile name's colour on each plate: dark on the light plate, light on the boss's.
    ember::Color nameColour, bossNameColour;
    // The level label's text before the number ("Lvl "), from the game's texts.
    std::string enemyLevelCaption;
    ember::Button* actionButton = nullptr;
    ember::Image* actionButtonImage = nullptr;
    std::string actionGo, actionFight, actionTake, actionCantGo;
    ember::Node* ItemApproveButton = nullptr;
    ember::Node* inventoryisFullText = nullptr;
    ember::Node *leftActive = nullptr, *rightActive = nullptr;
    ember::Node *leftInactive = nullptr, *rightInactive = nullptr;
    ember::Node *bookPanel = nullptr, *wellPanel = nullptr;
    ember::Node *moveInventory = nullptr, *moveEquipment = nullptr, *moveViewer = nullptr;
    ember::Node *parentShop = nullptr, *parentInventory = nullptr;
    // The eight hero figures, in class order; each takes the cues and the "SkinNo" parameter.
    std::array<ember::Animator*, 8> heroFigures{};
    // The enemy level badge slides down into view over an enemy and back up behind the HUD.
    float badgeShownY = 430;
    float badgeHiddenY = 700;

    // Spawn lists (scene data).
    // Per biome (forest, desert, hell) three: grave ghost, corpse ghost, mimic.
    std::vector<std::string> enemySpawningTiles;
    std::vector<ember::Node*> enemySpawningObject;  // ghost and mimic templates
    std::vector<std::string> utilityShadowsTiles;   // 0, 1 ghosts, 3 gold, 4 item
    std::vector<std::string> smokeSpawningTiles, desertSmokeSpawningTiles, hellSmokeSpawningTiles;
    std::vector<std::string> smokeSpawningShadows, smokeSpawningShadowsDesert,
        smokeSpawningShadowsHell;
    std::vector<ember::Node*> smokeSpawningObject, desertSmokeSpawningObject,
        hellSmokeSpawningObject;
    // Map pictures of offered items until the inventory's catalogues are there.
    std::string foundItemPicture;

    // Sounds.
    ember::AudioSource *walkAudio = nullptr, *enemyAppearAudio = nullptr,
                       *itemAppearAudio = nullptr, *pickUpAudio = nullptr,
                       *combatStartAudio = nullptr, *attackAudio = nullptr, *eatSound = nullptr,
                       *clickAudio = nullptr;

    void Start() override;
    void Update(float dt) override;

    void GoLeft();
    void GoRight();
    void GoAction();
    void ItemApproveClick();
    void ResolveAction();
    void GoControl();
    void HideMoveArrows();
    void IsInventoryFull();
    void ChangeShopInventory();
    void ChangeTileButtonAndText();

    ember::Routine TimeDelay(float waitTime);
    ember::Routine ChooseCombatType();
    ember::Routine ItemTypeWait();
    ember::Routine SmokeWait();
    // A well: the ritual walks the hero on when it closes the panel; a draw puts its outcome in
    // the cell, which the hero then takes (one press) or fights at once.
    ember::Routine WellWait();

    // The tile object of a cell, or null outside the map.
    ember::Node* TileAt(int32_t x, int32_t y) const;
    SingleTileProperties* TileRecordAt(int32_t x, int32_t y) const;
    int32_t CodeAt(int32_t x, int32_t y) const;
    // Whether the tile carries an enemy record.
    static bool IsEnemy(const ember::Node* tile);
    // Which of a smoke's ten contents (the draw 0 to 9) are enemies, announced by the enemy sound.
    static constexpr bool IsSmokeEnemy(int32_t draw) { return draw == 3 || draw >= 6; }
    static constexpr int32_t kSmokeContents = 10;
    // The faced cell's pictures (an empty shadow clears it; null leaves it) and its tile object,
    // which then refers to the template itself.
    void SetGround(const std::string& ground, const std::string* shadow);
    void ReplaceTileObject(ember::Node* tmpl);

  private:
    void Side(int32_t dir);
    void Cue(const char* cue);
    void StepForward();
    bool HeroFallen() const;
    void WalkOnAfterOffer();
    void ResolveTile(ember::Node* tile);
    void Advance();
    void ActOnTile(SingleTileProperties& t);
    void Offer(const std::string& ground, int32_t shadowIndex);
    void FoundItem(const std::string& ground);
    void Gold();
    void Ghost(bool grave);
    void Smoke();
    void OpenShop();
    void OpenMerchant(const std::string& tileName);
    void BeginFight(ember::Node* enemyTile);
    void Move(float dt);
    // The land of the faced row: 0 forest, 1 desert, 2 hell.
    int32_t RowBiome() const;
    std::string ItemPicture(const std::vector<std::string>& tiles, int32_t index) const;

    // From the start of a fight until the victory's step forward has begun: the combat sets
    // `playerInCombat` a frame before the step, while the faced cell still holds the enemy.
    bool fightPending_ = false;
};
