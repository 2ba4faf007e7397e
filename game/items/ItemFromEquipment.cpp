#include "game/items/ItemFromEquipment.h"

#include "engine/scene/Node.h"
#include "game/items/Equipment.h"
#include "game/items/ItemDragHandler.h"
#include "game/items/ItemPrefabScript.h"
#include "game/items/ItemUi.h"
#include "game/items/UseItem.h"

void ItemFromEquipment::OnDrop(ember::Node& dragged) {
    ItemPrefabScript* item = nullptr;
    ItemDragHandler* drag = nullptr;
    if (!DropAreas::Carried(dragged, item, drag) || item->isItemNotOwned || !item->isEquiped ||
        item->equipmentSlot < 1 || !drag->parentHolder)
        return;
    drag->parentHolderBool = false;
    ItemUi::Rest(dragged, *drag->parentHolder);
    useItem->RemoveItem();
    // With the bag full the item stays worn: its slot is marked used again here, since the
    // slot upkeep cleared the mark while the item was away.
    if (item->isEquiped)
        useItem->equipment->isUse[static_cast<std::size_t>(item->equipmentSlot - 1)] = true;
}
