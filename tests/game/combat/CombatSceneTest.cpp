/*
 * Builds the fight's part of the run screen with the shipped content and checks that its objects
 * are joined up and answer to input. CombatScreen writes the hero's class to a scratch profile,
 * runs the builder, lets one frame pass and looks up the fight and its info panel by node name.
 * The tests then go through the scene as a player would, pressing the attack button and opening
 * the tabs, and read back texts and pictures. The hero's stats are the shared source: both the
 * blow and the panel's texts are worked out from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/CombatTypeStats.h"
#include "game/profile/ProfileKeys.h"
#include "game/scenes/GameSceneCombat.h"
#include "tests/game/ShippedContent.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

// Members are made in the order they are declared, and that order matters: the profile comes
// before the two components that take its context, and the scene before the GameManager node that
// holds them. Destruction runs the other way, so the scene goes while the profile still exists.
// Moving a member up or down can leave a reference to something not yet made.
struct CombatScreen {
    PartialWiring wiring;  // only the fight's part of the run screen is built
    combat_test::ScratchProfile p;
    ember::Scene scene{"GameScene"};
    ember::Node* gm = scene.Root().AddChild("GameManager");
    StatsControler& stats = WithContext(gm->Add<StatsControler>(), p.context);
    GameControl& control = WithContext(gm->Add<GameControl>(), p.context);
    CombatManager* cm = nullptr;
    CombatTypeStats* info = nullptr;
    explicit CombatScreen(int32_t heroClass = 0) {
        WithShippedContent(p.context);
        // The class goes into the profile before the build and the first frame, because the
        // spell's name is already expected on the panel when this constructor returns.
        p.profile.writeInt(kSelectedCharacter, heroClass);
        // The panel is placed by hand ahead of the build. The builder test wants playerMovePanel
        // set, and the button test expects StartCombat to hide this node.
        scene.Root().AddChild("movePanel");
        GameSceneCombat::Build(scene, stats, control);
        // One frame passes before the lookups, and the hero's numbers are set only after it, so
        // nothing that happens in that frame can overwrite them.
        scene.Tick(combat_test::kFrame);
        cm = scene.Find("CombatManager")->Get<CombatManager>();
        info = scene.Find("combatInfoPanel")->Get<CombatTypeStats>();
        stats.statsLevelBoosting = 1000;
        stats.healthStats = stats.healthMaxStats = 40;
        // With strength 3 this makes a blow of 5 before armour, the number both the fight and the
        // info panel start from in the button test.
        stats.attackLow = stats.attackHigh = 2;
        stats.strStats = 3;
    }
};

TEST(CombatScene, BuilderWiresTheFightAndItsPanel) {
    CombatScreen s;
    // The two asserts stop the test here if a lookup found nothing, since the lines below follow
    // both pointers.
    ASSERT_NE(s.cm, nullptr);
    ASSERT_NE(s.info, nullptr);
    const CombatManager& cm = *s.cm;
    // The pointers have different types, so each is cast to a plain const void* to fit in one
    // list. The check says only that a link is set, not that it leads to the right node; that is
    // left to the tests that press and read. A link added to the fight needs an entry here to be
    // covered.
    for (const void* p : {static_cast<const void*>(cm.statsControler),
                          static_cast<const void*>(cm.gameControl),
                          static_cast<const void*>(cm.displayDamage),
                          static_cast<const void*>(cm.playerMovePanel),
                          static_cast<const void*>(cm.playerCombatPanel),
                          static_cast<const void*>(cm.hideButtons),
                          static_cast<const void*>(cm.enemyHealthBar),
                          static_cast<const void*>(cm.activeEnemyHealthBar),
                          static_cast<const void*>(cm.bossHealthBar),
                          static_cast<const void*>(cm.activeBossHealthBar),
                          static_cast<const void*>(cm.heroSpellButton),
                          static_cast<const void*>(cm.heroSpellInactiveButton),
                          static_cast<const void*>(cm.weaponSpellButton),
                          static_cast<const void*>(cm.weaponSpellInactiveButton),
                          static_cast<const void*>(cm.enemyAnimation),
                          static_cast<const void*>(cm.magicEnemyAnimation),
                          static_cast<const void*>(cm.playerAnimation),
                          static_cast<const void*>(cm.magicPlayerAnimation),
                          static_cast<const void*>(cm.enemyDeadAnim),
                          static_cast<const void*>(cm.bossDeadAnim),
                          static_cast<const void*>(cm.pAttackAudio),
                          static_cast<const void*>(cm.pClankAudio),
                          static_cast<const void*>(cm.mAttackAudio),
                          static_cast<const void*>(cm.mClankAudio),
                          static_cast<const void*>(cm.combatEndAudio),
                          static_cast<const void*>(cm.displayDamage->damageDealtText),
                          static_cast<const void*>(cm.displayDamage->damageReciveText),
                          static_cast<const void*>(cm.displayDamage->healReciveText),
                          static_cast<const void*>(s.info->autoAttackDamage),
                          static_cast<const void*>(s.info->weaponSpellName),
                          static_cast<const void*>(s.stats.autoAttackCombatButton),
                          static_cast<const void*>(s.stats.weaponAttackCombatButtonInactive)})
        EXPECT_NE(p, nullptr);
    EXPECT_EQ(cm.bossTilesArray.size(), 6u);
    EXPECT_EQ(s.stats.combatButtonSprites.size(), 9u);
    // The links also have to run back from the stats to the fight and the panel: a change of stats
    // refreshes the panel's texts, as the spell test below relies on.
    EXPECT_EQ(s.stats.combatManager, s.cm);
    EXPECT_EQ(s.stats.combatTypeStats, s.info);
    // The fight's panel is built hidden and shows only when a fight starts.
    EXPECT_FALSE(cm.playerCombatPanel->ActiveSelf());
}

// Goes through the button in the scene and not through AutoAttackResolve, so a button built
// without its action fails here. The second half switches between the info tabs and checks that
// the open tab shows its full picture and the closed one its inert picture.
TEST(CombatScene, PressingAutoAttackFightsAndTheInfoTabsSwitchPages) {
    CombatScreen s;
    s.cm->StartCombat("Wolf", 100, 1, 0, 1, 1, 3, false, false, 1);
    EXPECT_FALSE(s.scene.Find("movePanel")->ActiveSelf());
    auto* attack = s.scene.Find("playerCombatPanel/autoAttackButton")->Get<ember::Button>();
    ASSERT_NE(attack, nullptr);
    attack->Press();
    EXPECT_EQ(s.cm->heroDamage, 4);  // 2 + strength 3 - armour 1
    // 100 health is 70 at seven tenths, and the blow takes 4 of it.
    EXPECT_EQ(s.cm->enemyHealthStats, 66.0f);
    EXPECT_TRUE(s.scene.Find("playerCombatPanel/hideButtons")->ActiveSelf());

    s.info->WeaponStatsUpdate();
    // The panel shows the blow before any enemy's armour: attack 2 to 2 plus strength 3 reads 5-5,
    // although the same blow has just dealt 4.
    EXPECT_EQ(s.info->autoAttackDamage->text, "Physical Damage: 5-5");
    s.info->WeaponSpellClick();
    EXPECT_FALSE(s.info->weaponPanel->ActiveSelf());
    EXPECT_TRUE(s.info->weaponSpellPanel->ActiveSelf());
    EXPECT_FALSE(s.info->weaponSpellCostText->ActiveSelf());  // "None": no cost shown
    EXPECT_EQ(s.info->weaponSpellButton->picture, "ui.combat.spell.strength");
    EXPECT_EQ(s.info->weaponButton->picture, "ui.combat.attack.strength.inert");
    s.info->HeroClick();
    EXPECT_TRUE(s.info->heroPanel->ActiveSelf());
    EXPECT_EQ(s.info->heroButton->picture, "spell.hero.knight");
    // Weapon type 1 moves the panel over to intellect: attack 2 plus intellect 4 reads 6-6, the
    // wording turns to magic, and strength 3 no longer counts. The texts are asked for again below
    // because the fields are changed directly.
    s.stats.typeOfActiveWeapon = 1;
    s.stats.intStats = 4;
    s.info->WeaponClick();
    s.info->WeaponStatsUpdate();
    EXPECT_TRUE(s.info->weaponPanel->ActiveSelf());
    EXPECT_EQ(s.info->autoAttackDamage->text, "Magic Damage: 6-6");
    EXPECT_EQ(s.info->weaponButton->picture, "ui.combat.attack.intellect");
}

// One row for each class number from 0 to 7, with class 0 twice. Strength 7 and 12 show that the
// armour and the damage of its spell both grow with the attribute, from 3 and 6-8 to 4 and 10-12.
// Class 6 has weapon numbers of its own, 2-4 in place of 1-3, because its spell scales with the
// weapon too. The expected texts are compared whole, so a change to wording or scaling in the
// shipped content has to be made here as well.
TEST(CombatScene, TheHeroTabNamesTheClassSpellAndItsNumbersFollowTheAttributes) {
    struct Case {
        int32_t heroClass, str, vit, intel, agi, low, high;
        std::string name, description;
    };
    // clang-format off
    const std::vector<Case> cases{
        {0, 12, 0, 0, 0, 1, 3, "Shield Slam", "Receive 4 Armor until the end of combat and deal 10-12 damage. (Strength scale)"},
        {0, 7, 0, 0, 0, 1, 3, "Shield Slam", "Receive 3 Armor until the end of combat and deal 6-8 damage. (Strength scale)"},
        {1, 0, 0, 6, 0, 1, 3, "Frost Bolt", "Freeze enemy for 1 turn and deal 6-9 damage. (Intellect scale)"},
        {2, 0, 0, 0, 3, 1, 3, "Herbal Remedy", "Heal yourself for 2-6, prevent all damage this turn. (Agility scale)"},
        {3, 0, 4, 0, 0, 1, 3, "Royal Tribute", "Receive 2-3 Gold and deal 4-6 damage. (Vitality scale)"},
        {4, 9, 0, 0, 0, 1, 3, "Sunder", "Deal 10-12 damage and enemy loses 1 Armor. (Strength scale)"},
        {5, 0, 0, 3, 0, 1, 3, "Life Drain", "Perform attack that has lifesteal and deals 3-5 damage. (Intellect scale)"},
        {6, 0, 0, 0, 3, 2, 4, "Backstab", "Critical attack deals 7-10 damage and ignores enemy armor. (Agility and Weapon scale)"},
        {7, 0, 9, 0, 0, 1, 3, "Holy Ward", "Receive 1 Armor or 1 Magic Resist until end of combat and heal for 7-9. (Vitality scale)"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Names the row in a failure message, since the checks below are the same for all rows.
        SCOPED_TRACE(c.description);
        CombatScreen s(c.heroClass);
        // The name depends on the class alone and is there before any attribute is set, while the
        // description has to wait for UpdateAllStats.
        EXPECT_EQ(s.info->nameOfHeroSpellText->text, c.name);
        s.stats.strStats = c.str, s.stats.vitStats = c.vit, s.stats.intStats = c.intel;
        s.stats.agiStats = c.agi, s.stats.attackLow = c.low, s.stats.attackHigh = c.high;
        // Setting the fields does not by itself rewrite the description; this call carries the new
        // attributes over to the panel.
        s.stats.UpdateAllStats();
        EXPECT_EQ(s.info->heroSpellDescriptionText->text, c.description);
        s.info->HeroClick();
        EXPECT_TRUE(s.info->heroPanel->ActiveSelf());
        // The pictures are looked up by class number, so their order in heroSpellImageActive has
        // to follow the numbering of the classes.
        EXPECT_EQ(s.info->heroButton->picture,
                  s.info->heroSpellImageActive[static_cast<std::size_t>(c.heroClass)]);
    }
}

}  // namespace
