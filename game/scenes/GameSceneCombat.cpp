/*
 * Assembles the fight's objects in the scene and hands their pointers to the components that run
 * it. One manager object carries the combat logic and the damage display; these are linked with
 * the stats first, then each builder creates a group of nodes and stores them in those components'
 * fields. Presses travel the other way: the big buttons call the combat manager, the tabs on the
 * strip call the info component. The panel, bars, effects and damage boxes are left inactive until
 * switched on, while the boss markers are left active.
 */
#include "game/scenes/GameSceneCombat.h"

#include <array>
#include <cstdio>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/CombatManager.h"
#include "game/combat/CombatTypeStats.h"
#include "game/combat/DeathStarAnimScript.h"
#include "game/combat/DisplayDamage.h"
#include "game/items/ItemCatalogue.h"
#include "game/run/GameContext.h"
#include "game/run/GameControl.h"
#include "game/run/StatsControler.h"
#include "game/scenes/BossFigures.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameSceneCombatSpells.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/scenes/Ui.h"

using namespace ember;
namespace L = GameSceneLayout;

namespace {

// The order is an index shared by the picture lists built from it: 0 strength, 1 intellect, 2
// agility. Reordering it shifts the stats' lists and the info strip's lists together.
constexpr std::array<const char*, 3> kWeaponTypes{"strength", "intellect", "agility"};
// The stats and the info strip both list the hero spell pictures in this order, so king is entry 3
// in each, active and inert alike.
constexpr std::array<const char*, 8> kClasses{"knight",    "mage",    "ranger", "king",
                                              "barbarian", "warlock", "rogue",  "templar"};
// The panel's inner layout: three big buttons in a row, the info strip above them.
constexpr float kButtonX = 340, kButtonSize = 270;
// The enemy's bar lies along the top of its own cell; the boss's wider bar on the head of the
// figure faced (placed there by the boss figures while it is shown).
constexpr Vec2 kEnemyBar{0, 24}, kEnemyBarSize{196, 34}, kBossBarSize{380, 56};
// The damage numbers drift in the display's own heights; this parent puts those heights over
// the faced cell and the hero (625 lands just under the enemy).
constexpr Vec2 kNumbersOrigin{0, -760};

// A combat button: the record's picture on an image, pressed by a plain button.
Node* ActionButton(Node* panel, const std::string& name, float x, const std::string& picture,
                   std::function<void()> onPress) {
    // An empty onPress leaves the Button component out, which makes an inert twin a mere picture.
    Node* n = Ui::Box(panel, name, {x, -20}, {kButtonSize, kButtonSize});
    n->Add<Image>(picture);
    if (onPress) n->Add<Button>().onPress = std::move(onPress);
    return n;
}

Node* Effect(Node& root, const std::string& name, const std::string& picture, Vec2 pos, float size,
             Color tint) {
    Image& img = Ui::Picture(&root, name, picture, pos, {size, size});
    img.GetNode().color = tint;
    img.GetNode().SetActive(false);
    return &img.GetNode();
}

// Gives back two handles: the frame node through bar, for showing or moving the whole bar, and the
// fill image as the result. The fill is 16 smaller each way, leaving a rim of 8: the enemy's 196
// by 34 bar holds a 180 by 18 fill.
Image* HealthBar(Node& root, const std::string& name, Vec2 pos, Vec2 size, const std::string& back,
                 const std::string& fill, Node** bar) {
    *bar = Ui::Box(&root, name, pos, size);
    (*bar)->Add<Image>(back);
    Image& f = Ui::Picture(*bar, name + "Fill", fill, {0, 0}, {size.x - 16, size.y - 16});
    (*bar)->SetActive(false);
    return &f;
}

void BuildButtons(Node* panel, CombatManager& cm, StatsControler& s) {
    // Fills three runs of three in weapon type order: 0 to 2 attacks, 3 to 5 spells, 6 to 8 inert
    // spells. So i = 7 gives "ui.combat.spell.intellect.inert". It has to run before the buttons
    // are made, as they take entries 0, 3 and 6 for their first pictures.
    for (int i = 0; i < 9; ++i) {
        std::string kind = i < 3 ? "attack" : "spell";
        s.combatButtonSprites.push_back("ui.combat." + kind + "." + kWeaponTypes[i % 3] +
                                        (i >= 6 ? ".inert" : ""));
    }
    Node* attack = ActionButton(panel, "autoAttackButton", -kButtonX, s.combatButtonSprites[0],
                                [&cm] { cm.AutoAttackResolve(); });
    attack->Get<Button>()->shortcut = "action up w";
    s.autoAttackCombatButton = attack->Get<Image>();
    cm.heroSpellButton = ActionButton(panel, "heroSpellButton", 0, "spell.hero.knight",
                                      [&cm] { cm.HeroSpellResolve(); });
    cm.heroSpellButton->Get<Button>()->shortcut = "q";
    // Shares the live button's spot and size, so switching one node off and the other on swaps the
    // look without moving anything. Having no Button, it takes neither press nor shortcut.
    cm.heroSpellInactiveButton =
        ActionButton(panel, "heroSpellInactiveButton", 0, "spell.hero.knight.inert", nullptr);
    cm.weaponSpellButton =
        ActionButton(panel, "weaponSpellButton", kButtonX, s.combatButtonSprites[3],
                     [&cm] { cm.WeaponSpellResolve(); });
    cm.weaponSpellButton->Get<Button>()->shortcut = "e";
    cm.weaponSpellInactiveButton = ActionButton(panel, "weaponSpellInactiveButton", kButtonX,
                                                s.combatButtonSprites[6], nullptr);
    // These are the images on the very nodes the combat manager holds, so a picture set through
    // the stats shows on the manager's buttons.
    s.heroSpellImage = cm.heroSpellButton->Get<Image>();
    s.heroSpellImageInactive = cm.heroSpellInactiveButton->Get<Image>();
    s.weaponAttackCombatButton = cm.weaponSpellButton->Get<Image>();
    s.weaponAttackCombatButtonInactive = cm.weaponSpellInactiveButton->Get<Image>();
    for (const char* c : kClasses) {
        s.characterSpellSprite.push_back(std::string("spell.hero.") + c);
        s.characterSpellSpriteInactive.push_back(std::string("spell.hero.") + c + ".inert");
    }
    // While a turn plays this sheet lies over the three buttons.
    Node* cover = Ui::Box(panel, "hideButtons", {0, -20}, {1080, kButtonSize + 20});
    // As a raycast target added after the buttons it takes the taps meant for them, and its black
    // at alpha 90 dims them. At 1080 by 290 it covers the whole row, which reaches from -475 to
    // 475.
    cover->Add<Image>().raycastTarget = true;
    cover->color = Color::Rgb(0, 0, 0, 90);
    cover->SetActive(false);
    cm.hideButtons = cover;
}

// The page is the result; its two labels come back through title and text. Its left edge lies at
// 80 - 430 = -350 on the strip, clear of the tabs, which end at -437.
Node* InfoPage(Node* info, const std::string& name, Label** title, Label** text) {
    Node* page = Ui::Box(info, name, {80, 0}, {860, 190});
    *title = &Ui::Text(page, name + "Title", "", {0, 50}, {840, 60}, 38, Ui::kGold, Align::Left);
    (*title)->bold = true;
    *text = &Ui::Text(page, name + "Text", "", {0, -30}, {840, 100}, 30, Ui::kInk, Align::Left);
    (*text)->wrap = true;
    return page;
}

void BuildInfo(CombatTypeStats& info, StatsControler& s) {
    // The strip is the info component's own node, so the component has to be attached to it before
    // this runs.
    Node* strip = &info.GetNode();
    strip->Add<Image>("ui.panel.inset").raycastTarget = true;
    info.statsControler = &s;
    // The four lists grow in step, so one weapon type number picks matching pictures: 2 gives
    // agility's attack, inert attack, spell and inert spell.
    for (const char* w : kWeaponTypes) {
        info.weaponActiveSpriteArray.push_back(std::string("ui.combat.attack.") + w);
        info.weaponInactiveSpriteArray.push_back(std::string("ui.combat.attack.") + w + ".inert");
        info.weaponSpellActiveSpriteArray.push_back(std::string("ui.combat.spell.") + w);
        info.weaponSpellInactiveSpriteArray.push_back(std::string("ui.combat.spell.") + w +
                                                      ".inert");
    }
    for (const char* c : kClasses) {
        info.heroSpellImageActive.push_back(std::string("spell.hero.") + c);
        info.heroSpellImageInactive.push_back(std::string("spell.hero.") + c + ".inert");
    }
    // The tab's image gets no picture here; its pointer goes to the info component, which also
    // holds the picture lists filled above.
    auto tab = [strip](const std::string& name, float y, std::function<void()> press) {
        Node* n = Ui::Box(strip, name, {-462, y}, {50, 50});
        auto& img = n->Add<Image>();
        n->Add<Button>().onPress = std::move(press);
        return &img;
    };
    // Three tabs down the strip's left side, inside its frame.
    info.weaponButton = tab("weaponButton", 54, [&info] { info.WeaponClick(); });
    info.weaponSpellButton = tab("weaponSpellButton", 0, [&info] { info.WeaponSpellClick(); });
    info.heroButton = tab("heroButton", -54, [&info] { info.HeroClick(); });
    info.weaponPanel =
        InfoPage(strip, "weaponPanel", &info.autoAttackDamage, &info.autoAttackDescription);
    info.weaponSpellPanel =
        InfoPage(strip, "weaponSpellPanel", &info.weaponSpellName, &info.weaponSpellDescription);
    info.weaponSpellName->text = info.noSpellName;
    info.weaponSpellCostImage = &Ui::Picture(info.weaponSpellPanel, "weaponSpellCostImage",
                                             "stat.energy", {330, 50}, {48, 48})
                                     .GetNode();
    info.weaponSpellCostText =
        &Ui::Text(info.weaponSpellPanel, "weaponSpellCostText", "0", {390, 50}, {80, 50}, 36)
             .GetNode();
    info.heroPanel =
        InfoPage(strip, "heroPanel", &info.nameOfHeroSpellText, &info.heroSpellDescriptionText);
    // The three pages lie on the same spot and would print over each other, so just the auto
    // attack's page starts active.
    info.weaponSpellPanel->SetActive(false);
    info.heroPanel->SetActive(false);
    info.openAudio = Ui::Sound(strip, "openAudio", "open");
    info.closeAudio = Ui::Sound(strip, "closeAudio", "close");
}

// image may be null for a box whose picture is fixed: the healing box passes nullptr, while the
// dealt and received boxes hand out theirs so that the picture can be changed.
Node* DamageBox(Node* numbers, const std::string& name, float x, float height,
                const std::string& picture, Image** image, Label** text) {
    Node* box = Ui::Box(numbers, name, {x, height}, {170, 90});
    Image& img = box->Add<Image>(picture);
    if (image) *image = &img;
    *text = &Ui::Text(box, name + "Text", "0", {0, 2}, {170, 90}, 50, Ui::kInk);
    (*text)->bold = true;
    box->SetActive(false);
    return box;
}

void BuildNumbers(Node& root, DisplayDamage& dd, StatsControler& s) {
    // A box of no size, there as an origin: a child at height 625 comes to -760 + 625 = -135 in
    // the root's coordinates.
    Node* numbers = Ui::Box(&root, "damageNumbers", kNumbersOrigin, {0, 0});
    // Positions count: entry 0 is the dealt box's first picture and entry 2 the received box's, so
    // inserting a picture before them would change what those boxes start with.
    dd.dmgColorBoxes = {"ui.damage.dealt", "ui.damage.dealt-none", "ui.damage.received",
                        "ui.damage.received-none", "ui.damage.received-999"};
    dd.damageDealtBox = DamageBox(numbers, "damageDealtBox", 170, DisplayDamage::kDealtStart,
                                  dd.dmgColorBoxes[0], &dd.dmgDealtImage, &dd.damageDealtText);
    dd.damageReciveBox = DamageBox(numbers, "damageReciveBox", -170, DisplayDamage::kReciveStart,
                                   dd.dmgColorBoxes[2], &dd.dmgReciveImage, &dd.damageReciveText);
    dd.healReciveBox = DamageBox(numbers, "healReciveBox", -330, DisplayDamage::kHealStart,
                                 "ui.damage.heal", nullptr, &dd.healReciveText);
    s.damageDealtBox = dd.damageDealtBox;
    s.damageReciveBox = dd.damageReciveBox;
    s.healReciveBox = dd.healReciveBox;
}

void BuildEffects(Node& root, CombatManager& cm) {
    Vec2 hero = L::kHero, enemy = L::kFacedCell;
    Color hit = Color::Rgb(255, 230, 200, 230), magic = Color::Rgb(150, 210, 255, 230);
    cm.enemyAnimation = Effect(root, "enemyAnimation", "stat.attack", enemy, 150, hit);
    cm.magicEnemyAnimation =
        Effect(root, "magicEnemyAnimation", "stat.intellect", enemy, 150, magic);
    cm.playerAnimation = Effect(root, "playerAnimation", "stat.attack", hero, 130, hit);
    cm.magicPlayerAnimation =
        Effect(root, "magicPlayerAnimation", "stat.intellect", hero, 130, magic);
    cm.enemyDeadAnim = Effect(root, "enemyDeadAnim", "stat.kills", enemy, 180, Ui::kInk);
    cm.bossDeadAnim = Effect(root, "bossDeadAnim", "stat.kills", enemy, 260, Ui::kGold);
    // The stars are children of the death effect but are also switched off one by one, so
    // activating the effect does not reveal them; each has to be activated through starsObject.
    // They stand at -150, 0 and 150 in index order.
    auto& stars = cm.bossDeadAnim->Add<DeathStarAnimScript>();
    for (int i = 0; i < 3; ++i) {
        Image& star = Ui::Picture(cm.bossDeadAnim, "star" + std::to_string(i), "stat.xp",
                                  {-150.0f + 150.0f * static_cast<float>(i), 170}, {90, 90});
        star.GetNode().SetActive(false);
        stars.starsObject[static_cast<std::size_t>(i)] = &star.GetNode();
    }
}

void BuildBars(Node& root, CombatManager& cm) {
    cm.activeEnemyHealthBar = HealthBar(root, "enemyHealthBar", kEnemyBar, kEnemyBarSize,
                                        "ui.bar.back", "ui.bar.enemy", &cm.enemyHealthBar);
    // Where it stands over the figure of the middle column, faced from there.
    const Vec2 bossHead = L::kFacedCell + L::kBossLift + Vec2(0, L::kBossFigure.y / 2);
    cm.activeBossHealthBar = HealthBar(root, "bossHealthBar", bossHead, kBossBarSize,
                                       "ui.bar.boss.back", "ui.bar.boss", &cm.bossHealthBar);
    // The boss figures have to be in the scene by now to be given the bar. Without them it keeps
    // the place worked out above for the middle column.
    if (auto* figures = root.GetScene()->FindObjectOfType<BossFigures>())
        figures->healthBar = cm.bossHealthBar;
    // One marker per boss of the run in a row in the HUD, beside the experience bar; a beaten
    // boss's marker goes out.
    Node* hud = root.Find("hud");
    // Without a HUD the row goes on the root with the same offsets. Six markers 40 apart run from
    // -100 to 100, and at 36 wide they span -118 to 118, inside the box's 240.
    Node* markers = Ui::Box(hud ? hud : &root, "bossTilesArray", {265, 20}, {240, 40});
    for (int i = 0; i < 6; ++i) {
        Image& m = Ui::Picture(markers, std::to_string(i), "stat.kills",
                               {-100.0f + 40.0f * static_cast<float>(i), 0}, {36, 36});
        if (i == 5) m.GetNode().color = Ui::kGold;  // the final boss
        cm.bossTilesArray.push_back(&m.GetNode());
    }
}

}  // namespace

