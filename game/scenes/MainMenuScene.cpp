/*
 * Builds the main menu scene: the title picture, the screen buttons, the links, the panels above
 * them and the music. Build makes the click sound and the shared ShopButtonsScript first, because
 * the helpers after it take both. Later steps find the top bar, the click sound's node and the
 * achievements button by name, so those names and the order of calls belong together. Objects made
 * later lie over earlier ones, which is why the panels follow the buttons they cover.
 */
#include "game/scenes/MainMenuScene.h"

#include "engine/app/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads/ShortVideoAds.h"
#include "game/ads/revManager.h"
#include "game/frontend/DontDestroySounds.h"
#include "game/frontend/FrontendTexts.h"
#include "game/frontend/LoadingDots.h"
#include "game/frontend/MainMenuMusic.h"
#include "game/frontend/OpenLink.h"
#include "game/frontend/SceneNames.h"
#include "game/frontend/ShopButtonsScript.h"
#include "game/run/GameContext.h"
#include "game/scenes/AchievementsPanel.h"
#include "game/scenes/Breathe.h"
#include "game/scenes/ChampionBanner.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/TitleScreen.h"
#include "game/scenes/TutorialPanels.h"
#include "game/scenes/Ui.h"

using namespace ember;

namespace {

// Two half-width buttons at x -225 and 225 cover -435 to -15 and 15 to 435, leaving 30 between
// them.
constexpr Vec2 kWide = {620, 150}, kHalf = {420, 130}, kRound = {120, 120};

// The click of the menu's buttons plays on when a button changes the screen.
AudioSource* ClickSound(Node& root, GameContext& context) {
    // BuildFreeDiamonds looks this node up by its name and reads the AudioSource from it.
    Node* holder = Ui::Box(&root, "ClickAudio", {0, 0}, {0, 0});
    auto& sound = holder->Add<AudioSource>("click");
    auto& keep = holder->Add<DontDestroySounds>();
    keep.context = &context;
    keep.sound = &sound;
    return &sound;
}

// The settings and credits buttons are added to this bar later, through its name. The count shows
// 0 until something writes to the label handed to the buttons' script.
void BuildTopBar(Node& root, const FrontendTexts& t, ShopButtonsScript& buttons) {
    Node* bar = Ui::Box(&root, "topBar", {0, 860}, {1080, 160});
    bar->anchor = Anchor::Top;
    Ui::Picture(bar, "diamondIcon", "stat.diamond", {-450, 0}, {96, 96});
    buttons.diamondsCountText =
        &Ui::Text(bar, "diamondsCountText", "0", {-250, 0}, {280, 90}, 56, Ui::kGold, Align::Left);
    buttons.diamondsCountText->bold = true;
    (void)t;
}

// A button to another screen; inert while that screen is not part of the game.
Button& SceneButton(Node* parent, const std::string& name, const std::string& caption, Vec2 pos,
                    Vec2 size, const std::string& family, const char* scene, GameContext& context,
                    ShopButtonsScript& buttons) {
    // The handler keeps the bare pointer to the scene's name, so callers must pass a string that
    // outlives the button, such as a constant.
    auto& b = Ui::PushButton(parent, name, caption, pos, size, family,
                             [&buttons, scene] { buttons.ChangeScene(scene); });
    // Asked once, while the menu is built: a scene registered afterwards leaves the button inert.
    b.interactable = context.app->HasScene(scene);
    return b;
}

void BuildScreenButtons(Node& root, GameContext& context, const FrontendTexts& t,
                        ShopButtonsScript& buttons) {
    auto& interstitial = Ui::Box(&root, "shortVideoAds", {0, 0}, {0, 0})->Add<ShortVideoAds>();
    interstitial.context = &context;
    interstitial.gameId = EMBER_ADS_GAME_ID;
    interstitial.testMode = EMBER_ADS_TEST_MODE;
    // Play leads to the hero selection; the interstitial video, when one is ready, plays first.
    auto& play = SceneButton(&root, "playButton", t.menu.play, {0, -60}, kWide, "ui.button.green",
                             kChooseYourHeroScene, context, buttons);
    // Replaces the handler that SceneButton set, but keeps its interactable state. The scene's
    // name is therefore given twice, and both must agree. The video is asked for before the scene
    // change is requested.
    play.onPress = [&buttons, &interstitial] {
        interstitial.ShowInterstitialAd();
        buttons.ChangeScene(kChooseYourHeroScene);
    };
    play.shortcut = "action";
    SceneButton(&root, "shopButton", t.menu.shop, {-225, -240}, kHalf, "ui.button.gold", kShopScene,
                context, buttons);
    SceneButton(&root, "collectionButton", t.menu.collection, {225, -240}, kHalf, "ui.button.blue",
                kCollectionScene, context, buttons);
    SceneButton(&root, "scoresButton", t.menu.scores, {-225, -400}, kHalf, "ui.button.blue",
                kHighScoreScene, context, buttons);
    // Opens the achievements panel (AchievementsPanel).
    Ui::PushButton(&root, "achievementsButton", t.menu.achievements, {225, -400}, kHalf,
                   "ui.button.blue", [] {});
}

// Lays the links out in a row centred on x 0, whatever their number.
void BuildLinks(Node& root, GameContext& context, const FrontendTexts& t, AudioSource* click) {
    Node* links = Ui::Box(&root, "links", {0, -800}, {1080, 120});
    links->anchor = Anchor::Bottom;
    auto& open = links->Add<OpenLink>();
    open.context = &context;
    open.clickAudio = click;
    const float step = 360;
    // Half the distance between the first and last button, to the left: three links start at -360
    // and stand at -360, 0 and 360, filling 1040 of the 1080 units. With no links the value has no
    // use, as the loop adds nothing.
    float x = -step * static_cast<float>(t.links.size() - 1) / 2;
    for (std::size_t i = 0; i < t.links.size(); ++i, x += step) {
        // Copied so that each handler owns its address after the loop has moved on.
        const std::string url = t.links[i].url;
        Ui::PushButton(links, "link" + std::to_string(i), t.links[i].label, {x, 0}, {320, 100},
                       "ui.button.grey", [&open, url] { open.SocialLink(url); });
    }
}

// Built hidden and handed to the buttons' script, which can show it when the screen changes.
void BuildLoading(Node& root, const FrontendTexts& t, ShopButtonsScript& buttons) {
    Node* panel = Ui::Box(&root, "loadingPanel", {0, 0}, {1080, 1920});
    panel->anchor = Anchor::Fill;
    // As a raycast target, the overlay catches touches meant for the buttons beneath it.
    panel->Add<Image>("ui.overlay").raycastTarget = true;
    Ui::Text(panel, "loadingText", t.menu.loading, {-30, 0}, {500, 100}, 64, Ui::kGold,
             Align::Right);
    auto& dots = panel->Add<LoadingDots>();
    // The dots have a label of their own, left-aligned beside the right-aligned word, so the word
    // stays still while they change.
    dots.dotsText =
        &Ui::Text(panel, "dotsText", "", {260, 0}, {120, 100}, 64, Ui::kGold, Align::Left);
    panel->SetActive(false);
    buttons.loadingPanel = panel;
}

}  // namespace

