// Acting on the faced cell: resolving it and, by its kind, walking on, fighting, offering
// something to take, revealing a smoke or opening a panel.
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Image.h"
#include "game/combat/CombatManager.h"
#include "game/combat/ConsumableItemScript.h"
#include "game/combat/EnemyPrefabStats.h"
#include "game/items/Inventory.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/MerchantGenerateItem.h"
#include "game/items/ShopButton.h"
#include "game/items/ShopGenerateItems.h"
#include "game/profile/ProfileStore.h"
#include "game/run/BookPanel.h"
#include "game/run/GameContext.h"
#include "game/run/GameControl.h"
#include "game/run/MapRender.h"
#include "game/run/RitualPanel.h"
#include "game/run/SingleTileProperties.h"
#include "game/run/StatsControler.h"
#include "game/run/TileNames.h"
#include "game/run/WiredObjects.h"

using namespace ember;

namespace {
// The height of one row. Advance takes it off both target positions per step, so three steps move
// them by 650.274.
constexpr float kCell = 216.758f;

void AddToProfile(ProfileStore& p, const IntKey& key, int32_t n) {
    p.AddInt(key, n);
}

// Gives a pointer into the list, or null when the index is negative or past the end. Callers treat
// null as "nothing there" and walk on, leave the cell's picture alone or use a fallback.
template <class T>
const T* At(const std::vector<T>& v, int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? &v[static_cast<std::size_t>(i)]
                                                            : nullptr;
}
}  // namespace

// Acts on the cell at the hero's column and row: the object there is resolved first, then it leads
// to a fight or to ActOnTile. Nothing happens while buttonTimer is 0 or more, while a fight is
// still waiting in ChooseCombatType, or when the object carries no SingleTileProperties.
void GameControl::GoAction() {
    if (buttonTimer >= 0 || fightPending_) return;
    int32_t code = CodeAt(playerPosition, playerRow);
    if (code == 13 || code == 14) return;
    Node* tile = TileAt(playerPosition, playerRow);
    auto* rec = tile ? tile->Get<SingleTileProperties>() : nullptr;
    if (!rec) return;
    startingPoint = playerPosition;
    activeTileObject = tile;
    // This must come before the record is read, because ActOnTile branches on the state that
    // TileResolve leaves. For an enemy it also starts the combat, so the branch below has just the
    // waiting to set up.
    ResolveAction();
    if (IsEnemy(tile)) {
        // Fights arrive with the combat manager; until it is wired the hero walks past.
        if (!combatManager) return StepForward();
        // ChooseCombatType waits for this flag to turn true. A true left over from the last fight
        // would end the wait at once and walk the hero past the enemy.
        playerInCombat = false;
        Play(combatStartAudio);
        StartRoutine(ChooseCombatType());
        return;
    }
    if (statsControler) statsControler->UpdateAllStats();
    Show(hideButtons, true);
    // A hero the tile killed (a trap) stays where he fell: no step, no point of score.
    if (HeroFallen()) return;
    ActOnTile(*rec);
}

// Rows up to 40 give 0, rows 41 to 80 give 1, and later rows give 2. The number also picks blocks
// in the picture lists, so row 41 moves on to the second block.
int32_t GameControl::RowBiome() const {
    return playerRow <= 40 ? 0 : playerRow <= 80 ? 1 : 2;
}

// Picks the picture for an offered item in the style of the current land. An index outside the
// list falls back to foundItemPicture instead of failing.
std::string GameControl::ItemPicture(const std::vector<std::string>& tiles, int32_t index) const {
    const std::string* t = At(tiles, index);
    return t ? ItemCatalogue::TileForBiome(*t, RowBiome()) : foundItemPicture;
}

