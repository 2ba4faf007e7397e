// The run screen's trade: the merchant's panel (which the grocer shares), the shop with its five
// stock slots and its visit pictures, and the drop areas that give dragged items their meaning.
#include <array>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/items/DestroyItem.h"
#include "game/items/DropBuy.h"
#include "game/items/DropDestroy.h"
#include "game/items/DropSell.h"
#include "game/items/Inventory.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemDrop.h"
#include "game/items/ItemFromEquipment.h"
#include "game/items/ItemRarityHandler.h"
#include "game/items/MerchantGenerateItem.h"
#include "game/items/ShopButton.h"
#include "game/items/ShopGenerateItems.h"
#include "game/items/UseItem.h"
#include "game/run/GameContext.h"
#include "game/run/GameControl.h"
#include "game/run/StatsControler.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameSceneItems.h"
#include "game/scenes/Ui.h"

using namespace ember;

namespace {

// The shop's card has the inventory card's place and size; the bag, the equipment and the
// detail view move into it at the positions the run driver gives them.
constexpr Vec2 kCard{0, -150};
// Measured from the parentShop node, which already stands at kCard, so zero centres the picture
// there. Repeating the -150 here would lower the card twice.
constexpr Vec2 kCardBack{0, 0};
constexpr Vec2 kCardSize{1060, 1560};
// Measured from the card's centre: on the canvas the row's centre is at -150 + 480 = 330.
constexpr float kStockRow = 480;
constexpr float kSlot = 150;
constexpr float kSlotStep = 190;
constexpr std::size_t kShopImages = 6;
constexpr Vec2 kMerchantCard{0, 40};
constexpr Vec2 kMerchantSize{900, 1120};
const Color kNotice = Color::Rgb(190, 40, 30);

// A cover over the whole window that keeps presses from the screen beneath.
Node* Cover(Node& root, const std::string& name) {
    Node* cover = Ui::Box(&root, name, {0, 0}, {1080, 1920});
    // Filling the window, not just the 1080 x 1920 canvas, leaves no open strip in a taller window
    // where a press could reach the screen beneath.
    cover->anchor = Anchor::Fill;
    cover->Add<Image>("ui.overlay").raycastTarget = true;
    return cover;
}

// An area a dragged item can land on; it shows itself only during a drag.
Node* DropArea(Node* parent, const std::string& name, Vec2 pos, Vec2 size, Color tint,
               const std::string& icon) {
    Node* area = Ui::Box(parent, name, pos, size);
    // The area lies over items that must still be pressed and dragged, so its group lets hits pass
    // through.
    area->Add<HitGroup>().blocksHits = false;
    Node* hint = &Ui::Fill(area, "hint", tint, {0, 0}, size).GetNode();
    if (!icon.empty()) Ui::Picture(hint, "icon", icon, {size.x / 2 - 60, 0}, {90, 90});
    // Only the hint child is switched off; the area node stays active and keeps its components.
    hint->SetActive(false);
    return area;
}

// Spreads five slots evenly about the row's centre: index 0 lands at (0 - 2) * 190 = -380, index 2
// at 0 and index 4 at 380, with 40 units between neighbours. The 2.0 is the middle index of five,
// so a change of kStockedSlots must change it too, or the row goes off centre.
Node* StockSlot(Node* parent, std::size_t i) {
    const float x = (static_cast<float>(i) - 2.0f) * kSlotStep;
    Node* slot = Ui::Box(parent, std::to_string(i), {x, 0}, {kSlot, kSlot});
    auto& frame = slot->Add<Image>("ui.frame.standard");
    slot->Add<ItemRarityHandler>().thisObject = &frame;
    return slot;
}

// Needs control.useItem and control.moveViewer to be set already, as both are followed without a
// check. ShopButton and ShopGenerateItems sit on nodes of their own under the root, so hiding the
// panel does not switch them off with it.
void BuildShopPanel(Scene& scene, const ItemCatalogue::TradeTexts& words, GameControl& control) {
    Node& root = scene.Root();
    Node* panel = Cover(root, "shopPanel");
    Node* card = Ui::Box(panel, "parentShop", kCard, {0, 0});
    Ui::Box(card, "card", kCardBack, kCardSize)->Add<Image>("ui.panel");
    Ui::Text(card, "title", words.shopTitle, {-300, 690}, {400, 80}, 60, Ui::kGold).bold = true;
    auto& shopButton = Ui::Box(&root, "ShopButton", {0, 0}, {0, 0})->Add<ShopButton>();
    Node* visits = Ui::Box(card, "shopImages", {150, 690}, {0, 0});
    // The pictures run from (0 - 2.5) * 76 = -190 to 190 about the visits node. With that node at
    // x 150 they span -75 to 375 on the card, between the title's box, which ends at -100, and the
    // exit button, which starts at 410.
    for (std::size_t i = 0; i < kShopImages; ++i)
        shopButton.shopImages.push_back(&Ui::Picture(visits, std::to_string(i), "ui.shop.visit",
                                                     {(static_cast<float>(i) - 2.5f) * 76, 0},
                                                     {70, 70})
                                             .GetNode());
    auto& stock = Ui::Box(&root, "ShopGenerateItems", {0, 0}, {0, 0})->Add<ShopGenerateItems>();
    stock.gameControl = &control;
    Node* row = Ui::Box(card, "shopBuyItems", {0, kStockRow}, {0, 0});
    for (std::size_t i = 0; i < ShopGenerateItems::kStockedSlots; ++i)
        stock.shopBuyItems.push_back(StockSlot(row, i));
    // Added after the stock row, so it lies over it, covering y 345 to 595 where the slots take
    // 405 to 555. It has no drop behaviour yet: BuildDropAreas finds it by this name and adds
    // DropSell.
    DropArea(card, "SellDropCanvas", {0, kStockRow - 10}, {kCardSize.x - 40, 250},
             Color::Rgb(255, 200, 80, 60), "ui.drop.sell");

    UseItem& use = *control.useItem;
    // Read from UseItem once, here, so it must have been set there before the shop is built.
    shopButton.destroyItem = use.destroyItem;
    shopButton.useItem = &use;
    shopButton.shopPanel = panel;
    shopButton.gameControl = &control;
    const Node* view = control.moveViewer;
    // These four belong to the shared detail view and are looked up by name, so the names must
    // match the ones that view was built with.
    shopButton.sellItem = view->Find("SellItem");
    shopButton.buyItem = view->Find("BuyItem");
    shopButton.sellItemCant = view->Find("SellItemCant");
    shopButton.buyItemCant = view->Find("BuyItemCant");
    shopButton.closeAudio = Ui::Sound(panel, "closeAudio", "close");
    shopButton.shopAudio = Ui::Sound(panel, "shopAudio", "shopOpen");
    // A child of the root, not of the card, so its place is worked out in canvas units: x 0 + 530
    // - 70 = 460, y -150 + 780 - 70 = 560, the card's top right corner. The handler holds
    // shopButton by reference, so that component must live as long as the button.
    auto& exit =
        Ui::PushButton(&root, "exitShopButton", "",
                       {kCard.x + kCardSize.x / 2 - 70, kCard.y + kCardSize.y / 2 - 70}, {100, 100},
                       "ui.round.close", [&shopButton] { shopButton.ClickOnExitButton(); });
    exit.shortcut = "back";  // before the menu button: Escape leaves the shop first
    exit.shortcutRank = 1;
    shopButton.exitShopButton = &exit.GetNode();
    control.shopButton = &shopButton;
    control.shopGenerateItems = &stock;
    // This is the node without a size at the card's centre, so whatever is moved under it is
    // placed relative to that centre.
    control.parentShop = card;
    // The exit button is not inside the panel and needs its own switch; opening or closing the
    // shop has to change both.
    panel->SetActive(false);
    exit.GetNode().SetActive(false);
}

// Stores the address of each label and of the tile node in m. All of them stand inside the card,
// under the same panel that carries m, so they share its lifetime.
void BuildMerchantTexts(Node* card, MerchantGenerateItem& m) {
    m.merchantName = &Ui::Text(card, "merchantName", "", {0, 480}, {700, 90}, 64, Ui::kDarkInk);
    m.merchantName->bold = true;
    Node* frame = Ui::Box(card, "merchantFrame", {0, 250}, {240, 240});
    auto& frameImage = frame->Add<Image>("ui.frame.standard");
    // The offer is looked at, not handled: no press or drag reaches it.
    m.merchantTileItem = Ui::Box(frame, "merchantTileItem", {0, 0}, {200, 200});
    auto& still = m.merchantTileItem->Add<HitGroup>();
    still.blocksHits = false;
    still.interactable = false;
    frame->Add<ItemRarityHandler>().thisObject = &frameImage;
    m.itemName = &Ui::Text(card, "itemName", "", {0, 70}, {800, 70}, 50, Ui::kDarkInk);
    m.itemName->bold = true;
    m.itemDesc1 = &Ui::Text(card, "itemDesc1", "", {0, 0}, {800, 56}, 38, Ui::kDarkInk);
    m.itemDesc2 = &Ui::Text(card, "itemDesc2", "", {0, -55}, {800, 56}, 36, Ui::kDarkInk);
    m.itemDesc3 = &Ui::Text(card, "itemDesc3", "", {0, -170}, {760, 170}, 32, Ui::kSoftInk);
    // Wrapped text starts at the top of a box running from -85 to -255, so its first line stays
    // just under itemDesc2, which ends at -83, however long the text is.
    m.itemDesc3->wrap = true;
    m.itemDesc3->valign = VAlign::Top;
    Ui::Picture(card, "costIcon", "stat.gold", {-90, -300}, {64, 64});
    m.itemCost = &Ui::Text(card, "itemCost", "", {50, -300}, {200, 64}, 44, Ui::kDarkInk);
    m.itemCost->bold = true;
    // Left alignment starts the number at x -50, right beside the icon's edge at -58, whether the
    // price has one digit or several.
    m.itemCost->align = Align::Left;
}

void BuildMerchantPanel(Scene& scene, const ItemCatalogue& c, GameControl& control) {
    Node& root = scene.Root();
    Node* panel = Cover(root, "merchantPanel");
    auto& m = panel->Add<MerchantGenerateItem>();
    m.gameControl = &control;
    m.merchantPanel = panel;
    Node* card = Ui::Box(panel, "card", kMerchantCard, kMerchantSize);
    card->Add<Image>("ui.panel.light");
    BuildMerchantTexts(card, m);
    const ItemCatalogue::TradeTexts& words = c.tradeTexts;
    // Both titles are handed over because the two sellers share this one panel.
    m.merchantTitle = words.merchantTitle;
    m.grocerTitle = words.grocerTitle;
    // Fits between the price, which ends at -332, and the buttons, which begin at -410, so it can
    // appear without moving anything.
    m.inventoryisFullText =
        &Ui::Text(card, "merchantBagFullText", words.bagFull, {0, -380}, {800, 56}, 38, kNotice)
             .GetNode();
    m.inventoryisFullText->SetActive(false);
    auto& buy = Ui::PushButton(card, "buyButtonActive", words.buy, {-200, -470}, {300, 120},
                               "ui.button.green", [&m] { m.BuyButton(); });
    // Enter buys and Escape walks away, before the keys reach the run screen's own buttons.
    buy.shortcut = "action";
    buy.shortcutRank = 1;
    m.buyButtonActive = &buy.GetNode();
    // Has the same place, size and caption as buyButtonActive, so swapping one for the other looks
    // like a single button changing state. It has no handler and takes no presses.
    auto& inert = Ui::PushButton(card, "buyButtonInactive", words.buy, {-200, -470}, {300, 120},
                                 "ui.button.green", nullptr);
    inert.interactable = false;
    m.buyButtonInactive = &inert.GetNode();
    auto& reject = Ui::PushButton(card, "rejectButton", words.reject, {200, -470}, {300, 120},
                                  "ui.button.red", [&m] { m.RejectButton(); });
    reject.shortcut = "back";
    reject.shortcutRank = 1;
    // The ids are turned into template nodes once, in catalogue order, so the templates must be in
    // the scene by now.
    for (const std::string& id : c.catalogues.foodHolder)
        m.foodHolder.push_back(ItemCatalogue::Template(scene, id));
    m.closeAudio = Ui::Sound(panel, "closeAudio", "close");
    m.appearPickUpAudio = Ui::Sound(panel, "appearPickUpAudio", "itemAppear");
    m.buyAudio = Ui::Sound(panel, "buyAudio", "buy");
    control.merchantGenerateItem = &m;
    panel->SetActive(false);
}

}  // namespace

