#pragma once
// The hero's carried items: ten slots with one occupancy flag each, and the catalogues of item
// templates that found, bought and shop items are made from. Sits on "InventoryManager",
// beside the Equipment.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ember {
class Node;
}
class ItemPrefabScript;

struct GameContext;
class Inventory : public ember::Behaviour {
    EMBER_FIELDS(Inventory, context, isFull, inventorySlots, allItemsHolder, allTilesHolder,
                 itemsHolder, itemsTiles, goldenItemHolder, goldenItemTiles, goldenKey, breadObj,
                 xpObj, breadTile, xpTile, shopWeapons, shopArmor, shopConsum, legendaryLocked)

  public:
    GameContext* context = nullptr;
    static constexpr std::size_t kSlotCount = 10;

    std::array<bool, kSlotCount> isFull{};
    std::vector<ember::Node*> inventorySlots;
    std::vector<const ember::Node*> allItemsHolder;
    std::vector<std::string> allTilesHolder;
    std::vector<const ember::Node*> itemsHolder;
    std::vector<std::string> itemsTiles;
    std::vector<const ember::Node*> goldenItemHolder;
    std::vector<std::string> goldenItemTiles;
    const ember::Node* goldenKey = nullptr;
    const ember::Node* breadObj = nullptr;
    const ember::Node* xpObj = nullptr;
    std::string breadTile, xpTile;
    std::vector<const ember::Node*> shopWeapons, shopArmor, shopConsum;
    // Set once the legendary entries have been replaced for this run.
    bool legendaryLocked = false;

    // Built with the run's screen, before the player can take anything.
    void Awake() override { LegendaryLock(); }
    // Slot upkeep runs here rather than on the slots: the slots sit in a panel that is hidden
    // most of the run, and hidden objects get no frame.
    void Update(float dt) override;

    // Unless the legendary upgrade is bought, the legendary entries of the catalogues give way
    // to ordinary ones for this run.
    void LegendaryLock();
    // An empty slot's flag is cleared; nothing is set here.
    void SlotUpkeep();

    // The lowest slot whose flag is clear, -1 when every slot is taken.
    int32_t FirstFreeSlot() const;
    int32_t FullSlotCount() const;
    // A copy of the template in the first free slot, its flag set; null when the bag is full.
    ItemPrefabScript* AddItem(const ember::Node& itemTemplate);
    // The first slot (in order) holding an item made from that content id, -1 when none.
    int32_t FindItem(const std::string& contentId) const;
    // A golden chest spends the first golden key carried: the key is destroyed and its slot's
    // flag cleared. False (and nothing changes) without a key.
    bool SpendGoldenKey();
};