// Picks one outcome for a resolved tile; the first matching test wins, so their order matters.
// Each branch either walks on at once or clears a wait flag and starts a routine that walks on
// later. Tiles that match nothing end in StepForward.
void GameControl::ActOnTile(SingleTileProperties& t) {
    // Every row kind has its panel or its walk.
    bool items = inventory != nullptr;
    // A mimic still carries its chest flag, so it has to be tested before the plain chests, or it
    // would be offered as loot and counted as an opened chest.
    if ((t.isGoldenChestOpen || t.isIronChest) && t.isMimicSpawning) {
        const Node* const* mimic = At(enemySpawningObject, 4);
        if (!combatManager || !mimic || !*mimic) return StepForward();
        Play(enemyAppearAudio);
        // enemySpawningTiles holds three pictures per land: grave ghost, corpse ghost, mimic. In
        // row 50 the land is 1, so the mimic's picture is 3 * 1 + 2 = 5. The null shadow leaves
        // the cell's shadow as it is.
        if (const std::string* g = At(enemySpawningTiles, 3 * RowBiome() + 2))
            SetGround(*g, nullptr);
        ReplaceTileObject(const_cast<Node*>(*mimic));
        playerInCombat = false;
        // ReplaceTileObject has just pointed activeTileObject at the mimic, so the combat takes
        // the mimic's numbers and not the chest's.
        BeginFight(activeTileObject);
        StartRoutine(ChooseCombatType());
        return;
    }
    if (t.isIronChest || t.isGoldenChestOpen) {
        if (!items) return StepForward();
        if (t.isGoldenChestOpen && statsControler) {
            statsControler->openChestCount += 1;
            AddToProfile(*context->profile, kGoldchAch, 1);
        }
        // The iron flag decides which list and index are used, and ItemApproveClick chooses its
        // list by the same flag. Change both together, or the picture and the item taken will
        // differ.
        return Offer(t.isIronChest ? ItemPicture(inventory->itemsTiles, itemTypeInt)
                                   : ItemPicture(inventory->goldenItemTiles, goldItemTypeInt),
                     4);
    }
    if (t.tileName == kShopTile) return OpenShop();
    if (t.tileName == kMerchantTile || t.tileName == kGrocerTile) return OpenMerchant(t.tileName);
    if (t.isTome) {
        Show(bookPanel, true);
        // Cleared before the panel is filled and the wait begins; the hero walks on once something
        // sets it back to true.
        playerInItemView = false;
        bookScript->InvokeBookUI(t.bookType);
        HideMoveArrows();
        StartRoutine(ItemTypeWait());
        return;
    }
    if (t.isLuckyWell) {
        Play(clickAudio);
        Show(wellPanel, true);
        sacrificalRitualScript->GenerateRitual();
        playerInItemView = false;
        // A draw writes at the hero's column, so he must not step aside meanwhile.
        HideMoveArrows();
        StartRoutine(WellWait());
        return;
    }
    if (t.tileName == kSmokeTile) return Smoke();
    if (t.isObjectGrave) {
        AddToProfile(*context->profile, kGraveAch, 1);
        if (t.ghostSpawning) return Ghost(true);
        return items ? FoundItem(ItemPicture(inventory->allTilesHolder, itemTypeInt))
                     : StepForward();
    }
    // Corpses add to the same profile count as graves, plus a count of their own for the run. A
    // ghost goes before gold, and gold before an item; ItemApproveClick hands out a corpse's item
    // just when neither of the first two is set.
    if (t.isObjectDeadCorpse) {
        AddToProfile(*context->profile, kGraveAch, 1);
        if (statsControler) statsControler->deadCorpseCount += 1;
        if (t.ghostSpawning) return Ghost(false);
        if (t.goldSpawning) return Gold();
        return items ? FoundItem(ItemPicture(inventory->itemsTiles, itemTypeInt)) : StepForward();
    }
    StepForward();
}

// Moves the equipment and inventory views under the shop's parent, then opens the shop and fills
// it. The hero walks on through ItemTypeWait when playerInItemView turns true again.
void GameControl::OpenShop() {
    ChangeShopInventory();
    shopButton->InvokeShop();
    shopGenerateItems->CreateShopItems();
    isPlayerInShop = true;
    // The arrows stay as they are: the shop panel covers them until it closes.
    playerInItemView = false;
    StartRoutine(ItemTypeWait());
}

void GameControl::OpenMerchant(const std::string& tileName) {
    if (tileName == kGrocerTile)
        merchantGenerateItem->GenerateFood();
    else
        merchantGenerateItem->GenerateItem();
    playerInItemView = false;
    HideMoveArrows();
    StartRoutine(ItemTypeWait());
}

// Repaints the hero's own cell. A null shadow means "leave the shadow", an empty one clears it,
// and any other text is set as the new shadow. The control's own tilemaps are used when wired,
// otherwise those of mapRender.
void GameControl::SetGround(const std::string& ground, const std::string* shadow) {
    if (!mapRender) return;
    if (Tilemap* g = tileMap ? tileMap : mapRender->gameTileMap)
        g->SetCell(mapRender->groundLayer, playerPosition, playerRow, ground);
    if (!shadow) return;
    if (Tilemap* s = shadowTileMap ? shadowTileMap : mapRender->shadowTileMap) {
        if (shadow->empty())
            s->ClearCell(mapRender->shadowLayer, playerPosition, playerRow);
        else
            s->SetCell(mapRender->shadowLayer, playerPosition, playerRow, *shadow);
    }
}

