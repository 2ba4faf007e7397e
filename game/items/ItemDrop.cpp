#include "game/items/ItemDrop.h"

#include "engine/scene/Node.h"
#include "game/items/ItemDragHandler.h"
#include "game/items/ItemPrefabScript.h"
#include "game/items/UseItem.h"

void ItemDrop::OnDrop(ember::Node& dragged) {
    ItemPrefabScript* item = nullptr;
    ItemDragHandler* drag = nullptr;
    if (!DropAreas::Carried(dragged, item, drag) || item->isItemNotOwned || item->isEquiped) return;
    const ember::Node* lifted = dragged.Parent();
    useItem->UseThisItem();
    // What Use did not move (not usable, or no room for a swap) goes back where it was.
    drag->parentHolderBool = item->isItemNotUsable || dragged.Parent() == lifted;
    if (!dragged.IsDestroyed() && !drag->parentHolderBool) {
        dragged.position = {0, 0};
        dragged.scale = {1, 1};
    }
    areas.TakeHits(false);
    DropAreas::SettleIfGone(*item, *drag);
}
