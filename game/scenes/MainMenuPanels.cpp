// The panels over the main menu: settings, credits, the free-diamonds video and the name panel.
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "game/ads/CloseAdsPanel.h"
#include "game/ads/RewardVideoAds.h"
#include "game/frontend/CreditsScript.h"
#include "game/frontend/DifficultyDropDown.h"
#include "game/frontend/DifficultyInactive.h"
#include "game/frontend/DropDownItem.h"
#include "game/frontend/DropdownInactiveScript.h"
#include "game/frontend/FrontendTexts.h"
#include "game/frontend/InvokeSettings.h"
#include "game/frontend/PlayerNameManager.h"
#include "game/frontend/ShopButtonsScript.h"
#include "game/frontend/SliderVolume.h"
#include "game/run/GameContext.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/TutorialPanels.h"
#include "game/scenes/Ui.h"
#include "game/scenes/VideoOfferPanel.h"

using namespace ember;

namespace {

// The settings and credits cards share this size; the name panel has a smaller one of its own.
constexpr Vec2 kCard = {940, 1420};

// Sits a fixed distance above the card's lower edge: for a height of 1420 the centre is at -710 +
// 110 = -600. The back shortcut presses it as well, and the rank orders it among other buttons
// that claim the same shortcut.
Button& CloseButton(Node* card, const std::string& caption, Vec2 cardSize,
                    std::function<void()> onPress) {
    auto& b = Ui::PushButton(card, "closeButton", caption, {0, -cardSize.y / 2 + 110}, {420, 130},
                             "ui.button.red", std::move(onPress));
    b.shortcut = "back";
    b.shortcutRank = 2;
    return b;
}

// Hands back two things: the slider as the result and the label for its value through valueText.
// The label starts empty, and the caller passes the field of SliderVolume that is to hold it, so
// one call fills both fields of a volume.
Slider& VolumeRow(Node* card, const std::string& name, const std::string& caption, float y,
                  Label*& valueText) {
    Ui::Text(card, name + "Caption", caption, {-300, y}, {260, 80}, 48, Ui::kInk, Align::Left);
    Node* n = Ui::Box(card, name, {60, y}, {480, 80});
    auto& s = n->Add<Slider>();
    s.trackPicture = "ui.slider.track";
    s.fillPicture = "ui.slider.fill";
    s.knobPicture = "ui.slider.knob";
    valueText = &Ui::Text(card, name + "Text", "", {370, y}, {120, 80}, 48, Ui::kGold);
    return s;
}

// Makes only the look and the options of a dropdown. What a choice does comes from the components
// that Choice adds to the same node afterwards.
Dropdown& Menu(Node* card, const std::string& name, const std::string& caption, float y,
               const std::vector<std::string>& labels) {
    Ui::Text(card, name + "Caption", caption, {-200, y}, {460, 80}, 46, Ui::kInk, Align::Left);
    Node* n = Ui::Box(card, name, {200, y}, {420, 100});
    auto& d = n->Add<Dropdown>();
    d.boxPicture = "ui.dropdown";
    d.listPicture = "ui.dropdown.list";
    d.rowPicture = "ui.dropdown.item";
    d.selectedRowPicture = "ui.dropdown.item.selected";
    d.options = labels;
    d.rowHeight = 100;
    d.fontSize = 42;
    return d;
}

// A settings menu with its lock: the menu keeps its choice, the lock opens its options.
template <class ChoiceMenu, class ChoiceLock>
void Choice(Dropdown& menu, GameContext& context, AudioSource* open, AudioSource* close,
            const std::vector<std::string>& labels) {
    // Both components go on the dropdown's own node and point at the same dropdown, the menu first
    // and the lock second.
    auto& m = menu.GetNode().Add<ChoiceMenu>();
    m.context = &context;
    m._dropdown = &menu;
    m.openAudio = open;
    m.closeAudio = close;
    auto& lock = menu.GetNode().Add<ChoiceLock>();
    lock.context = &context;
    lock._dropdown = &menu;
    // The lock gets its own copy of the labels, apart from the options the dropdown already holds,
    // so both have to come from the same list.
    lock.labels = labels;
}
}  // namespace