// Swaps the object in the hero's cell and makes it the active one. With no map, no template or a
// position outside the map, both the cell and activeTileObject stay unchanged.
void GameControl::ReplaceTileObject(Node* tmpl) {
    if (!mapRender || !tmpl) return;
    auto& cols = mapRender->tileObjectArrayMap;
    if (playerPosition < 0 || static_cast<std::size_t>(playerPosition) >= cols.size()) return;
    auto& col = cols[static_cast<std::size_t>(playerPosition)];
    if (playerRow < 0 || static_cast<std::size_t>(playerRow) >= col.size()) return;
    // The cell refers to the template itself: what a later resolution sets on it stays set.
    col[static_cast<std::size_t>(playerRow)] = tmpl;
    activeTileObject = tmpl;
}

// Puts the found thing's picture on the cell, shows the take button and waits. The full-inventory
// notice is refreshed first, so the player sees it before taking. ItemApproveClick ends the wait.
void GameControl::Offer(const std::string& ground, int32_t shadowIndex) {
    IsInventoryFull();
    SetGround(ground, At(utilityShadowsTiles, shadowIndex));
    Play(itemAppearAudio);
    playerInItemView = false;
    HideMoveArrows();
    Show(ItemApproveButton, true);
    StartRoutine(ItemTypeWait());
}

void GameControl::FoundItem(const std::string& ground) {
    Offer(ground, 4);
}

// Offers gold like an item, but the take press adds nothing to the inventory for it. The
// playerReciveGolds flag carries the reward to WalkOnAfterOffer, which pays the 3 gold.
void GameControl::Gold() {
    // The gold picture of the row's own land.
    const MapRender::Pictures* golds = nullptr;
    if (mapRender) {
        const MapRender::Pictures* lists[3] = {&mapRender->prefabTilesArray,
                                               &mapRender->prefabTilesArrayDesert,
                                               &mapRender->prefabTilesArrayHell};
        golds = lists[RowBiome()];
    }
    std::string ground = golds && golds->size() > 9 ? (*golds)[9] : std::string();
    SetGround(ground, At(utilityShadowsTiles, 3));
    playerInItemView = false;
    HideMoveArrows();
    playerReciveGolds = true;
    Show(ItemApproveButton, true);
    Play(itemAppearAudio);
    StartRoutine(ItemTypeWait());
}

// Turns a grave or corpse into a ghost fight. Object index 4 is the mimic's, so the last land uses
// 5 and 6. A corpse in row 90 takes object 6, ground 3 * 2 + 1 = 7 and shadow 1. Without a manager
// or a ghost the hero walks on.
void GameControl::Ghost(bool grave) {
    int32_t index = playerRow < 40   ? (grave ? 0 : 1)
                    : playerRow < 80 ? (grave ? 2 : 3)
                                     : (grave ? 5 : 6);
    const Node* const* ghost = At(enemySpawningObject, index);
    if (!combatManager || !ghost || !*ghost) return StepForward();
    Play(enemyAppearAudio);
    if (const std::string* g = At(enemySpawningTiles, 3 * RowBiome() + (grave ? 0 : 1)))
        SetGround(*g, At(utilityShadowsTiles, grave ? 0 : 1));
    ReplaceTileObject(const_cast<Node*>(*ghost));
    playerInCombat = false;
    BeginFight(activeTileObject);
    StartRoutine(ChooseCombatType());
}

// One random number picks the ground, shadow and object from three parallel lists of the current
// land, so entries at the same index belong together. The sound depends on whether IsSmokeEnemy
// counts that number as an enemy.
void GameControl::Smoke() {
    int32_t a = context->random->Range(0, 9);
    bool enemy = IsSmokeEnemy(a);
    Play(enemy ? enemyAppearAudio : itemAppearAudio);
    if (statsControler) statsControler->smokeCount += 1;
    bool forest = playerRow <= 40, desert = playerRow > 40 && playerRow <= 80;
    const auto& grounds = forest   ? smokeSpawningTiles
                          : desert ? desertSmokeSpawningTiles
                                   : hellSmokeSpawningTiles;
    const auto& shadows = forest   ? smokeSpawningShadows
                          : desert ? smokeSpawningShadowsDesert
                                   : smokeSpawningShadowsHell;
    const auto& objects = forest   ? smokeSpawningObject
                          : desert ? desertSmokeSpawningObject
                                   : hellSmokeSpawningObject;
    Node* const* content = At(objects, a);
    // Checked before any repainting, so a missing object leaves the smoke's cell unchanged while
    // the hero walks on.
    if (!content || !*content) return StepForward();
    if (const std::string* g = At(grounds, a)) SetGround(*g, At(shadows, a));
    ReplaceTileObject(*content);
    playerInItemView = false;
    HideMoveArrows();
    Show(ItemApproveButton, true);
    StartRoutine(SmokeWait());
}

