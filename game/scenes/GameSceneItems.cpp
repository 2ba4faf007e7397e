/*
 * Builds the inventory screen: the worn slots, the bag, the detail view with its buttons, and the
 * button that opens it all. Build makes the item templates first, since later steps look items up
 * among them, then the panel and its content, and last puts the first weapons into the weapon
 * slot. Inventory and Equipment keep their slot nodes in index order, and the hero record and the
 * run driver get pointers to both. Give works on the finished screen and adds one item to the bag
 * by its content id.
 */
#include "game/scenes/GameSceneItems.h"
#include "game/run/GameContext.h"

#include <array>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/items/DestroyItem.h"
#include "game/items/Equipment.h"
#include "game/items/EquipmentSlot.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryButton.h"
#include "game/items/InventorySlot.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemPrefabScript.h"
#include "game/items/ItemRarityHandler.h"
#include "game/items/RarityItemDescibe.h"
#include "game/items/ShopButton.h"
#include "game/items/UseItem.h"
#include "game/run/GameControl.h"
#include "game/run/StatsControler.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/scenes/ShopRestockButton.h"
#include "game/scenes/Ui.h"

using namespace ember;
namespace L = GameSceneLayout;

namespace {

constexpr float kSlot = 150;
constexpr float kSlotStep = 170;
// The inventory screen's card, below the HUD; the bag, the equipment and the detail view are
// placed in it (and in the shop's card) by the positions the shop moves them between.
constexpr Vec2 kCard{0, -150};
constexpr Vec2 kCardBack{0, 0};
constexpr Vec2 kCardSize{1060, 1560};
// Two rows of five: BuildSlots picks the row with i / 5, so more than ten slots would need another
// entry here. At 85 and -85, slots 150 high have 20 between them.
constexpr std::array<float, 2> kInventoryRows{85, -85};
// The detail view's own centre is where the item actions put their Sell and Buy spots from;
// its card reaches right past those spots, over the card's whole width.
constexpr Vec2 kDetailView{-150, -550};
constexpr Vec2 kDetailSize{700, 440};
// Measured from the detail view's centre, 152 ± 505 gives -353 to 657. With the view itself at
// -150 that is -503 to 507 on the inventory card, whose edges are at ±530.
constexpr Vec2 kDetailCard{152, 0}, kDetailCardSize{1010, 470};
// One caption per slot, in slot order. An entry left out would be a null pointer, and BuildSlots
// makes a string from each one.
constexpr std::array<const char*, Equipment::kSlotCount> kEquipmentCaptions{
    "Weapon", "Helmet", "Armour", "Boots", "Ring", "Shield"};

Node* Slot(Node* parent, const std::string& name, Vec2 pos) {
    Node* slot = Ui::Box(parent, name, pos, {kSlot, kSlot});
    auto& frame = slot->Add<Image>("ui.frame.standard");
    auto& rarity = slot->Add<ItemRarityHandler>();
    rarity.thisObject = &frame;
    return slot;
}

// Makes the slots and lists them in index order, so entry i of a list is the slot whose script has
// that `i`. The run driver gets the outer nodes, `move` and `bag`: moving one of them takes its
// slots along, and for the worn row the captions too.
void BuildSlots(Node* card, Inventory& inventory, Equipment& equipment, GameControl& control) {
    Node* move = Ui::Box(card, "moveEquipment", ShopButton::kEquipmentHome, {kCardSize.x, kSlot});
    Node* worn = Ui::Box(move, "euqipmentSlots", {0, 0}, {kCardSize.x, kSlot});
    for (std::size_t i = 0; i < Equipment::kSlotCount; ++i) {
        // 2.5 is the middle of the indices 0 to 5. The slots run from -412.5 to 412.5 in steps of
        // 165, with outer edges at ±487.5; another slot count needs another middle.
        const float x = (static_cast<float>(i) - 2.5f) * (kSlotStep - 5);
        Node* slot = Slot(worn, std::to_string(i), {x, 0});
        auto& s = slot->Add<EquipmentSlot>();
        s.equipment = &equipment;
        s.i = static_cast<int32_t>(i);
        equipment.euqipmentSlots.push_back(slot);
        Ui::Text(move, std::string(kEquipmentCaptions[i]) + "Caption", kEquipmentCaptions[i],
                 {x, -100}, {kSlotStep, 40}, 28, Ui::kDimInk);
    }
    Node* bag = Ui::Box(card, "moveInventory", ShopButton::kInventoryHome, {kCardSize.x, 340});
    Node* carried = Ui::Box(bag, "inventorySlots", {0, 0}, {0, 0});
    for (std::size_t i = 0; i < Inventory::kSlotCount; ++i) {
        // Slot 7, for example, has 7 % 5 = 2 and 7 / 5 = 1, so it stands at x = 0 in the second
        // row, y = -85.
        const float x = (static_cast<float>(i % 5) - 2.0f) * kSlotStep;
        Node* slot = Slot(carried, std::to_string(i), {x, kInventoryRows[i / 5]});
        auto& s = slot->Add<InventorySlot>();
        s.inventory = &inventory;
        s.i = static_cast<int32_t>(i);
        inventory.inventorySlots.push_back(slot);
    }
    control.moveEquipment = move;
    control.moveInventory = bag;
}

Label& Line(Node* view, const std::string& name, Vec2 pos, Vec2 size, float fontSize,
            Color colour = Ui::kInk) {
    return Ui::Text(view, name, "", pos, size, fontSize, colour, Align::Left);
}

// A button of the detail view, hidden off screen until an item places it.
Node* SpotButton(Node* view, const std::string& name, const std::string& caption,
                 const std::string& family, bool pressable) {
    // Made without a press handler: BuildDetailButtons adds one afterwards to the buttons that
    // act, and the "Cant" markers stay without.
    auto& b = Ui::PushButton(view, name, caption, ItemPrefabScript::kOffScreen, {240, 110}, family,
                             nullptr);
    b.interactable = pressable;
    return &b.GetNode();
}

// The name, stats and description labels go to `destroy` and the buy or sell word to `use`. The
// cost label goes to both, so a price written by either script lands in the same place.
void BuildDetailTexts(Node* view, DestroyItem& destroy, UseItem& use) {
    Node* frame = Ui::Box(view, "itemImageFrame", {-232, 60}, {180, 180});
    auto& frameImage = frame->Add<Image>("ui.frame.standard");
    auto& rarity = frame->Add<RarityItemDescibe>();
    rarity.useItem = &use;
    rarity.thisObject = &frameImage;
    auto& picture = Ui::Picture(frame, "ItemImage", "", {0, 0}, {150, 150});
    picture.preserveAspect = true;
    destroy.itemImageChange = &picture;
    destroy.itemNameText = &Line(view, "ItemName", {90, 170}, {480, 60}, 46, Ui::kDarkInk);
    destroy.itemNameText->bold = true;
    destroy.itemStastsText1 = &Line(view, "ItemStatsText", {90, 112}, {480, 50}, 36, Ui::kDarkInk);
    destroy.itemStastsText2 = &Line(view, "ItemStatsText2", {90, 64}, {480, 50}, 34, Ui::kDarkInk);
    destroy.itemStastsText2->bold = true;
    destroy.itemDescriptionText =
        &Line(view, "ItemSpellDescriptionText", {90, -40}, {480, 150}, 30, Ui::kSoftInk);
    destroy.itemDescriptionText->wrap = true;
    destroy.itemDescriptionText->valign = VAlign::Top;
    use.itemBuySellText = &Line(view, "CostText", {-272, -80}, {110, 50}, 34, Ui::kSoftInk);
    destroy.itemCostText =
        &Line(view, "GoldCostText", {-177, -80}, {140, 50}, 36, Color::Rgb(150, 100, 20));
    use.itemCostText = destroy.itemCostText;
}

void BuildDetailButtons(Node* view, UseItem& use, DestroyItem& destroy) {
    // The can't-sell marker sits under the Sell button: where both stand only Sell is seen.
    SpotButton(view, "SellItemCant", "Sell", "ui.button.grey", false);
    use.sellItem = SpotButton(view, "SellItem", "Sell", "ui.button.gold", true);
    SpotButton(view, "BuyItemCant", "Buy", "ui.button.grey", false);
    use.buyItem = SpotButton(view, "BuyItem", "Buy", "ui.button.green", true);
    use.removeItem = SpotButton(view, "RemoveItem", "Remove", "ui.button.blue", true);
    use.useItemButton = &Ui::PushButton(view, "useItemButton", "Use", {-200, -165}, {240, 100},
                                        "ui.button.green", [&use] { use.UseThisItem(); })
                             .GetNode();
    use.destroyItemButton =
        &Ui::PushButton(view, "destroyItemButton", "Destroy", {80, -165}, {240, 100},
                        "ui.button.red", [&destroy] { destroy.ClickDestroy(); })
             .GetNode();
    // The buttons are found by node name, so these names must match the ones given to SpotButton
    // above. `action` is a member function pointer copied into the handler, while `use` is
    // captured by reference and hangs in the same view as the buttons.
    for (auto [name, action] : std::array<std::pair<const char*, void (UseItem::*)()>, 3>{
             {{"SellItem", &UseItem::SellItem},
              {"BuyItem", &UseItem::BuyItem},
              {"RemoveItem", &UseItem::RemoveItem}}})
        view->Find(name)->Get<Button>()->onPress = [&use, action] { (use.*action)(); };
}

// Makes both item scripts, each on its own node, and points them at each other before the texts
// and buttons are attached. combatManager and combatTypeStats are copied from the hero record
// here, so they must be set on it beforehand.
void BuildDetailView(Node* card, StatsControler& stats, Inventory& inventory, Equipment& equipment,
                     GameControl& control) {
    Node* view = Ui::Box(card, "moveViewer", kDetailView, kDetailSize);
    Ui::Picture(view, "viewCard", "ui.panel.light", kDetailCard, kDetailCardSize);
    auto& destroy = Ui::Box(view, "DestroyItem", {0, 0}, {0, 0})->Add<DestroyItem>();
    auto& use = Ui::Box(view, "UseItem", {0, 0}, {0, 0})->Add<UseItem>();
    destroy.statsControler = use.statsControler = &stats;
    destroy.combatManager = use.combatManager = stats.combatManager;
    destroy.combatTypeStats = use.combatTypeStats = stats.combatTypeStats;
    destroy.useItem = &use;
    destroy.greyBackground = "";
    use.destroyItem = &destroy;
    use.inventory = &inventory;
    use.equipment = &equipment;
    Node* sounds = Ui::Box(view, "sounds", {0, 0}, {0, 0});
    use.buyAudio = Ui::Sound(sounds, "buyAudio", "buy");
    use.sellAudio = Ui::Sound(sounds, "sellAudio", "sell");
    use.consumeAudio = Ui::Sound(sounds, "consumeAudio", "consume");
    use.equipAudio = Ui::Sound(sounds, "equipAudio", "equip");
    destroy.discardAudio = Ui::Sound(sounds, "discardAudio", "discard");
    BuildDetailTexts(view, destroy, use);
    BuildDetailButtons(view, use, destroy);
    const ItemCatalogue::TradeTexts& words = stats.context->content->items.tradeTexts;
    use.castCostText = words.castCost;
    use.noSpellText = words.noSpell;
    use.sellKindText = words.sellKind;
    control.useItem = &use;
    control.moveViewer = view;
}

// The script sits on a holder under the root and not on the panel, so hiding the panel does not
// hide the script with it. The exit button arrives without a handler, because its handler needs
// the script made here.
void BuildButton(Node& root, Node* panel, Node* exit, GameControl* control) {
    Node* holder = Ui::Box(&root, "inventoryButtonHolder", {0, 0}, {0, 0});
    auto& ib = holder->Add<InventoryButton>();
    ib.gameControl = control;
    ib.inventoryPanel = panel;
    ib.exitInventoryButton = exit;
    ib.openAudio = Ui::Sound(holder, "openAudio", "click");
    ib.closeAudio = Ui::Sound(holder, "closeAudio", "click");
    auto& open = Ui::PushButton(&root, "inventoryButton", "", {430, L::kHudTop - 235}, {120, 110},
                                "ui.button.gold", [&ib] { ib.ClickOnInventoryButton(); });
    open.GetNode().anchor = Anchor::Top;
    Ui::Picture(&open.GetNode(), "icon", "item.bag-of-gold", {0, 4}, {80, 80});
    if (auto* b = exit->Get<Button>()) b->onPress = [&ib] { ib.ClickOnExitButton(); };
}

// The first weapons all start in the weapon slot; the hero record keeps one (its Awake). They
// are copied in without waking anything, since the record must not wake before the scene is
// wired.
void PlaceFirstWeapons(Scene& scene, const ItemCatalogue& c, StatsControler& stats,
                       Equipment& equipment) {
    // Slot numbers such as kWeaponSlot count from 1, the slot list from 0.
    Node* slot = equipment.euqipmentSlots[Equipment::kWeaponSlot - 1];
    // The order must match c.firstWeapons: weapon i is stored in field i. A weapon without a
    // template is passed over and its field keeps the value it had.
    std::array<Node**, 4> fields{&stats.woodenSword, &stats.woodenStaff, &stats.woodenBow,
                                 &stats.woodenMace};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Node* tmpl = ItemCatalogue::Template(scene, c.firstWeapons[i]);
        if (!tmpl) continue;
        // The slot takes a clone, so the worn mark below is set on this weapon and not on the
        // template from which others are made.
        Node* weapon = slot->Adopt(tmpl->Clone());
        if (auto* record = weapon->Get<ItemPrefabScript>()) record->isEquiped = true;
        *fields[i] = weapon;
    }
    equipment.isUse[Equipment::kWeaponSlot - 1] = true;
    // An empty id adds a null entry instead of being left out, so positions in this list stay
    // equal to those in the content.
    stats.startingItemArray.clear();
    for (const std::string& id : c.startingItemArray)
        stats.startingItemArray.push_back(id.empty() ? nullptr
                                                     : ItemCatalogue::Template(scene, id));
}

}  // namespace