// Expects the top bar to exist and the buttons' click sound to be set, because the bar is looked
// up by name and used without a check. MainMenuScene::Build sees to both before it calls this.
void MainMenuScene::BuildSettings(Node& root, GameContext& context, const FrontendTexts& t,
                                  ShopButtonsScript& buttons) {
    Node* panel = Ui::CoverPanel(root, "settingsPanel", kCard, t.settings.title);
    Node* card = panel->Find("card");
    // The component lives on a node beside the panel, not inside it, so hiding the panel does not
    // take its opener along.
    auto& invoke = Ui::Box(&root, "InvokeSettings", {0, 0}, {0, 0})->Add<InvokeSettings>();
    invoke.settingsPanel = panel;
    invoke.clickAudio = buttons.clickAudio;
    Node* bar = root.Find("topBar");
    Ui::PushButton(bar, "settingsButton", "", {450, 0}, {120, 120}, "ui.round.settings",
                   [&invoke] { invoke.InvokeSettingPanel(); });
    auto& volumes = card->Add<SliderVolume>();
    volumes.context = &context;
    volumes.clickAudio = buttons.clickAudio;
    // The last argument is a reference to the pointer field, so this line sets musicText as well
    // as musicSlider.
    volumes.musicSlider = &VolumeRow(card, "musicSlider", t.settings.music, 420, volumes.musicText);
    volumes.soundSlider = &VolumeRow(card, "soundSlider", t.settings.sound, 280, volumes.soundText);
    // The menus' lists open over the rows below them, so those rows are placed first.
    TutorialPanels::BuildSwitch(card, -180, context, buttons.clickAudio);
    // The starting item's list opens downwards over the difficulty's: it is placed second.
    auto& items = Menu(card, "startingItemDropdown", t.settings.startingItem, -20, t.startingItems);
    auto& difficulty = Menu(card, "difficultyDropdown", t.settings.difficulty, 120, t.difficulties);
    // One pair of sounds serves both menus.
    auto* open = Ui::Sound(card, "openAudio", "open");
    auto* close = Ui::Sound(card, "closeAudio", "close");
    Choice<DifficultyDropDown, DifficultyInactive>(difficulty, context, open, close,
                                                   t.difficulties);
    // The pairing matters: the type pair, the dropdown and the labels must all belong to the same
    // setting, and the compiler does not notice a mix-up of the last two.
    Choice<DropDownItem, DropdownInactiveScript>(items, context, open, close, t.startingItems);
    CloseButton(card, t.settings.close, kCard, [&invoke] { invoke.DevokeSettingPanel(); });
}

// Like the settings, this needs the top bar and the click sound made beforehand.
void MainMenuScene::BuildCredits(Node& root, const FrontendTexts& t, ShopButtonsScript& buttons) {
    Node* panel = Ui::CoverPanel(root, "creditsPanel", kCard, t.creditsTitle);
    Node* card = panel->Find("card");
    auto& credits = Ui::Box(&root, "CreditsScript", {0, 0}, {0, 0})->Add<CreditsScript>();
    credits.creditsPanel = panel;
    credits.clickAudio = buttons.clickAudio;
    Ui::PushButton(root.Find("topBar"), "creditsButton", "", {310, 0}, {120, 120}, "ui.round.info",
                   [&credits] { credits.ClickCredits(); });
    // Rows are 230 high and 250 apart, so four of them stand at 400, 150, -100 and -350, and the
    // last ends at -465. A fifth would be centred at -600, where the close button lies, so a
    // longer list needs a smaller step or a taller card.
    float y = 400;
    for (std::size_t i = 0; i < t.credits.size(); ++i, y -= 250) {
        const auto& c = t.credits[i];
        Node* row = Ui::Box(card, "credit" + std::to_string(i), {0, y}, {840, 230});
        Ui::Text(row, "title", c.title, {0, 80}, {840, 60}, 46, Ui::kGold).bold = true;
        Ui::Text(row, "author", c.author, {0, 25}, {840, 50}, 30, Ui::kInk);
        Ui::Text(row, "license", c.license + " - " + c.use, {0, -25}, {840, 50}, 34, Ui::kInk);
        Ui::Text(row, "url", c.url, {0, -75}, {840, 50}, 30, Ui::kDimInk);
    }
    // Closing goes through the menu's ShopButtonsScript, which is told which panel to close. The
    // panel pointer is a local and is therefore captured by value.
    CloseButton(card, t.settings.close, kCard, [&buttons, panel] { buttons.CloseSettings(panel); });
}