void MainMenuScene::Build(Scene& scene, GameContext& context) {
    const FrontendTexts& t = context.content->frontend;
    Node& root = scene.Root();
    Ui::Fill(&root, "backdrop", Ui::kBackdrop, {0, 0}, {1080, 1920}).GetNode().anchor =
        Anchor::Fill;
    Ui::Picture(&root, "background", "ui.title.background", {0, 0}, {1080, 1920}).GetNode().anchor =
        Anchor::Cover;
    Ui::Picture(&root, "logo", "ui.title.logo", {0, 470}, {660, 660}).preserveAspect = true;
    // The motto is a child of the logo, so it follows what Breathe does to that node.
    Ui::Text(scene.Find("logo"), "motto", "CLIMB OR FALL", {0, -86}, {290, 36}, 28, Ui::kInk).bold =
        true;
    scene.Find("logo")->Add<Breathe>();
    AudioSource* click = ClickSound(root, context);
    auto& buttons = Ui::Box(&root, "menuButtons", {0, 0}, {0, 0})->Add<ShopButtonsScript>();
    buttons.context = &context;
    buttons.clickAudio = click;
    BuildTopBar(root, t, buttons);
    BuildScreenButtons(root, context, t, buttons);
    BuildLinks(root, context, t, click);
    // The champion of the day between the game's name and Play, on a plate of its own.
    constexpr Vec2 kChampion = {0, 190};
    // The plate is made before the banner at the same position, so the banner lies on it. An alpha
    // of 190 out of 255 lets the background show through.
    Ui::Picture(&root, "championPlate", "ui.panel", kChampion, {1040, 200}).GetNode().color =
        Color::Rgb(255, 255, 255, 190);
    const HallTexts& hall = context.content->screens.hall;
    ChampionBanner::Build(&root, kChampion, context, hall.champion, hall.disconnect);
    Ui::Text(&root, "version", std::string("Version ") + EMBER_VERSION, {0, -900}, {1000, 50}, 32,
             Ui::kDimInk)
        .GetNode()
        .anchor = Anchor::Bottom;
    BuildFreeDiamonds(root, context, t);
    BuildSettings(root, context, t, buttons);
    BuildCredits(root, t, buttons);
    // The achievements button was made with an empty handler; it is passed in here so that the
    // panel can be attached to it.
    AchievementsPanel::Build(root, *root.Find("achievementsButton"), context, click);
    auto& review = Ui::Box(&root, "revManager", {0, 0}, {0, 0})->Add<revManager>();
    review.context = &context;
    TutorialPanels::BuildMenu(root, context, click);
    // Made after the panels above, so that the loading overlay covers them too.
    BuildLoading(root, t, buttons);
    BuildNamePanel(root, context, t);
    TitleScreen::BuildQuitPrompt(root, context);
    BuildMusic(root, context);
}

