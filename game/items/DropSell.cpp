/*
 * Hands an owned item dropped here to the sale and ignores unbought stock.
 */
#include "game/items/DropSell.h"

#include "engine/scene/Node.h"
#include "game/items/ItemDragHandler.h"
#include "game/items/ItemPrefabScript.h"
#include "game/items/UseItem.h"

void DropSell::OnDrop(ember::Node& dragged) {
    ItemPrefabScript* item = nullptr;
    ItemDragHandler* drag = nullptr;
    if (!DropAreas::Carried(dragged, item, drag) || item->isItemNotOwned) return;
    areas.TakeHits(false);
    useItem->SellItem();
    // Both pointers were fetched before the sale; the drag is settled only if the sale destroyed
    // the item.
    DropAreas::SettleIfGone(*item, *drag);
}
