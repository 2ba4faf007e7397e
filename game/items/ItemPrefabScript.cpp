/*
 * Opens one item in the detail view that all items share and makes it the selection of the use and
 * destroy actions. ClickItem drives this: it looks up the view if needed, arms and places the
 * buttons, writes the texts, then registers the item with DestroyItem and UseItem, and OnDestroy
 * withdraws that registration. The functions that build the damage, description and colour values
 * stand apart from the view, so the merchant's panel can build its own lines from them.
 */
#include "game/items/ItemPrefabScript.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/items/DestroyItem.h"
#include "game/items/Inventory.h"
#include "game/items/UseItem.h"
#include "game/run/GameControl.h"
#include "game/run/StatsControler.h"
#include "game/run/WiredObjects.h"

namespace {

// Stats label 2 by weapon type; items that are not weapons use kPlainStatsColour.
constexpr std::array<ember::Color, 3> kWeaponColours{ember::Color::Rgb(244, 180, 27),
                                                     ember::Color::Rgb(40, 204, 223),
                                                     ember::Color::Rgb(182, 213, 60)};
constexpr ember::Color kPlainStatsColour = ember::Color::Rgb(48, 44, 46);

// Gives null when the node is absent and when it lacks the component, so users of the result check
// one pointer for both cases.
template <class T>
T* Lookup(const ember::Scene& scene, const char* name) {
    const ember::Node* node = scene.Find(name);
    return node ? node->Get<T>() : nullptr;
}

void Place(ember::Node* node, ember::Vec2 spot) {
    if (node) node->position = spot;
}

void MakePressable(ember::Node* node) {
    if (auto* button = node ? node->Get<ember::Button>() : nullptr) button->interactable = true;
}

// An empty name and the word None both mean that the item has no spell.
bool HasSpell(const std::string& name) {
    return !name.empty() && name != "None";
}

}  // namespace

// Children are tried in order, and one that is destroyed is skipped with everything below it, so a
// replacement placed beside it is found in the same frame.
ItemPrefabScript* ItemPrefabScript::InHolder(const ember::Node& holder) {
    for (const auto& child : holder.Children())
        if (!child->IsDestroyed())
            if (auto* record = child->GetInChildren<ItemPrefabScript>()) return record;
    return nullptr;
}

std::string ItemPrefabScript::DamageLine(int32_t attribute, const std::string& label) const {
    // The sums are made in 64 bits, so a large attribute cannot overflow them. The label brings
    // the opening bracket and this line closes it: attack 2 to 4 with attribute 5 gives "Dmg: 2-4
    // (Atk: 7-9)".
    const int64_t a = attribute;
    return "Dmg: " + std::to_string(lowAtt) + "-" + std::to_string(highAtt) + label +
           std::to_string(a + lowAtt) + "-" + std::to_string(a + highAtt) + ")";
}

std::string ItemPrefabScript::DescriptionLine(const std::string& separator) const {
    // The separator closes the bracket opened here, so a spell "Fire" costing 3 starts as "Fire (3
    // Energy):" with the description on the next line. Without a spell the result is empty even if
    // the item has a description.
    if (!HasSpell(weaponSpecilAbilityName)) return "";
    return weaponSpecilAbilityName + " (" + std::to_string(weaponSpellCost) + separator +
           itemDescription;
}

ember::Color ItemPrefabScript::StatsColour(bool weapon, int32_t type) {
    // The type check also guards the array index below, since the table has entries for 0, 1 and 2
    // only.
    if (!weapon || !KnownWeaponType(type)) return kPlainStatsColour;
    return kWeaponColours[static_cast<std::size_t>(type)];
}

// Types other than 0 and 1 fall through to agiStats, so callers check KnownWeaponType first.
int32_t ItemPrefabScript::WeaponAttribute(const StatsControler& s, int32_t type) {
    return type == 0 ? s.strStats : type == 1 ? s.intStats : s.agiStats;
}

std::string ItemPrefabScript::SalePrice() const {
    // Integer division rounds an odd price down: a cost of 25 shows as "12g".
    return std::to_string(itemCostInt / 2) + "g";
}

