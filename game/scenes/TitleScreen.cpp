#include "game/scenes/TitleScreen.h"

#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/profile/ProfileStore.h"
#include "game/scenes/Breathe.h"
#include "game/scenes/RunContent.h"
#include "game/scenes/Ui.h"

using namespace ember;

void TitleScreen::Build(Scene& scene) {
    Node& root = scene.Root();
    Ui::Fill(&root, "backdrop", Ui::kBackdrop, {0, 0}, {1080, 1920}).GetNode().anchor =
        Anchor::Fill;
    Ui::Picture(&root, "background", "ui.title.background", {0, 0}, {1080, 1920}).GetNode().anchor =
        Anchor::Cover;
    Ui::Picture(&root, "logo", "ui.title.logo", {0, 420}, {760, 760}).preserveAspect = true;
    Ui::Text(&root, "subtitle", "A climb through forest, desert and hell", {0, -20}, {1000, 80}, 46,
             Ui::kInk);
    Ui::Text(&root, "version", std::string("Version ") + EMBER_VERSION, {0, -880}, {1000, 60}, 36,
             Ui::kDimInk);
    // The ember breathes slowly so the screen never looks frozen.
    scene.Find("logo")->Add<Breathe>();
    // Until the hero selection screen is built, Play starts a Knight on the chosen difficulty,
    // writing what hero selection would write.
    auto& play = Ui::PushButton(&root, "playButton", "Play", {0, -520}, {520, 170},
                                "ui.button.green", [] { TitleScreen::StartRun(0); });
    play.shortcut = "action";
}

void TitleScreen::StartRun(int heroClass) {
    ProfileStore& p = ProfileStore::Current();
    if (const HeroClassEntry* h = RunContent::Get().heroes.Find(heroClass)) {
        p.writeInt(kSelectedCharacter, heroClass);
        p.writeInt(kStrSaved, h->strength);
        p.writeInt(kVitSaved, h->vitality);
        p.writeInt(kIntSaved, h->intellect);
        p.writeInt(kAgiSaved, h->agility);
    }
    static constexpr float kMultipliers[4] = {0.8f, 1.0f, 1.5f, 2.0f};
    p.writeFloat(kDiffM, kMultipliers[p.readInt(kDifficulty)]);
    App::Get().LoadScene("GameScene");
}
