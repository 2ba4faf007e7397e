/*
 * Carries an item picture through one drag. The start selects the item, stops it blocking hits so
 * the drop areas beneath can be reached, remembers its holder and lifts it onto the canvas; each
 * move then sets it at the pointer. A drop target may clear parentHolderBool, and the end of the
 * drag sends the item back to parentHolder only if that flag still stands.
 */
#include "game/items/ItemDragHandler.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HitGroup.h"
#include "game/items/Equipment.h"
#include "game/items/EquipmentSlot.h"
#include "game/items/Inventory.h"
#include "game/items/InventorySlot.h"
#include "game/items/ItemPrefabScript.h"
#include "game/items/ItemUi.h"
#include "game/items/UseItem.h"

using namespace ItemUi;

void ItemDragHandler::SetButtonsPressable(bool pressable) const {
    if (const auto* item = GetNode().Get<ItemPrefabScript>())
        for (ember::Node* button : {item->sellItem, item->buyItem, item->removeItem})
            SetPressable(button, pressable);
    if (useItem) {
        SetPressable(useItem->useItemButton, pressable);
        SetPressable(useItem->destroyItemButton, pressable);
    }
}

void ItemDragHandler::OnBeginDrag(ember::Vec2) {
    ember::Node& node = GetNode();
    ember::Scene& scene = *GetScene();
    node.scale = {kLiftedScale, kLiftedScale};
    const ember::Node* manager = scene.Find("InventoryManager");
    inventory = manager ? manager->Get<Inventory>() : nullptr;
    equipment = manager ? manager->Get<Equipment>() : nullptr;
    const ember::Node* use = scene.Find("UseItem");
    useItem = use ? use->Get<UseItem>() : nullptr;
    areas = DropAreas::Find(scene);
    canvasGroup = node.Get<ember::HitGroup>();
    // Selecting the item also fills its button pointers if they were not yet looked up, which
    // SetButtonsPressable relies on during the drag.
    if (auto* item = node.Get<ItemPrefabScript>()) item->ClickItem();
    if (canvasGroup) canvasGroup->blocksHits = false;
    areas.TakeHits(true);
    // Must be read before SetParent below, after which the parent would be the canvas.
    parentHolder = node.Parent();
    // Lifted onto the top canvas, drawn over every panel until it lands.
    if (ember::Node* canvas = scene.Find("GameCanvas")) {
        canvas->SetAsLastSibling();
        node.SetParent(canvas, true);
    }
    parentHolderBool = true;
    dragging = true;
}

void ItemDragHandler::OnDrag(ember::Vec2 p) {
    GetNode().SetWorldPosition(p);
    SetButtonsPressable(false);
}

void ItemDragHandler::Settle() {
    // A drop area may have settled this drag already; the later call from OnEndDrag then changes
    // nothing.
    if (!dragging) return;
    dragging = false;
    areas.TakeHits(false);
    SetButtonsPressable(true);
    if (canvasGroup) canvasGroup->blocksHits = true;
}

void ItemDragHandler::OnEndDrag(ember::Vec2) {
    Settle();
    // Settling comes first, so the areas and buttons are restored even when the item stays where
    // it was dropped.
    if (GetNode().IsDestroyed() || !parentHolderBool || !parentHolder) return;
    ReturnHome();
}

void ItemDragHandler::ReturnHome() {
    parentHolderBool = false;
    Rest(GetNode(), *parentHolder);
    // The slot upkeep cleared the holder's flag while the item was away.
    if (const auto* slot = parentHolder->Get<InventorySlot>(); slot && slot->inventory)
        slot->inventory->isFull[static_cast<std::size_t>(slot->i)] = true;
    // A worn item's slot keeps its mark in isUse, as a bag slot does in isFull.
    if (const auto* slot = parentHolder->Get<EquipmentSlot>(); slot && slot->equipment)
        slot->equipment->isUse[static_cast<std::size_t>(slot->i)] = true;
}
