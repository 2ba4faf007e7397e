/*
 * Builds the collection screen as a grid with one row per hero class and four looks in each. Entry
 * makes one cell, with its figure, name plate and button, and fills in the EquipSkin behind it; a
 * press on the button calls that component's SetSkin. Build then links the four looks of a row to
 * each other, so each one can reach its siblings. Entry numbers both class and skin from 0, with
 * skin 0 the basic look.
 */
#include "game/scenes/CollectionScene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/meta/EquipSkin.h"
#include "game/profile/HeroSkins.h"
#include "game/run/GameContext.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/HeroPictures.h"
#include "game/scenes/MetaScreens.h"
#include "game/scenes/Ui.h"

using namespace ember;

namespace {

constexpr float kRowHeight = 188;
constexpr float kTopRow = 690;
constexpr float kEntryWidth = 254;

EquipSkin& Entry(Node* row, std::size_t heroClass, std::size_t skin, const std::string& caption,
                 const std::string& skinName, AudioSource* click, GameContext& context) {
    // Centres four columns on the row: skins 0 to 3 stand at x -381, -127, 127 and 381.
    const float x = (static_cast<float>(skin) - 1.5f) * kEntryWidth;
    Node* n =
        Ui::Box(row, HeroPictures::kSkinIds[skin], {x, 0}, {kEntryWidth - 10, kRowHeight - 8});
    auto& e = n->Add<EquipSkin>();
    e.heroBackground = &n->Add<Image>("ui.plate.inactive");
    const std::string owned = HeroPictures::Figure(heroClass, skin);
    // Looks other than the basic one start as the class's silhouette; the real figure's name is
    // kept in heroSprite.
    e.heroImage =
        &Ui::Picture(n, "heroImage", skin == 0 ? owned : HeroPictures::Silhouette(heroClass),
                     {0, 8}, {100, 100});
    e.heroImage->preserveAspect = true;
    // The name sits on a dark strip so it reads on the worn look's gold plate too.
    Node* strip = Ui::Box(n, "skinNamePlate", {0, 70}, {kEntryWidth - 60, 34});
    strip->Add<Image>("ui.panel.inset");
    Ui::Text(strip, "skinName", skinName, {0, 1}, {kEntryWidth - 70, 30}, 22, Ui::kInk).bold = true;
    Button& b = Ui::PushButton(n, "heroButton", "", {0, -58}, {214, 58}, "ui.button.blue",
                               [&e] { e.SetSkin(); });
    e.buttonText = &Ui::Text(&b.GetNode(), "buttonText", caption, {0, 2}, {214, 58}, 28, Ui::kInk);
    e.buttonText->bold = true;
    e.context = &context;
    e.heroButton = &b;
    e.backgroundActive = "ui.plate.active";
    e.backgroundDeactive = "ui.plate.inactive";
    e.greenButton = "ui.button.green";
    e.blueButton = "ui.button.blue";
    e.grayButton = "ui.button.grey.inert";
    e.equipCaption = caption;
    e.numberOfSkin = static_cast<int32_t>(skin);
    e.heroNumber = static_cast<int32_t>(heroClass);
    e.heroSprite = owned;
    e.isUnlocked = skin == 0;  // everybody owns the basic look
    e.clickAudio = click;
    return e;
}

}  // namespace

void CollectionScene::Build(Scene& scene, GameContext& context) {
    const GameContent& content = *context.content;
    const MetaContent::Collection& t = content.meta.collection;
    Node& root = scene.Root();
    MetaScreens::Backdrop(root);
    MetaScreens::CountingHeader(root, t.title, context);
    AudioSource* click = Ui::Sound(&root, "clickAudio", "click");
    Node* rows = Ui::Box(&root, "skins", {0, 0}, {1080, 1920});
    // The class index picks the row, the pictures and the name in the hero content, so the content
    // must list its heroes in the order of kClassIds.
    for (std::size_t c = 0; c < HeroPictures::kClassIds.size(); ++c) {
        Node* row = Ui::Box(rows, HeroPictures::kClassIds[c],
                            {0, kTopRow - static_cast<float>(c) * kRowHeight}, {1040, kRowHeight});
        std::array<EquipSkin*, 4> looks{};
        for (std::size_t s = 0; s < looks.size(); ++s) {
            // The collection texts name only the three extra looks, hence s - 1; the basic look
            // takes the class's own name.
            const std::string name = s == 0 ? content.heroes.heroes[c].className : t.skins[s - 1];
            looks[s] = &Entry(row, c, s, t.equip, name, click, context);
        }
        // Linking needs a second pass because all four components must exist first. The indexes
        // wrap, so look 2 gets 3, 0 and 1, and none is linked to itself.
        for (std::size_t s = 0; s < looks.size(); ++s) {
            looks[s]->otherSkinOne = looks[(s + 1) % 4];
            looks[s]->otherSkinTwo = looks[(s + 2) % 4];
            looks[s]->otherSkinThree = looks[(s + 3) % 4];
        }
    }
    // The click pointer is captured by value because the local variable is gone by the time the
    // button is pressed.
    MetaScreens::BackButton(root, t.back, [&context, click] {
        click->Play();
        context.loadScene("MainMenu");
    });
}
