/*
 * Builds a fight in memory and steps it by hand at a fixed frame time, so a test can play out
 * turns and read the results from public fields. The constructor seeds the random draws, wires the
 * components to each other and to plain nodes, ticks once so that they start, and only then sets
 * the hero's numbers. A test then calls Start to open a fight, Turn or Run to let time pass, and
 * looks at the hero record, the nodes or the recorded sounds. Nothing advances between those
 * calls.
 */
#pragma once
#include "tests/game/TestSupport.h"
// A small run screen for fights: "GameManager" with the hero record and the run driver,
// "CombatManager" with the fight and the damage display, the panels, bars and boss markers the
// fight shows and hides, and the fight's sounds on a recording backend.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/CombatManager.h"
#include "game/combat/DisplayDamage.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameControl.h"
#include "game/run/StatsControler.h"

namespace combat_test {

// A fixed step keeps results independent of how fast the machine runs.
inline constexpr float kFrame = 1.0f / 60.0f;

// Each clip lasts 0.2 seconds, which is 12 frames. A clip given to Sound should be named here as
// well, since the backend is told only of these.
struct RecordedSounds : SoundRecorder {
    RecordedSounds()
        : SoundRecorder({"hit", "clank", "magicHit", "magicClank", "enemyDeath", "bossDeath",
                         "levelUp", "specialAbility", "specialAttack"},
                        0.2) {}
};
using ScratchProfile = ::ScratchProfile;

// The order of the members matters, as they are built from top to bottom and destroyed in reverse.
// The wiring check is off before any component exists, and the profile and audio backend are there
// before the scene that uses them and outlive it.
struct Fight {
    PartialWiring wiring;
    ScratchProfile p;
    RecordedSounds sounds;
    ember::Scene scene{"GameScene"};
    ember::Node* gm = scene.Root().AddChild("GameManager");
    StatsControler& stats = WithContext(gm->Add<StatsControler>(), p.context);
    GameControl& control = WithContext(gm->Add<GameControl>(), p.context);
    ember::Node* cmNode = scene.Root().AddChild("CombatManager");
    CombatManager& cm = WithContext(cmNode->Add<CombatManager>(), p.context);
    DisplayDamage& dd = cmNode->Add<DisplayDamage>();