void GameSceneCombat::Build(Scene& scene, StatsControler& stats, GameControl& control) {
    Node& root = scene.Root();
    Node* manager = Ui::Box(&root, "CombatManager", {0, 0}, {0, 0});
    auto& cm = manager->Add<CombatManager>();
    auto& dd = manager->Add<DisplayDamage>();
    // The links are set before the builders run, since those store into cm, dd and stats. The
    // button handlers keep references to cm, so it has to stay at its address as long as they can
    // be pressed.
    cm.context = stats.context;
    cm.statsControler = &stats;
    cm.gameControl = &control;
    cm.displayDamage = &dd;
    dd.combatManager = &cm;
    stats.combatManager = &cm;
    stats.displayDamage = &dd;

    BuildEffects(root, cm);
    BuildBars(root, cm);
    BuildNumbers(root, dd, stats);

    // Makes the panel reach from kPanelTop down to -960. Were the top at -200, h would be 760 and
    // the centre -200 - 380 = -580, which puts the lower edge at -960.
    float h = 960 + L::kPanelTop;
    Node* panel = Ui::Box(&root, "playerCombatPanel", {0, L::kPanelTop - h / 2}, {1080, h});
    panel->anchor = Anchor::Bottom;
    panel->Add<Image>("ui.panel").raycastTarget = true;
    cm.playerCombatPanel = panel;
    cm.playerMovePanel = scene.Find("movePanel");
    BuildButtons(panel, cm, stats);
    // Half the panel's height plus half the strip's own 200 sets the strip's lower edge exactly on
    // the panel's upper edge. Being a child, it is hidden and shown with the panel.
    Node* infoNode = Ui::Box(panel, "combatInfoPanel", {0, h / 2 + 100}, {1080, 200});
    auto& info = infoNode->Add<CombatTypeStats>();
    BuildInfo(info, stats);
    stats.combatTypeStats = &info;
    const GameContent& content = *stats.context->content;
    GameSceneCombatSpells::BuildHeroSpells(info, content.spells);
    // The content check at start has made sure every id names a spell class.
    std::string why;
    // A failure is reported on stderr and the build goes on; the spell inventory then holds null
    // from the failing id upward.
    if (!GameSceneCombatSpells::BuildWeaponSpells(*manager, cm, content.items.weaponSpells, why))
        std::fprintf(stderr, "emberline: %s\n", why.c_str());
    GameSceneCombatSpells::BuildPotionBadge(scene, stats);
    panel->SetActive(false);

    // The sounds belong to the manager's node and not to the panel, so they do not depend on the
    // panel being active.
    cm.pAttackAudio = Ui::Sound(manager, "pAttackAudio", "hit");
    cm.pClankAudio = Ui::Sound(manager, "pClankAudio", "clank");
    cm.mAttackAudio = Ui::Sound(manager, "mAttackAudio", "magicHit");
    cm.mClankAudio = Ui::Sound(manager, "mClankAudio", "magicClank");
    cm.specialAbilityAudio = Ui::Sound(manager, "specialAbilityAudio", "specialAbility");
    cm.specialAttackAudio = Ui::Sound(manager, "specialAttackAudio", "specialAttack");
    cm.combatEndAudio = Ui::Sound(manager, "combatEndAudio", "enemyDeath");
}
