/*
 * Runs the hero's bag: it puts copies of templates into free slots, finds and spends carried
 * items, and swaps out locked legendary entries. The isFull flags tie this together: AddItem sets
 * one, SpendGoldenKey and the slot upkeep clear them. Free slots are judged by flag alone, so an
 * emptied slot counts as taken until its flag is cleared.
 */
#include "game/items/Inventory.h"

#include <algorithm>
#include <array>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/items/InventorySlot.h"
#include "game/items/ItemPrefabScript.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"

namespace {

// Where the legendary templates stand in the catalogues (the content keeps them there).
constexpr std::array<std::size_t, 3> kLegendaryGeneral{45, 52, 57};
constexpr std::array<std::size_t, 3> kLegendaryGolden{15, 18, 21};
constexpr std::array<std::size_t, 3> kLegendaryShopWeapons{4, 7, 18};
// The shop weapons a locked legendary entry copies instead.
constexpr std::array<std::size_t, 3> kShopWeaponStandIns{2, 5, 16};

// A position past the end is skipped, so a shorter list stays as it is.
template <class T>
void Overwrite(std::vector<T>& list, std::size_t at, const T& with) {
    if (at < list.size()) list[at] = with;
}

}  // namespace

void Inventory::LegendaryLock() {
    if (legendaryLocked) return;
    // Set even when the upgrade is bought, so a later call returns at once.
    legendaryLocked = true;
    if (context->profile->readInt(kLegendaryUp) == 1) return;
    for (std::size_t at : kLegendaryGeneral) {
        // Items and tiles are parallel lists; both change at the same index or the picture would
        // no longer match the item.
        Overwrite(allItemsHolder, at, breadObj);
        Overwrite(allTilesHolder, at, breadTile);
    }
    for (std::size_t at : kLegendaryGolden) {
        Overwrite(goldenItemHolder, at, xpObj);
        Overwrite(goldenItemTiles, at, xpTile);
    }
    for (std::size_t k = 0; k < kLegendaryShopWeapons.size(); ++k)
        if (kShopWeaponStandIns[k] < shopWeapons.size())
            Overwrite(shopWeapons, kLegendaryShopWeapons[k], shopWeapons[kShopWeaponStandIns[k]]);
}

void Inventory::Update(float) {
    SlotUpkeep();
}

void Inventory::SlotUpkeep() {
    for (ember::Node* slot : inventorySlots)
        if (auto* s = slot ? slot->Get<InventorySlot>() : nullptr) s->Upkeep();
}

int32_t Inventory::FirstFreeSlot() const {
    // The shorter length counts, so that AddItem can use the index in both lists.
    const std::size_t n = std::min(isFull.size(), inventorySlots.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!isFull[i]) return static_cast<int32_t>(i);
    return -1;
}

int32_t Inventory::FullSlotCount() const {
    int32_t n = 0;
    for (bool full : isFull) n += full ? 1 : 0;
    return n;
}

ItemPrefabScript* Inventory::AddItem(const ember::Node& itemTemplate) {
    const int32_t i = FirstFreeSlot();
    ember::Scene* scene = GetScene();
    if (i < 0 || !scene) return nullptr;
    const auto at = static_cast<std::size_t>(i);
    ember::Node* item = scene->Instantiate(itemTemplate, inventorySlots[at]);
    isFull[at] = true;
    auto* record = item->Get<ItemPrefabScript>();
    if (record) record->positionInInventory = i;
    return record;
}

// Goes by what the slots really hold, not by the isFull flags.
int32_t Inventory::FindItem(const std::string& contentId) const {
    for (std::size_t i = 0; i < inventorySlots.size(); ++i) {
        const ember::Node* slot = inventorySlots[i];
        const ItemPrefabScript* record = slot ? ItemPrefabScript::InHolder(*slot) : nullptr;
        if (record && record->contentId == contentId) return static_cast<int32_t>(i);
    }
    return -1;
}

bool Inventory::SpendGoldenKey() {
    const auto* key = goldenKey ? goldenKey->Get<ItemPrefabScript>() : nullptr;
    if (!key) return false;
    const int32_t i = FindItem(key->contentId);
    if (i < 0) return false;
    const auto at = static_cast<std::size_t>(i);
    // FindItem gives an index only for a slot that holds a record, so neither pointer is null
    // here.
    ItemPrefabScript::InHolder(*inventorySlots[at])->GetNode().Destroy();
    // Frees the slot at once instead of at the next upkeep.
    isFull[at] = false;
    return true;
}
