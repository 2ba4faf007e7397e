#include "game/scenes/TitleScreen.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/scenes/Breathe.h"
#include "game/scenes/Ui.h"

using namespace ember;

void TitleScreen::Build(Scene& scene) {
    Node& root = scene.Root();
    Ui::Fill(&root, "backdrop", Ui::kBackdrop, {0, 0}, {1080, 1920});
    Ui::Picture(&root, "background", "ui.title.background", {0, 0}, {1080, 1920});
    Ui::Picture(&root, "logo", "ui.title.logo", {0, 420}, {760, 760}).preserveAspect = true;
    auto& title = Ui::Text(&root, "title", "Emberline", {0, -80}, {1000, 200}, 150, Ui::kGold);
    title.bold = true;
    Ui::Text(&root, "subtitle", "A climb through forest, desert and hell", {0, -210}, {1000, 80},
             46, Ui::kInk);
    Ui::Text(&root, "version", std::string("Version ") + EMBER_VERSION, {0, -880}, {1000, 60}, 36,
             Ui::kDimInk);
    // The ember breathes slowly so the screen never looks frozen.
    scene.Find("logo")->Add<Breathe>();
}
