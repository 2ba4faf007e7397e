/*
 * Finds the four drop areas by node name, switches them on or off together, and gives the drop
 * handlers two shared steps: Carried before they act and SettleIfGone after an action that may
 * destroy the item.
 */
#include "game/items/DropAreas.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HitGroup.h"
#include "game/items/ItemDragHandler.h"
#include "game/items/ItemPrefabScript.h"

namespace {

ember::HitGroup* Group(const ember::Scene& scene, const char* name) {
    const ember::Node* node = scene.Find(name);
    return node ? node->Get<ember::HitGroup>() : nullptr;
}

}  // namespace

DropAreas DropAreas::Find(const ember::Scene& scene) {
    // The order must follow the struct's fields: inventory, equipment, sell, destroy. A missing
    // area stays null and TakeHits skips it.
    return {Group(scene, "InventoryDrop"), Group(scene, "EuquipmentDrop"),
            Group(scene, "SellDropCanvas"), Group(scene, "DestroyDrop")};
}

void DropAreas::TakeHits(bool taking) const {
    for (ember::HitGroup* group : {inventory, equipment, sell, destroy}) {
        if (!group) continue;
        group->blocksHits = taking;
        // An area shows where it lies only while something can be dropped on it.
        if (ember::Node* hint = group->GetNode().Find("hint")) hint->SetActive(taking);
    }
}

// Both out parameters are written even when the answer is false, so either may then be null.
bool DropAreas::Carried(ember::Node& dragged, ItemPrefabScript*& item, ItemDragHandler*& drag) {
    item = dragged.Get<ItemPrefabScript>();
    drag = dragged.Get<ItemDragHandler>();
    return item && drag && !dragged.IsDestroyed();
}

void DropAreas::SettleIfGone(ItemPrefabScript& item, ItemDragHandler& drag) {
    if (item.GetNode().IsDestroyed()) drag.Settle();
}
