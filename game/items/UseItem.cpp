/*
 * Carries out the player's actions on the item in useThisItem, with equipmentSlot deciding between
 * wearing and using up. Items move as nodes between bag and equipment holders, while the isFull,
 * isUse and isEquiped flags record the moves. Wearing and taking off pass through ApplyBonuses
 * with opposite signs, so each path that adds bonuses needs a matching one that removes them.
 * Weapons also update the combat spell display. Actions that destroy an item clear the selection
 * first.
 */
#include "game/items/UseItem.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "game/combat/CombatManager.h"
#include "game/combat/CombatTypeStats.h"
#include "game/items/ConsumableBehaviour.h"
#include "game/items/DestroyItem.h"
#include "game/items/Equipment.h"
#include "game/items/Inventory.h"
#include "game/items/ItemPrefabScript.h"
#include "game/items/ItemUi.h"
#include "game/run/StatsControler.h"

using namespace ItemUi;

namespace {

// The hero spell costs two action points whatever the class.
constexpr int32_t kHeroSpellCost = 2;

// Decides whether WeaponSetUp shows the cast cost. The match is exact, so "none" would count as a
// spell name.
bool HasSpellName(const std::string& name) {
    return name != "None";
}

}  // namespace

bool UseItem::SelectedIsOwned() const {
    return useThisItem && !useThisItem->isItemNotOwned;
}

// Both pointers are cleared together, because UseItem and DestroyItem each hold their own pointer
// to the selected item.
void UseItem::Deselect() {
    useThisItem = nullptr;
    destroyItem->destroyThisItem = nullptr;
}

void UseItem::Recompute() {
    statsControler->UpdateAllStats();
}

void UseItem::ApplyBonuses(const ItemPrefabScript& item, int32_t sign) {
    StatsControler& s = *statsControler;
    // Must be taken before either health figure changes; the zero test avoids a division by zero.
    // At 50 of 100 health, an item with 15 maximum health has ratio 0.5 and adds trunc(7.5) = 7,
    // giving 57 of 115.
    healthRatio = s.healthMaxStats != 0 ? s.healthStats / s.healthMaxStats : 0;
    s.attackLow += sign * item.lowAtt;
    s.attackHigh += sign * item.highAtt;
    s.moveSpeed += sign * item.speed;
    s.armor += sign * item.armor;
    combatManager->originalArmor += sign * item.armor;
    s.mResist += sign * item.mResist;
    combatManager->originalMresist += sign * item.mResist;
    s.healthStats += static_cast<float>(sign) * std::trunc(healthRatio * item.maxHealth);
    s.healthMaxStats += static_cast<float>(sign * item.maxHealth);
    s.strStats += sign * item.strStats;
    s.vitStats += sign * item.vitStats;
    s.intStats += sign * item.intStats;
    s.agiStats += sign * item.agiStats;
}

void UseItem::WeaponSetUp(const ItemPrefabScript& weapon) {
    StatsControler& s = *statsControler;
    CombatManager& cm = *combatManager;
    s.typeOfActiveWeapon = weapon.typeOfWeapon;
    s.specialAttackType = weapon.weaponSpellId;
    SetText(combatTypeStats->weaponSpellName, weapon.weaponSpecilAbilityName);
    SetText(combatTypeStats->weaponSpellDescription, weapon.itemDescription);
    // Spell id 0 counts as no spell: the inactive button shows and the cast cost is not written.
    if (weapon.weaponSpellId == 0) {
        Show(cm.weaponSpellButton, false);
        Show(cm.weaponSpellInactiveButton, true);
        return;
    }
    ember::Node* costText = combatTypeStats->weaponSpellCostText;
    SetText(costText ? costText->Get<ember::Label>() : nullptr,
            castCostText + std::to_string(weapon.weaponSpellCost));
    cm.weaponSpellCost = weapon.weaponSpellCost;
    const bool named = HasSpellName(weapon.weaponSpecilAbilityName);
    Show(costText, named);
    Show(combatTypeStats->weaponSpellCostImage, named);
    // The spell is castable only if weaponSpellUse is clear and the points cover the cost: with
    // cost 3, 2 points show the inactive button and 3 the active one.
    const bool cannot = cm.weaponSpellUse || s.actionPointsStats < weapon.weaponSpellCost;
    Show(cm.weaponSpellButton, !cannot);
    Show(cm.weaponSpellInactiveButton, cannot);
}