void GameSceneItems::Build(Scene& scene, StatsControler& stats) {
    const ItemCatalogue& c = stats.context->content->items;
    // Has to come before the template loop and PlaceFirstWeapons below, which look the templates
    // up in the scene.
    c.MakeTemplates(scene);
    Node& root = scene.Root();
    GameControl& control = *stats.gameControl;
    Node* manager = Ui::Box(&root, "InventoryManager", {0, 0}, {0, 0});
    auto& inventory = manager->Add<Inventory>();
    inventory.context = stats.context;
    auto& equipment = manager->Add<Equipment>();
    c.ApplyTo(scene, inventory);
    stats.inventory = &inventory;
    stats.equipment = &equipment;
    control.inventory = &inventory;
    control.equipment = &equipment;

    Node* panel = Ui::Box(&root, "inventoryPanel", {0, 0}, {1080, 1920});
    panel->anchor = Anchor::Fill;
    panel->Add<Image>("ui.overlay").raycastTarget = true;
    Node* card = Ui::Box(panel, "parentInventory", kCard, {0, 0});
    Ui::Box(card, "card", kCardBack, kCardSize)->Add<Image>("ui.panel");
    Ui::Text(card, "title", "Inventory", {0, 680}, {700, 80}, 60, Ui::kGold).bold = true;
    Ui::Text(card, "dragHint", c.tradeTexts.dragHint, {0, 180}, {960, 120}, 32, Ui::kDimInk).wrap =
        true;
    control.parentInventory = card;
    BuildSlots(card, inventory, equipment, control);
    BuildDetailView(card, stats, inventory, equipment, control);
    // The centre works out at 0 + 530 - 70 = 460 across and -150 + 0 + 780 - 70 = 560 up, so the
    // button, 100 wide, stays 20 inside the card's top right corner. It hangs on the root and not
    // on the panel, which is why it is hidden separately below.
    auto& exit = Ui::PushButton(
        &root, "exitInventoryButton", "",
        {kCard.x + kCardSize.x / 2 - 70, kCard.y + kCardBack.y + kCardSize.y / 2 - 70}, {100, 100},
        "ui.round.close", nullptr);
    exit.shortcut = "back";  // before the menu button: Escape closes the bag first
    exit.shortcutRank = 1;
    BuildButton(root, panel, &exit.GetNode(), &control);
    panel->SetActive(false);
    exit.GetNode().SetActive(false);
    // Every item made from now on knows the detail view without looking for it.
    for (const ItemCatalogue::Record& r : c.items)
        if (const Node* tmpl = ItemCatalogue::Template(scene, r.values.contentId))
            tmpl->Get<ItemPrefabScript>()->FindDetailView(scene);
    // Comes after the loop above, so the weapons are cloned from templates that already had
    // FindDetailView called, and after BuildSlots, which makes the weapon slot.
    PlaceFirstWeapons(scene, c, stats, equipment);
    BuildTrade(scene, stats);
    ShopRestockButton::Build(scene, stats);
    BuildDropAreas(scene);
}

// Checks the screen, the item and the free slot in that order; the first failure writes `why` and
// the comma operator then returns false. On success `why` keeps its old text. A missing pick-up
// sound is no failure: the item is still given, silently.
bool GameSceneItems::Give(Scene& scene, const std::string& id, std::string& why) {
    const Node* manager = scene.Find("InventoryManager");
    Inventory* inventory = manager ? manager->Get<Inventory>() : nullptr;
    if (!inventory) return why = "the run screen is not loaded", false;
    const Node* tmpl = ItemCatalogue::Template(scene, id);
    if (!tmpl) return why = "no item with the content id \"" + id + "\"", false;
    if (!inventory->AddItem(*tmpl)) return why = "every inventory slot is taken", false;
    const Node* sound = scene.Find("PickUpBuyAudio");
    if (auto* pickUp = sound ? sound->Get<AudioSource>() : nullptr) pickUp->Play();
    return true;
}
