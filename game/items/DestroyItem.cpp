/*
 * Empties the detail view and throws away the selected item if it is owned, with the stats
 * refreshed last so that they no longer count it.
 */
#include "game/items/DestroyItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/items/ItemPrefabScript.h"
#include "game/items/ItemUi.h"
#include "game/items/UseItem.h"
#include "game/run/StatsControler.h"

using namespace ItemUi;

void DestroyItem::ClearDetailView() {
    for (ember::Label* label :
         {itemCostText, itemDescriptionText, itemNameText, itemStastsText1, itemStastsText2})
        SetText(label, "");
    if (itemImageChange) itemImageChange->picture = greyBackground;
}

void DestroyItem::ClickDestroy() {
    ItemPrefabScript* item = destroyThisItem;
    if (!item || item->isItemNotOwned) return;
    ClearDetailView();
    if (item->isEquiped) {
        // The -1 takes back what the worn item gave, so this runs while the item still stands,
        // before its node is destroyed.
        useItem->ApplyBonuses(*item, -1);
        if (item->isItemWeapon) useItem->WeaponReset();
    }
    useItem->Deselect();
    item->GetNode().Destroy();
    Play(discardAudio);
    statsControler->UpdateAllStats();
}