// A name that is not found leaves its pointer null, and the code that uses these pointers checks
// for that.
void ItemPrefabScript::FindDetailView(const ember::Scene& found) {
    const ember::Scene* scene = &found;
    const ember::Node* manager = scene->Find("GameManager");
    gameControl = manager ? manager->Get<GameControl>() : nullptr;
    detailView.costText = Lookup<ember::Label>(*scene, "CostText");
    detailView.itemNameText = Lookup<ember::Label>(*scene, "ItemName");
    detailView.itemStatsText = Lookup<ember::Label>(*scene, "ItemStatsText");
    detailView.itemStatsText2 = Lookup<ember::Label>(*scene, "ItemStatsText2");
    detailView.goldCostText = Lookup<ember::Label>(*scene, "GoldCostText");
    detailView.itemSpellDescriptionText = Lookup<ember::Label>(*scene, "ItemSpellDescriptionText");
    detailView.itemImage = Lookup<ember::Image>(*scene, "ItemImage");
    detailView.destroyItem = Lookup<DestroyItem>(*scene, "DestroyItem");
    detailView.useItem = Lookup<UseItem>(*scene, "UseItem");
    detailView.inventory = Lookup<Inventory>(*scene, "InventoryManager");
    removeItem = scene->Find("RemoveItem");
    sellItem = scene->Find("SellItem");
    buyItem = scene->Find("BuyItem");
    buyItemCant = scene->Find("BuyItemCant");
    sellItemCant = scene->Find("SellItemCant");
    const ember::Node* click = scene->Find("ClickAudio");
    clickAudio = click ? click->Get<ember::AudioSource>() : nullptr;
}

void ItemPrefabScript::PlaceButtons() {
    const bool inShop = gameControl && gameControl->isPlayerInShop;
    if (!inShop) {
        Place(sellItem, kOffScreen);
        Place(buyItem, kOffScreen);
        Place(buyItemCant, kOffScreen);
        return;
    }
    if (!isItemNotOwned) {
        Place(sellItem, kSellSpot);
        Place(sellItemCant, kSellSpot);
        Place(buyItem, kOffScreen);
        Place(buyItemCant, kOffScreen);
        return;
    }
    Place(sellItemCant, kSellSpot);
    Place(sellItem, kOffScreen);
    // gameControl cannot be null here, because inShop was true only with it set.
    const StatsControler* stats = gameControl->statsControler;
    // Missing stats count as too little gold. At a price of 50, having 50 gold puts buyItem at the
    // spot, while 49 puts buyItemCant there.
    const bool canPay = stats && stats->goldsStats >= itemCostInt;
    Place(canPay ? buyItem : buyItemCant, kBuySpot);
    Place(canPay ? buyItemCant : buyItem, kOffScreen);
}

void ItemPrefabScript::WriteTexts() {
    DetailView& v = detailView;
    SetText(v.itemNameText, itemName);
    SetText(v.itemStatsText, itemStats1);
    SetText(v.itemStatsText2, itemStats2);
    // For a known weapon type the damage line replaces the itemStats1 text written just above;
    // without stats the attribute counts as 0.
    if (isItemWeapon && KnownWeaponType(typeOfWeapon)) {
        const StatsControler* s = gameControl ? gameControl->statsControler : nullptr;
        if (v.itemStatsText2) v.itemStatsText2->textColor = StatsColour(true, typeOfWeapon);
        SetText(v.itemStatsText, DamageLine(s ? WeaponAttribute(*s, typeOfWeapon) : 0));
    } else if (!isItemWeapon && v.itemStatsText2) {
        v.itemStatsText2->textColor = kPlainStatsColour;
    }
    SetText(v.goldCostText, itemCost);
    SetText(v.itemSpellDescriptionText, DescriptionLine());
    if (v.itemImage) v.itemImage->picture = itemImage;
}

void ItemPrefabScript::ClickItem() {
    // useItem stands for the whole view: if it is set, the lookup is taken as done, as on copies
    // of a prepared template.
    if (!detailView.useItem && GetScene()) FindDetailView(*GetScene());
    // A drag turns these buttons off while it lasts, so each selection turns them on again.
    for (ember::Node* button : {sellItem, buyItem, removeItem}) MakePressable(button);
    if (const UseItem* use = detailView.useItem) {
        MakePressable(use->useItemButton);
        MakePressable(use->destroyItemButton);
    }
    PlaceButtons();
    WriteTexts();
    if (detailView.destroyItem) detailView.destroyItem->destroyThisItem = this;
    if (detailView.useItem) {
        detailView.useItem->useThisItem = this;
        // The slot number is copied at this moment; it does not follow later changes to the item.
        detailView.useItem->equipmentSlot = equipmentSlot;
    }
    // PlaceButtons leaves this button alone. It shows for worn items only and uses the same spot
    // as the buy button.
    Place(removeItem, isEquiped ? kBuySpot : kOffScreen);
    if (isItemNotOwned) {
        SetText(detailView.costText, "Buy:");
        SetText(detailView.goldCostText, itemCost);
    } else {
        SetText(detailView.costText, "Sell:");
        // Replaces the full price that WriteTexts put in this label, so this must come after it.
        SetText(detailView.goldCostText, SalePrice());
    }
    if (clickAudio) clickAudio->Play();
}

void ItemPrefabScript::OnDestroy() {
    // A sold, used-up or destroyed item leaves nothing selected.
    if (UseItem* use = detailView.useItem; use && use->useThisItem == this)
        use->useThisItem = nullptr;
    // Comparing with this item keeps a selection that has since passed to another one.
    if (DestroyItem* destroy = detailView.destroyItem; destroy && destroy->destroyThisItem == this)
        destroy->destroyThisItem = nullptr;
}
