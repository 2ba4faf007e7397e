/*
 * Lays out the diamond shop and serves two console commands. Build makes the manager and the
 * sounds first, then a tile for each upgrade that falls in a listed section; the tile's BuyUpgrade
 * goes into the manager's buyButtonArray and gets a pointer back to the manager. The tiles and the
 * AddDiamond component share one GameContext. The console commands look up the manager or the gift
 * by type, so they depend on what the current scene holds.
 */
#include "game/scenes/ShopScene.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/meta/AddDiamond.h"
#include "game/meta/BuyUpgrade.h"
#include "game/meta/DiamondShopManager.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/MetaScreens.h"
#include "game/scenes/ShopChest.h"
#include "game/scenes/Ui.h"

using namespace ember;

namespace {

constexpr float kTileHeight = 200;
constexpr float kHeadingHeight = 58;
constexpr float kTopOfUpgrades = 740;

// A price on a button: the diamond icon and the number, or "Bought" once it is.
struct PriceButton {
    Button* button;
    Node* cost;
    Image* diamond;
    Node* bought;
};

// Makes both looks at once, icon with price and the bought text, and hides the latter, so a
// purchase needs no new nodes. Sizes follow the button: at 62 high the font is 31 and the icon
// 43.4.
PriceButton Price(Node* parent, const std::string& name, Vec2 pos, Vec2 size, int32_t price,
                  const std::string& boughtText, std::function<void()> onPress) {
    Button& b = Ui::PushButton(parent, name, "", pos, size, "ui.button.blue", std::move(onPress));
    Node* n = &b.GetNode();
    const float font = size.y * 0.5f;
    Image& diamond = Ui::Picture(n, "diamondObject", "stat.diamond", {-size.x * 0.22f, 0},
                                 {size.y * 0.7f, size.y * 0.7f});
    Label& cost = Ui::Text(n, "costObject", std::to_string(price), {size.x * 0.14f, 2},
                           {size.x * 0.5f, size.y}, font, Ui::kInk);
    cost.bold = true;
    Label& bought = Ui::Text(n, "boughtObject", boughtText, {0, 2}, size, font * 0.8f, Ui::kInk);
    bought.bold = true;
    bought.GetNode().SetActive(false);
    return {&b, &cost.GetNode(), &diamond, &bought.GetNode()};
}

BuyUpgrade& UpgradeTile(Node* grid, const UpgradeOffer& offer, Vec2 pos, float width,
                        const std::string& boughtText, AudioSource* sound, GameContext& context) {
    Node* tile = Ui::Box(grid, offer.key, pos, {width - 10, kTileHeight - 8});
    tile->Add<Image>("ui.panel.inset");
    Ui::Picture(tile, "picture", offer.picture, {0, 46}, {96, 96}).preserveAspect = true;
    Ui::Text(tile, "name", offer.name, {0, -16}, {width - 20, 34}, 26, Ui::kInk).wrap = true;
    // Added before the button because the press handler captures a reference to it; the fields
    // filled in afterwards are read on a press, not here.
    auto& up = tile->Add<BuyUpgrade>();
    const PriceButton price = Price(tile, "buttonObject", {0, -66}, {width - 34, 62}, offer.price,
                                    boughtText, [&up] { up.ClickBuyUpgrade(); });
    up.context = &context;
    up.saveVariableName = offer.key;
    up.itemCost = offer.price;
    up.buttonObject = price.button;
    up.costObject = price.cost;
    up.diamondObject = price.diamond;
    up.boughtObject = price.bought;
    up.greeenSpriteButton = "ui.button.green";
    up.activeButton = "ui.button.blue";
    up.inactiveButton = "ui.button.grey.inert";
    up.activeDiamond = "stat.diamond";
    up.inactiveDiamond = "stat.diamond.inert";
    up.buyButton = sound;
    return up;
}

// The upgrades section by section, each heading over its tiles, up to five tiles a row.
void BuildUpgrades(Node& root, DiamondShopManager& manager, const MetaContent::Shop& shop,
                   AudioSource* sound, GameContext& context) {
    Node* grid = Ui::Box(&root, "upgrades", {0, 0}, {1080, 1920});
    float y = kTopOfUpgrades;
    for (std::size_t s = 0; s < shop.sections.size(); ++s) {
        std::vector<const UpgradeOffer*> offers;
        // Offers keep their order from the content; one whose section number matches no heading
        // gets no tile.
        for (const UpgradeOffer& o : shop.upgrades)
            if (o.section == static_cast<int32_t>(s)) offers.push_back(&o);
        // A section without offers gets no heading and takes no height.
        if (offers.empty()) continue;
        Ui::Text(grid, "section" + std::to_string(s), shop.sections[s], {0, y}, {1000, 50}, 38,
                 Ui::kGold)
            .bold = true;
        // Positions are centres, so a step is half of each neighbour: from the heading at 740 down
        // 29 + 100 to tiles at 611, then, after a single row, 100 + 29 + 6 to the next heading at
        // 476.
        y -= kHeadingHeight / 2 + kTileHeight / 2;
        // Exactly five share one row at 204 each, 1020 in all; other counts use rows of at most
        // four at 250, so six offers make a row of four and a row of two.
        const std::size_t perRow = offers.size() == 5 ? 5 : std::min<std::size_t>(offers.size(), 4);
        const float width = perRow == 5 ? 204.0f : 250.0f;
        for (std::size_t i = 0; i < offers.size(); ++i) {
            // A short last row is centred by its own count: for the fifth of six offers inRow is
            // min(4, 6 - 4) = 2, so the last two tiles stand at x = -125 and 125.
            const std::size_t inRow = std::min(perRow, offers.size() - i / perRow * perRow);
            const float x = (static_cast<float>(i % perRow) - (inRow - 1) / 2.0f) * width;
            manager.buyButtonArray.push_back(
                &UpgradeTile(grid, *offers[i], {x, y}, width, shop.bought, sound, context));
            // Steps down only when more tiles follow, so y stays on the last row even when that
            // row is full.
            if (i % perRow == perRow - 1 && i + 1 < offers.size()) y -= kTileHeight;
        }
        y -= kTileHeight / 2 + kHeadingHeight / 2 + 6;
    }
    for (BuyUpgrade* up : manager.buyButtonArray) up->diamondShopManager = &manager;
}

}  // namespace

