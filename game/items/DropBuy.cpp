/*
 * Buys unowned stock dropped on the bag and ignores items the hero already owns.
 */
#include "game/items/DropBuy.h"

#include "engine/scene/Node.h"
#include "game/items/ItemDragHandler.h"
#include "game/items/ItemPrefabScript.h"
#include "game/items/UseItem.h"

void DropBuy::OnDrop(ember::Node& dragged) {
    ItemPrefabScript* item = nullptr;
    ItemDragHandler* drag = nullptr;
    if (!DropAreas::Carried(dragged, item, drag) || !item->isItemNotOwned) return;
    areas.TakeHits(false);
    useItem->BuyItem();
    // The ownership flag is read again after BuyItem: still set means nothing was bought, so the
    // drag keeps its way back.
    if (item->isItemNotOwned) return;  // goes back to its shop slot
    drag->parentHolderBool = false;
    dragged.position = {0, 0};
    dragged.scale = {1, 1};
}
