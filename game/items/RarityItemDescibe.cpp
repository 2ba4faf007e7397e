/*
 * Runs on each update and picks the picture again from the selected item's rarity; when
 * RarityFrame::For returns null, the picture last set stays.
 */
#include "game/items/RarityItemDescibe.h"

#include "engine/ui/Image.h"
#include "game/items/ItemPrefabScript.h"
#include "game/items/RarityFrame.h"
#include "game/items/UseItem.h"

void RarityItemDescibe::RaritySet() {
    if (!thisObject) return;
    const ItemPrefabScript* item = useItem ? useItem->useThisItem : nullptr;
    if (!item) {
        thisObject->picture = standard;
        return;
    }
    if (const std::string* frame = RarityFrame::For(item->itemRarity, common, rare, legendary))
        thisObject->picture = *frame;
}