void UseItem::WeaponReset() {
    statsControler->typeOfActiveWeapon = 0;
    statsControler->specialAttackType = 0;
    Show(combatManager->weaponSpellButton, false);
    Show(combatManager->weaponSpellInactiveButton, true);
    SetText(combatTypeStats->weaponSpellName, noSpellText);
    SetText(combatTypeStats->weaponSpellDescription, " ");
}

void UseItem::Equip(ItemPrefabScript& item, int32_t slot) {
    // Equipment slots count from 1 and the arrays from 0, so slot 1 is index 0. Callers must pass
    // a slot from 1 to kSlotCount.
    const auto at = static_cast<std::size_t>(slot - 1);
    equipment->isUse[at] = true;
    Rest(item.GetNode(), *equipment->euqipmentSlots[at]);
    item.isEquiped = true;
    Place(removeItem, ItemPrefabScript::kBuySpot);
    ApplyBonuses(item, +1);
    if (item.isItemWeapon) WeaponSetUp(item);
}

void UseItem::SwapInto(ItemPrefabScript& item, ItemPrefabScript& worn, int32_t slot) {
    // The worn item takes the first free bag slot; the slot the new item leaves counts as free,
    // so a full bag still has room for the swap.
    Inventory& bag = *inventory;
    for (std::size_t i = 0; i < bag.inventorySlots.size(); ++i) {
        ember::Node& holder = *bag.inventorySlots[i];
        // Has to come before the isFull test. In a full bag with the new item at index 4, indices
        // 0 to 3 are skipped, then index 4 is freed here and taken by the worn item.
        if (ItemPrefabScript::InHolder(holder) == &item) bag.isFull[i] = false;
        if (bag.isFull[i]) continue;
        bag.isFull[i] = true;
        // The worn item's bonuses come off before Equip adds the new ones, so the two never count
        // together. WeaponReset is not called, since Equip runs WeaponSetUp, which overwrites the
        // weapon type and spell id.
        ApplyBonuses(worn, -1);
        worn.isEquiped = false;
        Rest(worn.GetNode(), holder);
        Equip(item, slot);
        return;
    }
}

// Only switches buttons to their active look; with too few action points they are left as they
// were. Call it after the points have changed.
void UseItem::ShowSpellButtonsByEnergy() {
    const StatsControler& s = *statsControler;
    CombatManager& cm = *combatManager;
    if (s.actionPointsStats >= kHeroSpellCost) {
        Show(cm.heroSpellButton, true);
        Show(cm.heroSpellInactiveButton, false);
    }
    const ItemPrefabScript* weapon = equipment->Worn(Equipment::kWeaponSlot);
    if (weapon && weapon->weaponSpellCost > 0 && s.actionPointsStats >= cm.weaponSpellCost) {
        Show(cm.weaponSpellButton, true);
        Show(cm.weaponSpellInactiveButton, false);
    }
}

void UseItem::UseUp(ItemPrefabScript& item) {
    StatsControler& s = *statsControler;
    // The maximum rises first, so the healing below is capped at the new value. With a maximum of
    // 100 and an item healing 30, 60 health becomes 90, while 80 fails the test 80 < 70 and is set
    // to 100.
    s.healthMaxStats += static_cast<float>(item.maxHealth);
    if (s.healthStats < s.healthMaxStats - static_cast<float>(item.health))
        s.healthStats += static_cast<float>(item.health);
    else
        s.healthStats = s.healthMaxStats;
    s.strStats += item.strStats;
    s.vitStats += item.vitStats;
    s.intStats += item.intStats;
    s.agiStats += item.agiStats;
    s.xpStats += static_cast<float>(item.xp);
    // Capped like health: with a maximum of 5 and 2 energy, 2 points become 4, but 4 points become
    // 5.
    if (s.actionPointsStats < s.maxActionPointsStats - item.energy)
        s.actionPointsStats += item.energy;
    else
        s.actionPointsStats = s.maxActionPointsStats;
    ShowSpellButtonsByEnergy();
    s.goldsStats += item.goldContain;
    s.moveSpeed += item.speed;
    Play(consumeAudio);
    destroyItem->ClearDetailView();
    // The selection is dropped before the node is destroyed, so no pointer to the item is left in
    // these two objects. The item reference does not depend on useThisItem and still works on the
    // next line.
    Deselect();
    item.GetNode().Destroy();
}