// The button has to be made before the panel, yet its handler needs the panel's closer. It is
// therefore created with an empty handler, which is filled in once VideoOfferPanel has returned
// its parts. ClickAudio must already exist under root, as its sound is read through the looked-up
// node.
void MainMenuScene::BuildFreeDiamonds(Node& root, GameContext& context, const FrontendTexts& t) {
    // The button first, so the panel's cover lies over it.
    auto& open = Ui::PushButton(&root, "freeDiamondsButton", t.menu.freeDiamonds, {0, -580},
                                {620, 130}, "ui.button.gold", {});
    Ui::Picture(&open.GetNode(), "icon", "stat.diamond", {-250, 0}, {80, 80});
    const VideoOfferPanel::Parts offer =
        VideoOfferPanel::Build(root, "adsPanel", t.menu.freeDiamonds, t.adverts.offer, t,
                               root.Find("ClickAudio")->Get<AudioSource>());
    CloseAdsPanel* closer = offer.closer;
    // Only the closer's pointer is captured, since the offer itself is a local that is gone when
    // the button is pressed.
    open.onPress = [closer] { closer->OpenAdsPanelClick(); };
    // The component that runs the video sits on the offer's card and gets the panel and the notice
    // text to work with.
    auto& ads = offer.card->Add<RewardVideoAds>();
    ads.context = &context;
    ads.playAdsUI = offer.panel;
    ads.isAdsReadyText = offer.notice;
    // ShortVideoAds on the main menu takes the same id and test mode.
    ads.gameId = EMBER_ADS_GAME_ID;
    ads.testMode = EMBER_ADS_TEST_MODE;
    offer.watch->onPress = [&ads] { ads.ShowRewardedVideo(); };
}

// Puts the text field, the manager and the accept button on one card. The manager receives the
// panel and the field, so accepting a name runs entirely through AcceptName.
void MainMenuScene::BuildNamePanel(Node& root, GameContext& context, const FrontendTexts& t) {
    constexpr Vec2 kNameCard = {920, 720};
    Node* panel = Ui::CoverPanel(root, "namePanel", kNameCard, t.name.title);
    Node* card = panel->Find("card");
    Ui::Text(card, "hint", t.name.hint, {0, 120}, {820, 120}, 36, Ui::kInk).wrap = true;
    auto& field = Ui::Box(card, "inputField", {0, -20}, {700, 120})->Add<TextField>();
    field.picture = "ui.textfield";
    field.focusPicture = "ui.textfield.focus";
    field.placeholder = t.name.placeholder;
    field.fontSize = 52;
    // Sits on the card inside the panel, which ties it to the panel's being shown.
    auto& names = card->Add<PlayerNameManager>();
    names.context = &context;
    names.namePanel = panel;
    names.inputField = &field;
    names.acceptSound = Ui::Sound(card, "acceptSound", "accept");
    auto& accept = Ui::PushButton(card, "acceptButton", t.name.accept, {0, -220}, {420, 130},
                                  "ui.button.green", [&names] { names.AcceptName(); });
    // Enter ends the typing, and a second Enter accepts.
    accept.shortcut = "action";
    // Play on the menu below claims the same shortcut without setting a rank; this rank tells the
    // two apart.
    accept.shortcutRank = 3;
    // Awake decides whether the panel shows: it starts shown so that a first start sees it.
    panel->SetActive(true);
}