void ShopScene::Build(Scene& scene, GameContext& context) {
    const GameContent& content = *context.content;
    const MetaContent& meta = content.meta;
    Node& root = scene.Root();
    MetaScreens::Backdrop(root);
    MetaScreens::CountingHeader(root, meta.shop.title, context);
    auto& manager = Ui::Box(&root, "DiamondShopManager", {0, 0}, {0, 0})->Add<DiamondShopManager>();
    AudioSource* buy = Ui::Sound(&root, "buyAudio", "buy");
    AudioSource* click = Ui::Sound(&root, "clickAudio", "click");
    BuildUpgrades(root, manager, meta.shop, buy, context);
    auto& gift = Ui::Box(&root, "addDiamond", {0, 0}, {0, 0})->Add<AddDiamond>();
    gift.context = &context;
    gift.diamondShopManager = &manager;

    // The handlers copy the sound's pointer but hold context by reference, so context has to
    // outlive these buttons.
    Node& footer = MetaScreens::BackButton(root, meta.shop.back, [&context, click] {
        click->Play();
        context.loadScene("MainMenu");
    });
    Ui::PushButton(&footer, "collectionButton", meta.shop.collection, {330, 0}, {340, 130},
                   "ui.button.gold", [&context, click] {
                       click->Play();
                       context.loadScene("CollectionScene");
                   });
    ShopChest::Build(root, manager, buy, click, context);
}

bool ShopScene::SetDiamonds(Scene& scene, GameContext& context, int32_t n, std::string& why) {
    (void)why;
    // The balance is written first so the check runs on the new number; with no manager in the
    // scene the profile still changes.
    context.profile->writeInt(kDiamonds, n);
    if (auto* manager = scene.FindObjectOfType<DiamondShopManager>()) manager->CheckAllItems();
    return true;
}

bool ShopScene::AddTenDiamonds(Scene& scene, std::string& why) {
    auto* gift = scene.FindObjectOfType<AddDiamond>();
    if (!gift) return why = "the free diamonds are only on the diamond shop", false;
    gift->TestAddDiamond();
    return true;
}
