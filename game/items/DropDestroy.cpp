/*
 * Throws away an owned item dropped here, then settles its drag.
 */
#include "game/items/DropDestroy.h"

#include "engine/scene/Node.h"
#include "game/items/DestroyItem.h"
#include "game/items/ItemDragHandler.h"
#include "game/items/ItemPrefabScript.h"

void DropDestroy::OnDrop(ember::Node& dragged) {
    ItemPrefabScript* item = nullptr;
    ItemDragHandler* drag = nullptr;
    if (!DropAreas::Carried(dragged, item, drag) || item->isItemNotOwned) return;
    // ClickDestroy works on destroyThisItem, not on the dragged node, so the dragged item must be
    // the selected one.
    destroyItem->ClickDestroy();
    areas.TakeHits(false);
    DropAreas::SettleIfGone(*item, *drag);
}