// Call it after Build and before BuildDropAreas, which looks for the sell area made here. The
// stats record must already have its gameControl and its context with loaded content.
void GameSceneItems::BuildTrade(Scene& scene, StatsControler& stats) {
    GameControl& control = *stats.gameControl;
    const ItemCatalogue& items = stats.context->content->items;
    BuildShopPanel(scene, items.tradeTexts, control);
    BuildMerchantPanel(scene, items, control);
}

// Works in two passes: first the areas get their drop components, then DropAreas::Find gathers the
// areas and each handler that needs the set receives it.
void GameSceneItems::BuildDropAreas(Scene& scene) {
    GameControl& control = *scene.Find("GameManager")->Get<GameControl>();
    UseItem& use = *control.useItem;
    const Color glow = Color::Rgb(120, 220, 120, 50);
    // The areas are children of the nodes that move between the hero screen and the shop, so they
    // travel along and keep their place on them.
    Node* worn = DropArea(control.moveEquipment, "EuquipmentDrop", {0, -20}, {1040, 250}, glow, "");
    worn->Add<ItemDrop>().useItem = &use;
    Node* bag = DropArea(control.moveInventory, "InventoryDrop", {0, 0}, {1040, 350}, glow, "");
    bag->Add<ItemFromEquipment>().useItem = &use;
    // One area answers two kinds of drop: an item taken off the equipment and an item bought from
    // the shop.
    bag->Add<DropBuy>().useItem = &use;
    Node* bin = DropArea(control.moveViewer, "DestroyDrop", {80, -165}, {300, 130},
                         Color::Rgb(240, 90, 80, 70), "ui.drop.destroy");
    bin->Add<DropDestroy>().destroyItem = use.destroyItem;
    // The shop panel is already hidden at this point, so this lookup has to reach nodes under an
    // inactive parent.
    Node* sell = scene.Find("SellDropCanvas");
    sell->Add<DropSell>().useItem = &use;
    // Must come after all four areas exist; gathering them earlier would miss those not yet built.
    const DropAreas areas = DropAreas::Find(scene);
    worn->Get<ItemDrop>()->areas = areas;
    bag->Get<DropBuy>()->areas = areas;
    bin->Get<DropDestroy>()->areas = areas;
    sell->Get<DropSell>()->areas = areas;
    // Dragged items ride on this, over every panel.
    Ui::Box(&scene.Root(), "GameCanvas", {0, 0}, {0, 0});
}