// Prepares the sounds and leaves the choice of what plays to MainMenuMusic.
void MainMenuScene::BuildMusic(Node& root, GameContext& context) {
    Node* holder = Ui::Box(&root, "MainMenuMusic", {0, 0}, {0, 0});
    // Tracks loop, start silent and do not follow the sound volume, so whatever plays one must
    // also raise its volume. The source is taken by reference, so the returned pointer is to the
    // component itself.
    auto track = [](AudioSource& s) -> AudioSource* {
        s.loop = true;
        s.useSoundVolume = false;
        s.volume = 0;
        return &s;
    };
    auto& m = holder->Add<MainMenuMusic>();
    m.context = &context;
    m.menuAudio = track(holder->Add<AudioSource>("menu"));
    m.shopAudio = track(*Ui::Sound(holder, "shopAudio", "shop"));
    m.forestAudio = track(*Ui::Sound(holder, "forestAudio", "forest"));
    m.desertAudio = track(*Ui::Sound(holder, "desertAudio", "desert"));
    m.hellAudio = track(*Ui::Sound(holder, "hellAudio", "hell"));
    m.bossAudio = track(*Ui::Sound(holder, "bossAudio", "boss"));
    m.highScoreAudio = track(*Ui::Sound(holder, "highScoreAudio", "score"));
    m.winAudio = Ui::Sound(holder, "winAudio", "win");
    m.loseAudio = Ui::Sound(holder, "loseAudio", "lose");
    // The win and lose sounds skip the track helper: they are not set to loop and keep their
    // initial volume, but they too are taken off the sound volume.
    m.winAudio->useSoundVolume = m.loseAudio->useSoundVolume = false;
}
