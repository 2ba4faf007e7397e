/*
 * Builds the shop's diamond chest: the block with its price button, and a full-window panel in
 * which the bought chest is opened. The nodes made here are handed as pointers to two behaviours,
 * BuyDiamondChest for the purchase and OpenDiamondChest for the opening. Build makes the block
 * first, then the panel, links the two behaviours to each other and the buying one to the shop
 * manager, and leaves the panel hidden.
 */
#include "game/scenes/ShopChest.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/meta/BuyDiamondChest.h"
#include "game/meta/DiamondShopManager.h"
#include "game/meta/OpenDiamondChest.h"
#include "game/profile/HeroSkins.h"
#include "game/run/GameContext.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/HeroPictures.h"
#include "game/scenes/Ui.h"

using namespace ember;

namespace {

constexpr const char* kGlows[3] = {"ui.glow.royal", "ui.glow.dragon", "ui.glow.savage"};

// The closed chest, the tap button over it, the prompt, the plate of the won skin, and the two
// buttons shown once it has opened.
OpenDiamondChest& BuildPanel(Node& root, const MetaContent::Chest& t, AudioSource* click,
                             GameContext& context) {
    Node* panel = Ui::Box(&root, "chestPanel", {0, 0}, {1080, 1920});
    panel->anchor = Anchor::Fill;
    panel->Add<Image>("ui.overlay").raycastTarget = true;
    Ui::Picture(panel, "chestCard", "ui.panel", {0, 40}, {980, 1560});
    auto& open = panel->Add<OpenDiamondChest>();
    open.context = &context;
    Ui::Text(panel, "chestTitle", t.name, {0, 680}, {900, 110}, 72, Ui::kGold).bold = true;
    open.chestImage = &Ui::Picture(panel, "chestImage", "ui.chest.closed", {0, 120}, {480, 480});
    // The tap area is larger than the chest picture: 820 high around 0, it reaches from -410 to
    // 410, so the prompt at -260 lies within it too.
    Node* tap = Ui::Box(panel, "tapButton", {0, 0}, {620, 820});
    tap->Add<Button>().onPress = [&open] { open.TapToOpen(); };
    Button* tapKey = tap->Get<Button>();
    tapKey->shortcut = "action";
    // Tap and equip both use the action control, with rank 1 here and rank 2 for equip.
    tapKey->shortcutRank = 1;
    open.tapButton = tap;
    open.tapText = &Ui::Text(panel, "tapText", t.tap, {0, -260}, {900, 80}, 52, Ui::kInk).GetNode();
    open.heroBackground = &Ui::Picture(panel, "heroBackground", "", {0, 250}, {300, 300});
    // The figure is a child of its glow, so moving or hiding the glow takes the figure along.
    open.heroImage =
        &Ui::Picture(&open.heroBackground->GetNode(), "heroImage", "", {0, 0}, {200, 200});
    open.heroImage->preserveAspect = true;
    // The two lists run in parallel: entry i of each belongs to chest skin i. SkinOf must give 1
    // to 3 here, since the glow is taken at s - 1: skin 1 gets kGlows[0], while 0 would wrap to a
    // huge index.
    for (int32_t i = 0; i < HeroSkins::kChestSkins; ++i) {
        const auto c = static_cast<std::size_t>(HeroSkins::ClassOf(i));
        const auto s = static_cast<std::size_t>(HeroSkins::SkinOf(i));
        open.skinHeroSprite.push_back(HeroPictures::Figure(c, s));
        open.skinBackgroundSprite.push_back(kGlows[s - 1]);
    }
    open.chestOpen = "ui.chest.open";
    open.chestClose = "ui.chest.closed";
    // Both handlers below use click unchecked, so the source must exist and outlive the panel's
    // buttons.
    auto& back = Ui::PushButton(panel, "chestBackButton", t.back, {-220, -560}, {380, 140},
                                "ui.button.grey", [panel, click] {
                                    click->Play();
                                    panel->SetActive(false);
                                });
    back.shortcut = "back";
    back.shortcutRank = 1;
    auto& equip = Ui::PushButton(panel, "chestEquipButton", t.equip, {220, -560}, {380, 140},
                                 "ui.button.green", [panel, click, &open] {
                                     open.EquipWonSkin();
                                     click->Play();
                                     panel->SetActive(false);
                                 });
    equip.shortcut = "action";
    equip.shortcutRank = 2;
    open.backButton = &back.GetNode();
    open.equipButton = &equip.GetNode();
    open.skinOpen = Ui::Sound(panel, "skinOpen", "chestOpen");
    open.openUI = Ui::Sound(panel, "openUI", "chestTap");
    return open;
}

}  // namespace

void ShopChest::Build(Node& root, DiamondShopManager& manager, AudioSource* buy, AudioSource* click,
                      GameContext& context) {
    const MetaContent::Chest& t = context.content->meta.chest;
    Node* block = Ui::Box(&root, "chest", {0, -640}, {1000, 250});
    block->Add<Image>("ui.panel.inset");
    Ui::Picture(block, "chestPicture", "ui.chest.closed", {-340, 0}, {230, 230});
    Ui::Text(block, "chestName", t.name, {90, 60}, {600, 70}, 50, Ui::kGold).bold = true;
    auto& chest = block->Add<BuyDiamondChest>();
    // The button's face is made of children: the diamond, the price, and a sold-out text that
    // starts hidden over the same place.
    Button& button = Ui::PushButton(block, "buyChestButton", "", {90, -40}, {360, 100},
                                    "ui.button.blue", [&chest] { chest.ClickBuyDiamondChest(); });
    Node* b = &button.GetNode();
    chest.buttonDiamond = &Ui::Picture(b, "buttonDiamond", "stat.diamond", {-90, 0}, {70, 70});
    auto& price =
        Ui::Text(b, "buttonText", std::to_string(t.price), {40, 2}, {180, 100}, 52, Ui::kInk);
    price.bold = true;
    Node* soldOut =
        &Ui::Text(b, "soldOutObject", t.soldOut, {0, 2}, {340, 100}, 30, Ui::kInk).GetNode();
    soldOut->SetActive(false);
    chest.soldOutObject = soldOut;
    chest.context = &context;
    chest.diamondShopManager = &manager;
    // The label above and this cost both come from t.price, so the price shown is the one
    // BuyDiamondChest works with.
    chest.itemCost = t.price;
    chest.buyChestButton = &button;
    chest.buttonText = &price.GetNode();
    chest.greenDoneSprite = "ui.button.green";
    chest.buyButton = buy;
    chest.activeButton = "ui.button.blue";
    chest.inactiveButton = "ui.button.grey.inert";
    chest.activeDiamond = "stat.diamond";
    chest.inactiveDiamond = "stat.diamond.inert";
    manager.skinBuyButton = &chest;
    // Passing root rather than block makes the panel a sibling of the block, so its window-wide
    // layout does not depend on where the block sits.
    OpenDiamondChest& open = BuildPanel(root, t, click, context);
    // The behaviours point at each other, so this wiring has to wait until BuildPanel has made the
    // second one.
    open.buyDiamondChest = &chest;
    chest.openDiamondChest = &open;
    chest.chestPanel = &open.GetNode();
    open.GetNode().SetActive(false);
}