// A hero who fell on the tile he acted on (a trap, or a book or a ritual whose panel closes on
// his death) stays where he fell.
bool GameControl::HeroFallen() const {
    return statsControler && statsControler->isEnd && statsControler->healthStats <= 0;
}

// Walks on at once, with no offer or fight to wait for. Setting buttonTimer to 60 makes GoAction
// ignore presses until the timer has dropped below 0.
void GameControl::StepForward() {
    buttonTimer = 60;
    Cue("GoGo");
    playerInItemView = true;
    Play(walkAudio);
    if (statsControler) statsControler->scoreStats += 1;
    StartRoutine(TimeDelay(0.58f));
    Advance();
}

// Moves the hero one row on and wipes the ground and shadow of the row he left, in every column.
// From row 5 he goes to row 6 and row 5 is cleared. The row must rise first, since the cleared row
// is worked out from it.
void GameControl::Advance() {
    playerRow += 1;
    newGridPosition.y -= kCell;
    newBackgroundPosition.y -= kCell;
    if (!mapRender) return;
    int32_t left = playerRow - 1;
    Tilemap* g = tileMap ? tileMap : mapRender->gameTileMap;
    Tilemap* s = shadowTileMap ? shadowTileMap : mapRender->shadowTileMap;
    for (int32_t x = 0; x < static_cast<int32_t>(mapRender->map.size()); ++x) {
        if (g) g->ClearCell(mapRender->groundLayer, x, left);
        if (s) s->ClearCell(mapRender->shadowLayer, x, left);
    }
}

// Gives the record its links to this run before TileResolve is called. They are set again each
// time, because a cell may hold a template that was put there by ReplaceTileObject.
void GameControl::ResolveTile(Node* tile) {
    auto* rec = tile ? tile->Get<SingleTileProperties>() : nullptr;
    if (!rec) return;
    rec->statsControler = statsControler;
    rec->gameControl = this;
    rec->inventory = inventory;
    if (statsControler) rec->displayDamage = statsControler->displayDamage;
    rec->TileResolve();
}

// Resolves the active tile, then lets timed effects run down. The tile is resolved first, so a
// bonus that ends on this action is still in place for it.
void GameControl::ResolveAction() {
    Node* tile = activeTileObject;
    ResolveTile(tile);
    if (StatsControler* s = statsControler) {
        // Remembered before the checks below, so the timer also drops on the action that ends the
        // effect. With a timer of 2, two actions bring it to 0 and the third takes the bonus point
        // back.
        bool either = s->potionIsArmor || s->potionIsMagic;
        if (s->potionIsArmor && s->potionResistTimer <= 0) {
            s->potionIsArmor = false;
            s->armor -= 1;
            Show(s->buffVisObject, false);
        }
        if (s->potionIsMagic && s->potionResistTimer <= 0) {
            s->potionIsMagic = false;
            s->mResist -= 1;
            Show(s->buffVisObject, false);
        }
        if (either) s->potionResistTimer -= 1;
        // The speed bonus has no timer: the next resolved action takes it back.
        if (s->speedBuffActive) {
            s->speedBuffActive = false;
            s->moveSpeed -= ConsumableItemScript::kSpeedScrollReach;
        }
    }
    if (IsEnemy(tile)) BeginFight(tile);
}

void GameControl::BeginFight(Node* enemyTile) {
    auto* e = enemyTile ? enemyTile->Get<EnemyPrefabStats>() : nullptr;
    if (!combatManager || !e) return;
    auto* t = enemyTile->Get<SingleTileProperties>();
    combatManager->StartCombat(t ? t->tileName : "", e->enemyHealth, e->enemyArmor, e->enemyMResist,
                               e->lowEnemyDamage, e->highEnemyDamage, e->xpReward, e->isMagicAttack,
                               e->isEnemyBoss, e->enemyLevel);
}

