/*
 * Refreshes the holder's frame picture at Awake and on each Update, so no caller has to report
 * that an item came, left or changed.
 */
#include "game/items/ItemRarityHandler.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/items/ItemPrefabScript.h"
#include "game/items/RarityFrame.h"

void ItemRarityHandler::RaritySet() {
    if (!thisObject) return;
    const auto* item = ItemPrefabScript::InHolder(GetNode());
    if (!item) {
        thisObject->picture = standard;
        return;
    }
    if (const std::string* frame = RarityFrame::For(item->itemRarity, common, rare, legendary))
        thisObject->picture = *frame;
}
