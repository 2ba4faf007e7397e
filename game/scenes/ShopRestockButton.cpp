/*
 * Builds the run shop's restock button and the component behind it. The component hangs on a root
 * node of its own, while the button goes under the control's parentShop, and a press calls
 * RestockShopItems. The component gets pointers to the button and its icon, and the stats get a
 * pointer to the component.
 */
#include "game/scenes/ShopRestockButton.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/meta/DiamondShopRestock.h"
#include "game/run/GameContext.h"
#include "game/run/GameControl.h"
#include "game/run/StatsControler.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/Ui.h"

using namespace ember;

namespace {

// Between the stock row and the equipment, on the shop's card.
constexpr Vec2 kAt{0, 300};
constexpr Vec2 kSize{460, 96};

}  // namespace

void ShopRestockButton::Build(Scene& scene, StatsControler& stats) {
    // gameControl, its parentShop and its shopGenerateItems must be set before this runs, as they
    // are read here once.
    GameControl& control = *stats.gameControl;
    const MetaContent::Shop& words = stats.context->content->meta.shop;
    auto& restock = scene.Root().AddChild("DiamondShopRestock")->Add<DiamondShopRestock>();
    // The empty caption makes PushButton add no label; three parts share the width instead: at 460
    // wide the caption runs from about -202 to 74, the icon from 81 to 140 and the price from 138
    // to 212.
    Button& button = Ui::PushButton(control.parentShop, "restockButton", "", kAt, kSize,
                                    "ui.button.blue", [&restock] { restock.RestockShopItems(); });
    Node* n = &button.GetNode();
    const float font = kSize.y * 0.42f;
    Ui::Text(n, "caption", words.restock, {-kSize.x * 0.14f, 2}, {kSize.x * 0.6f, kSize.y}, font)
        .bold = true;
    Image& diamond = Ui::Picture(n, "diamondImage", "stat.diamond", {kSize.x * 0.24f, 0},
                                 {kSize.y * 0.62f, kSize.y * 0.62f});
    Ui::Text(n, "price", std::to_string(words.restockPrice), {kSize.x * 0.38f, 2},
             {kSize.x * 0.16f, kSize.y}, font)
        .bold = true;
    restock.context = stats.context;
    restock.statsControler = &stats;
    restock.shopGenerateItems = control.shopGenerateItems;
    restock.restockButton = &button;
    restock.activeButton = "ui.button.blue";
    restock.inActiveButton = "ui.button.grey.inert";
    restock.diamondImage = &diamond;
    restock.activeDiamond = "stat.diamond";
    restock.inactiveDiamond = "stat.diamond.inert";
    restock.restockPrice = words.restockPrice;
    restock.clickAudio = Ui::Sound(n, "clickAudio", "click");
    stats.diamondShopRestock = &restock;
}