// Hands over what is on offer and releases the waiting routine through playerInItemView. A pending
// offeredItem goes before the tile's own item. Gold, ghosts and mimics select no list, so for them
// the press just closes the offer.
void GameControl::ItemApproveClick() {
    // The offered item goes into the first free slot; with none it is lost.
    auto* a = activeTileObject ? activeTileObject->Get<SingleTileProperties>() : nullptr;
    if (offeredItem) {
        if (inventory && inventory->AddItem(*offeredItem)) Play(pickUpAudio);
        offeredItem = nullptr;
    } else if (a && inventory) {
        Inventory& inv = *inventory;
        const std::vector<const Node*>* list = nullptr;
        int32_t index = a->randomItem;
        if ((a->isGoldenChestOpen || a->isIronChest) && !a->isMimicSpawning) {
            list = a->isIronChest ? &inv.itemsHolder : &inv.goldenItemHolder;
            if (!a->isIronChest) index = a->randomGoldItem;
        } else if (a->isObjectDeadCorpse && !a->ghostSpawning && !a->goldSpawning) {
            itemTypeInt = a->randomItem;
            list = &inv.itemsHolder;
        } else if (a->isObjectGrave && !a->ghostSpawning) {
            list = &inv.allItemsHolder;
        }
        const Node* const* tmpl = list ? At(*list, index) : nullptr;
        if (tmpl && *tmpl && inv.AddItem(**tmpl)) Play(pickUpAudio);
    }
    Show(inventoryisFullText, false);
    Show(ItemApproveButton, false);
    playerInItemView = true;
}

// Shows the notice from 10 full slots up; at 9 it is hidden. It is a notice alone and does not
// stop the offer.
void GameControl::IsInventoryFull() {
    Show(inventoryisFullText, inventory && inventory->FullSlotCount() > 9);
}

void GameControl::ChangeShopInventory() {
    if (!parentShop) return;
    if (moveEquipment) {
        moveEquipment->SetParent(parentShop);
        moveEquipment->position = {-2, 153.5f};
    }
    if (moveInventory) {
        moveInventory->SetParent(parentShop);
        moveInventory->position = {-2, -171.2f};
    }
    if (moveViewer) moveViewer->SetParent(parentShop);
}

Routine GameControl::TimeDelay(float waitTime) {
    co_await Wait(waitTime);
    Show(hideButtons, false);
}

// Holds the run until playerInCombat turns true, then scores and moves on a row. While it waits,
// fightPending_ makes GoAction ignore presses, so the same enemy cannot be started twice.
Routine GameControl::ChooseCombatType() {
    fightPending_ = true;
    co_await WaitUntil([this] { return playerInCombat; });
    fightPending_ = false;
    if (statsControler) statsControler->scoreStats += 1;
    buttonTimer = 60;
    Cue("GoGo");
    Play(walkAudio);
    StartRoutine(TimeDelay(1));
    Show(hideButtons, true);
    Advance();
}

Routine GameControl::ItemTypeWait() {
    co_await WaitUntil([this] { return playerInItemView; });
    WalkOnAfterOffer();
}

// The shared ending of offers and panels. The gold flag is cleared as it is paid, so the next
// offer does not pay again.
void GameControl::WalkOnAfterOffer() {
    // A panel's outcome may have killed the hero: the dead do not walk on or score.
    if (HeroFallen()) return;
    buttonTimer = 60;
    if (statsControler) statsControler->scoreStats += 1;
    Cue("GoGo");
    Play(walkAudio);
    StartRoutine(TimeDelay(1));
    if (playerReciveGolds && statsControler) {
        playerReciveGolds = false;
        statsControler->goldsStats += 3;
        statsControler->goldCount += 3;
        statsControler->UpdateAllStats();
    }
    Advance();
}

// Waits for one of two endings: the panel closes with the well still there, or a draw puts another
// object in the hero's cell. The well is remembered at the start because that change of object is
// how a draw is noticed.
Routine GameControl::WellWait() {
    Node* well = activeTileObject;
    auto drawn = [this, well] { return TileAt(playerPosition, playerRow) != well; };
    co_await WaitUntil([this, drawn] { return playerInItemView || drawn(); });
    if (drawn()) {
        activeTileObject = TileAt(playerPosition, playerRow);
        if (IsEnemy(activeTileObject)) {
            offeredItem = nullptr;
            playerInItemView = true;
            playerInCombat = false;
            Play(combatStartAudio);
            // Started by hand here, since a drawn enemy does not pass through ResolveAction.
            BeginFight(activeTileObject);
            StartRoutine(ChooseCombatType());
            co_return;
        }
        // The take press hands over what was drawn: an item, or the tile's own rewards.
        co_await WaitUntil([this] { return playerInItemView; });
        // Calls ResolveTile and not ResolveAction, so the potion and speed effects do not run down
        // a second time for the same well.
        ResolveTile(activeTileObject);
        if (statsControler) statsControler->UpdateAllStats();
    }
    WalkOnAfterOffer();
}

// The row has not moved on, so after the press GoAction finds the revealed object in the same cell
// and treats it like any other tile.
Routine GameControl::SmokeWait() {
    co_await WaitUntil([this] { return playerInItemView; });
    GoAction();
}