void UseItem::UseThisItem() {
    if (!SelectedIsOwned()) return;
    ItemPrefabScript& item = *useThisItem;
    // Consumable behaviours run before the isItemNotUsable test, so an item with that flag still
    // gets its behaviours' effects, but is neither worn nor used up.
    for (const auto& b : item.GetNode().Behaviours())
        if (auto* consumable = dynamic_cast<ConsumableBehaviour*>(b.get()))
            consumable->UseConsumable();
    if (item.isItemNotUsable) return;
    // Slots 1 to kSlotCount wear the item, 0 or less uses it up, and anything higher stops here
    // without a recompute.
    const int32_t k = equipmentSlot;
    if (k > static_cast<int32_t>(Equipment::kSlotCount)) return;
    if (k >= 1) {
        Play(equipAudio);
        // Using the item already worn in this slot changes no equipment or bonuses; only the sound
        // and the recompute happen.
        ItemPrefabScript* worn = equipment->Worn(k);
        if (!worn)
            Equip(item, k);
        else if (worn != &item)
            SwapInto(item, *worn, k);
    } else {
        UseUp(item);
    }
    Recompute();
}

void UseItem::RemoveItem() {
    // Only a worn item comes off, and only the slot it is worn in is emptied.
    ItemPrefabScript* item = useThisItem;
    const int32_t k = equipmentSlot;
    if (!item || !item->isEquiped || k < 1 || k > static_cast<int32_t>(Equipment::kSlotCount))
        return;
    const int32_t i = inventory->FirstFreeSlot();
    // With no free bag slot the item stays worn with its bonuses, and only the stats are
    // recomputed.
    if (i < 0) return Recompute();
    const auto at = static_cast<std::size_t>(i);
    inventory->isFull[at] = true;
    item->isEquiped = false;
    Rest(item->GetNode(), *inventory->inventorySlots[at]);
    equipment->isUse[static_cast<std::size_t>(k - 1)] = false;
    Place(removeItem, ItemPrefabScript::kOffScreen);
    ApplyBonuses(*item, -1);
    if (item->isItemWeapon) WeaponReset();
    Play(equipAudio);
    Recompute();
}

void UseItem::SellItem() {
    // Unbought stock is not the hero's to sell.
    if (!SelectedIsOwned()) return;
    ItemPrefabScript& item = *useThisItem;
    destroyItem->ClearDetailView();
    if (item.isEquiped) {
        Place(sellItem, ItemPrefabScript::kOffScreen);
        ApplyBonuses(item, -1);
        if (item.isItemWeapon) WeaponReset();
    }
    // Integer division drops the odd coin: an item costing 15 pays 7. The same amount goes to both
    // gold figures.
    const int32_t paid = item.itemCostInt / 2;
    statsControler->goldsStats += paid;
    statsControler->goldCount += paid;
    Deselect();
    item.GetNode().Destroy();
    Play(sellAudio);
    Recompute();
}

void UseItem::BuyItem() {
    // Only stock not yet bought is for sale: an owned or worn item is never paid for again.
    ItemPrefabScript* item = useThisItem;
    StatsControler& s = *statsControler;
    const int32_t i = inventory->FirstFreeSlot();
    // Exactly the price is enough gold. If any condition fails, nothing is paid or moved, though
    // the recompute below still runs.
    if (item && item->isItemNotOwned && s.goldsStats >= item->itemCostInt && i >= 0) {
        const auto at = static_cast<std::size_t>(i);
        inventory->isFull[at] = true;
        // Clearing this makes SelectedIsOwned true. The item stays selected, so it can be used or
        // sold straight away, which is why the sell button and sale price replace the buy ones.
        item->isItemNotOwned = false;
        Rest(item->GetNode(), *inventory->inventorySlots[at]);
        s.goldsStats -= item->itemCostInt;
        Place(buyItem, ItemPrefabScript::kOffScreen);
        Place(sellItem, ItemPrefabScript::kSellSpot);
        SetText(itemBuySellText, sellKindText);
        SetText(itemCostText, item->SalePrice());
        Play(buyAudio);
    }
    Recompute();
}