    explicit Fight(uint64_t seed = 7) {
        // Seeding comes before the first tick, so draws made while the components start repeat
        // from run to run as well.
        p.random.Seed(seed);
        cm.statsControler = &stats;
        cm.gameControl = &control;
        cm.displayDamage = &dd;
        // The fight and the damage display point at each other, so both links have to be set.
        dd.combatManager = &cm;
        cm.playerMovePanel = Node("playerMovePanel");
        cm.playerCombatPanel = Node("playerCombatPanel");
        // Outside a fight the move panel is showing and the combat panel is hidden.
        cm.playerCombatPanel->SetActive(false);
        cm.hideButtons = Node("hideButtons");
        cm.enemyHealthBar = Node("enemyHealthBar");
        cm.bossHealthBar = Node("bossHealthBar");
        cm.activeEnemyHealthBar = &cm.enemyHealthBar->Add<ember::Image>();
        cm.activeBossHealthBar = &cm.bossHealthBar->Add<ember::Image>();
        cm.heroSpellButton = Node("heroSpellButton");
        cm.heroSpellInactiveButton = Node("heroSpellInactiveButton");
        cm.weaponSpellButton = Node("weaponSpellButton");
        cm.weaponSpellInactiveButton = Node("weaponSpellInactiveButton");
        cm.enemyAnimation = Node("enemyAnimation");
        cm.playerAnimation = Node("playerAnimation");
        cm.magicEnemyAnimation = Node("magicEnemyAnimation");
        cm.magicPlayerAnimation = Node("magicPlayerAnimation");
        cm.enemyDeadAnim = Node("enemyDeadAnim");
        cm.bossDeadAnim = Node("bossDeadAnim");
        for (int i = 0; i < 6; ++i) cm.bossTilesArray.push_back(Node("boss" + std::to_string(i)));
        cm.pAttackAudio = Sound("hit");
        cm.pClankAudio = Sound("clank");
        cm.mAttackAudio = Sound("magicHit");
        cm.mClankAudio = Sound("magicClank");
        cm.combatEndAudio = Sound("enemyDeath");
        cm.specialAbilityAudio = Sound("specialAbility");
        cm.specialAttackAudio = Sound("specialAttack");
        // Effects begin hidden, so a test that finds one active knows that the fight showed it.
        for (ember::Node* effect : {cm.enemyAnimation, cm.playerAnimation, cm.magicEnemyAnimation,
                                    cm.magicPlayerAnimation, cm.enemyDeadAnim, cm.bossDeadAnim})
            effect->SetActive(false);
        dd.dmgColorBoxes = {"dealt", "dealt-none", "received", "received-none", "received-999"};
        dd.damageDealtBox = Node("damageDealtBox");
        dd.dmgDealtImage = &dd.damageDealtBox->Add<ember::Image>();
        dd.damageDealtText = &dd.damageDealtBox->AddChild("text")->Add<ember::Label>();
        dd.damageReciveBox = Node("damageReciveBox");
        dd.dmgReciveImage = &dd.damageReciveBox->Add<ember::Image>();
        dd.damageReciveText = &dd.damageReciveBox->AddChild("text")->Add<ember::Label>();
        dd.healReciveBox = Node("healReciveBox");
        dd.healReciveText = &dd.healReciveBox->AddChild("text")->Add<ember::Label>();
        dd.healReciveBox->SetActive(false);
        // The numbers below must be set after this tick, or whatever the components write as they
        // start would replace them.
        scene.Tick(kFrame);  // creation and start of the hero record and the run driver
        // A plain hero whose attributes grant nothing, so every number below is the test's own.
        stats.statsLevelBoosting = 1000;
        stats.healthStats = stats.healthMaxStats = 50;
        // Low and high are equal, so the hero's attack range holds a single value, 5.
        stats.attackLow = stats.attackHigh = 5;
        stats.strStats = stats.intStats = stats.agiStats = 0;
        stats.armor = stats.mResist = 0;
        stats.typeOfActiveWeapon = 0;
        stats.actionPointsStats = stats.maxActionPointsStats = 3;
        stats.xpStats = 0;
        control.playerInCombat = false;
        // The result is dropped on purpose: this takes sounds logged during set-up out of the way
        // of the test's own.
        RecordedSounds::Played();
    }

    // Inside this struct the bare name Node means this method, so the type has to be written
    // ember::Node.
    ember::Node* Node(const std::string& name) { return scene.Root().AddChild(name); }
    // Sound("hit") makes a child "hitAudio" under "CombatManager" with a source for the clip
    // "hit".
    ember::AudioSource* Sound(const std::string& clip) {
        return &cmNode->AddChild(clip + "Audio")->Add<ember::AudioSource>(clip);
    }
    // A fight against an enemy whose health on Normal is trunc(health x 0.7).
    void Start(const std::string& name, int32_t health, int32_t low, int32_t high,
               bool magic = false, bool boss = false, int32_t armor = 0, int32_t mresist = 0) {
        // StartCombat takes armor and mresist before low and high, unlike Start; all four are
        // integers, so a swap would compile unnoticed.
        cm.StartCombat(name, health, armor, mresist, low, high, 4, magic, boss, 3);
    }
    // Adding 0.5 rounds to the nearest whole frame, so a product that lands just under a whole
    // number does not lose one. 1.25 seconds gives 75.5, cut to 75 ticks; 0 seconds gives none.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) scene.Tick(kFrame);
    }
    // One auto attack and the whole turn after it.
    void Turn() {
        // The attack is only set off here; the 75 ticks after it let the timed rest of the turn
        // play out before the test looks.
        cm.AutoAttackResolve();
        Run(1.25f);
    }
};

}  // namespace combat_test
