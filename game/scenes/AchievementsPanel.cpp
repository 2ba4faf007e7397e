/*
 * Builds a hidden full-screen panel of achievement entries from the progress content and ties it
 * to a menu button supplied by the caller. Build makes the panel, its AchievementManager and the
 * trophy on that button, then calls Entry for each achievement; Entry lays out one cell and
 * appends its SingleAchievement to the manager's array, so the array keeps the content's order.
 * Presses go either to the InvokeSettings that opens and closes the panel or to the entry's own
 * ClaimReward. The button passed in must already carry a Button component.
 */
#include "game/scenes/AchievementsPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/frontend/InvokeSettings.h"
#include "game/profile/ProfileKeys.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/ProgressContent.h"
#include "game/progress/SingleAchievement.h"
#include "game/run/GameContext.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/Ui.h"

using namespace ember;

namespace {

constexpr Vec2 kCard{1040, 1780};
constexpr Vec2 kCell{500, 152};
constexpr float kTopRow = 680, kRowStep = 160, kColumnX = 255;
constexpr Color kCellInk = Color::Rgb(250, 236, 210);

void Entry(Node* card, std::size_t i, const ProgressContent::Achievement& a,
           AchievementManager& manager, GameContext& context, const ProgressContent& c) {
    // Even indexes go left and odd ones right, filling rows downwards: entry 5 lands at x 255, y
    // 680 - 2 * 160 = 360. Eighteen entries end at y -600; a tenth row at -760 would run into the
    // close button, whose top edge is at -750.
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * kColumnX;
    const float y = kTopRow - kRowStep * static_cast<float>(i / 2);
    Node* cell = Ui::Box(card, "achievement" + std::to_string(i), {x, y}, kCell);
    cell->Add<Image>("ui.panel.inset");
    auto& e = cell->Add<SingleAchievement>();
    e.context = &context;
    e.achievementManager = &manager;
    e.achievementName = a.achievementName;
    e.achievementNumber = a.achievementNumber;
    e.achievementGoal = a.achievementGoal;
    e.diamondsReward = a.diamondsReward;
    // The quest flags come from comparing the content's name with the names of the profile keys,
    // so renaming such an achievement on one side only leaves its flag false.
    e.shrineQuest = a.achievementName == kShrineAch.name;
    e.slayerQuest = a.achievementName == kSlayerAch.name;
    e.lordQuest = a.achievementName == kLordAch.name;
    e.progressPattern = c.achievementTexts.progress;
    e.colorAchievementSprite = a.icon;
    // The cell starts on the grey variant of the icon, while colorAchievementSprite keeps the
    // coloured name.
    e.achievementImage =
        &Ui::Picture(cell, "achievementImage", a.icon + ".grey", {-185, 8}, {112, 112});
    Ui::Text(cell, "title", a.title, {20, 46}, {280, 44}, 30, Ui::kGold, Align::Left).bold = true;
    auto& desc = Ui::Text(cell, "description", a.description, {50, 8}, {340, 36}, 24, Ui::kDimInk,
                          Align::Left);
    desc.wrap = true;
    // Bar hands its label back through progressText, so the font size can only be set after this
    // call.
    e.progressBar =
        Ui::Bar(cell, "progressBar", {-10, -42}, {260, 44}, "ui.bar.xp", &e.progressText);
    e.progressText->fontSize = 26;
    Ui::Picture(cell, "rewardIcon", "stat.diamond", {180, 46}, {40, 40});
    Ui::Text(cell, "reward", std::to_string(a.diamondsReward), {225, 46}, {50, 40}, 30, kCellInk,
             Align::Left)
        .bold = true;
    // The claim button and the claimed plate share one position and size, and the entry receives
    // both as nodes. The handler refers to the component itself, not to a copy.
    auto& claim = Ui::PushButton(cell, "claimButton", c.achievementTexts.claim, {185, -38},
                                 {116, 64}, "ui.button.green", [&e] { e.ClaimReward(); });
    e.claimButton = &claim.GetNode();
    Node* done = Ui::Box(cell, "doneButton", {185, -38}, {116, 64});
    done->Add<Image>("ui.plate.inactive");
    Ui::Text(done, "caption", c.achievementTexts.claimed, {0, 2}, {116, 66}, 24,
             Color::Rgb(60, 36, 20))
        .bold = true;
    e.doneButton = done;
    e.achievementClaimAudio = Ui::Sound(cell, "achievementClaimAudio", "claim");
    manager.achievementArray.push_back(&e);
}

}  // namespace

void AchievementsPanel::Build(Node& root, Node& button, GameContext& context, AudioSource* click) {
    const ProgressContent& c = context.content->progress;
    Node* panel = Ui::Box(&root, "achievementsPanel", {0, 0}, {1080, 1920});
    panel->anchor = Anchor::Fill;
    panel->Add<Image>("ui.overlay").raycastTarget = true;
    Node* card = Ui::Box(panel, "card", {0, 0}, kCard);
    card->Add<Image>("ui.panel");
    Ui::Text(card, "title", c.achievementTexts.title, {0, kCard.y / 2 - 70}, {900, 90}, 64,
             Ui::kGold)
        .bold = true;
    // The trophy sits on the menu's button, so the count shows before the panel is opened.
    auto& manager = panel->Add<AchievementManager>();
    manager.simpleTrophy = "ui.trophy.plain";
    manager.numberTrophy = "ui.trophy.number";
    manager.achievementImage =
        &Ui::Picture(&button, "achievementImage", manager.simpleTrophy, {205, 76}, {90, 90});
    // On the picture's red disc, at its lower right.
    Node* count =
        Ui::Box(&manager.achievementImage->GetNode(), "achievementDoneText", {21, -22}, {42, 42});
    auto& number = count->Add<Label>("", 30.0f);
    number.textColor = Color::Rgb(255, 255, 255);
    number.bold = true;
    manager.achievementDoneText = count;
    for (std::size_t i = 0; i < c.achievements.size(); ++i)
        Entry(card, i, c.achievements[i], manager, context, c);
    auto& invoke = panel->Add<InvokeSettings>();
    invoke.settingsPanel = panel;
    invoke.clickAudio = click;
    auto& close =
        Ui::PushButton(card, "closeButton", c.achievementTexts.close, {0, -kCard.y / 2 + 80},
                       {420, 120}, "ui.button.red", [&invoke] { invoke.DevokeSettingPanel(); });
    close.shortcut = "back action";
    close.shortcutRank = 2;
    // This replaces any press handler the button had; the button is enabled only now that there is
    // a wired panel to open.
    button.Get<Button>()->onPress = [&invoke] { invoke.InvokeSettingPanel(); };
    button.Get<Button>()->interactable = true;
    panel->SetActive(false);
}
