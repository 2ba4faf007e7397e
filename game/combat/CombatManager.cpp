/*
 * Runs one fight at a time between the hero and an enemy. StartCombat copies the enemy's numbers
 * into fields and switches the panels; AutoAttackResolve then rolls and applies both blows at once
 * and leaves sounds, effects and the end of the turn to timed routines. ChooseCombatType waits for
 * isDamageAnimationPlay, gives the buttons back and, with the enemy down and the hero still
 * standing, calls EnemyDefeated for the rewards. These steps share the enemy's health, the fight's
 * cell and the hero's armour from before the fight, so StartCombat must come first.
 */
#include "game/combat/CombatManager.h"

#include <array>
#include <cmath>
#include <sstream>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/AmuletNames.h"
#include "game/combat/DeathStarAnimScript.h"
#include "game/combat/DisplayDamage.h"
#include "game/combat/EnemyRoster.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/GameControl.h"
#include "game/run/MapRender.h"
#include "game/run/RunCombatTutorial.h"
#include "game/run/StatsControler.h"
#include "game/run/WiredObjects.h"

using namespace ember;

namespace {

void AddToProfile(ProfileStore& p, std::string_view key, int32_t n) {
    p.AddInt(key, n);
}

}  // namespace

void CombatManager::StartCombat(const std::string& enemyName, int32_t enemyHealth,
                                int32_t enemyArmor, int32_t enemyMResist, int32_t lowEnemyDamage,
                                int32_t highEnemyDamage, int32_t xpReward, bool isMagicAttack,
                                bool isEnemyBoss, int32_t enemyLevel) {
    enemyDefeated = false;
    fightRunning = true;
    // The cell is stored because the enemy's tile is cleared later, from a timed routine.
    fightColumn = gameControl->playerPosition;
    fightRow = gameControl->playerRow;
    enemyNameStats = enemyName;
    float diffM = context->profile->readFloat(kDiffM);
    // The normal setting is swapped for its own health scale; another setting is itself the
    // multiplier. The fraction is cut, so 15 health at 1.5 gives 22. Armour and damage are not
    // scaled.
    float scale = diffM == kNormalDiffM ? kNormalHealthScale : diffM;
    enemyHealthMaxStats = std::trunc(static_cast<float>(enemyHealth) * scale);
    enemyArmorStats = enemyArmor;
    enemyMResistStats = enemyMResist;
    lowEnemyDamageStats = lowEnemyDamage;
    highEnemyDamageStats = highEnemyDamage;
    xpRewardStats = xpReward;
    isMagicAttackStats = isMagicAttack;
    isBoss = isEnemyBoss;
    enemyLevelScore = enemyLevel;
    enemyHealthStats = enemyHealthMaxStats;
    // The baseline that EnemyDefeated writes back. A bonus meant to outlast the fight must be
    // added here as well as to the live value.
    originalArmor = statsControler->armor;
    originalMresist = statsControler->mResist;
    Show(playerMovePanel, false);
    Show(playerCombatPanel, true);
    if (inGameTutorialManager && inGameTutorialManager->CombatTutorialDue()) {
        inGameTutorialManager->InvokeCombatTutorial();
        inGameTutorialManager->CombatTutorialShown();
    }
    Show(bossHealthBar, isBoss);
    Show(enemyHealthBar, !isBoss);
    SetBars(1);
    weaponSpellUse = false;
    isDamageAnimationPlay = false;
    Show(hideButtons, false);
    Show(heroSpellButton, true);
    Show(heroSpellInactiveButton, false);
    bool hasWeaponSpell = statsControler->specialAttackType != 0;
    Show(weaponSpellButton, hasWeaponSpell);
    Show(weaponSpellInactiveButton, !hasWeaponSpell);
    // Must follow the lines that show the buttons, because the check only takes buttons away.
    SpellButtonCheck();
}

// Swaps a button for its inactive picture when action points are short: the hero spell needs at
// least 2, the weapon spell its own cost. It never turns a button back on.
void CombatManager::SpellButtonCheck() {
    if (statsControler->actionPointsStats <= 1) {
        Show(heroSpellButton, false);
        Show(heroSpellInactiveButton, true);
    }
    if (statsControler->actionPointsStats < weaponSpellCost) {
        Show(weaponSpellButton, false);
        Show(weaponSpellInactiveButton, true);
    }
}

// Fills both bars, so callers need not know which one is visible.
void CombatManager::SetBars(float fill) {
    activeEnemyHealthBar->fillAmount = fill;
    activeBossHealthBar->fillAmount = fill;
}

void CombatManager::TurnOpening(bool spell) {
    // Lowered before ChooseCombatType starts to wait; a flag still raised would end the turn at
    // once.
    isDamageAnimationPlay = false;
    Show(hideButtons, true);
    Show(displayDamage->damageDealtBox, true);
    StartRoutine(DamageReciveSlower());
    displayDamage->Restart(spell);
}

int32_t CombatManager::Draw(int32_t a, int32_t b) {
    return context->random->Range(a, b);
}

void CombatManager::EnemyDamageRoll() {
    int32_t draw = Draw(lowEnemyDamageStats, highEnemyDamageStats);
    int32_t guard = isMagicAttackStats ? statsControler->mResist : statsControler->armor;
    // A draw of 3 against a guard of 5 gives 0, not -2, which would heal the hero when subtracted.
    enemyDamage = draw - guard < 0 ? 0 : draw - guard;
}

// Health drops at once; only the sound and the effect wait, in the routine picked by the attack
// type.
void CombatManager::TakeEnemyDamage() {
    statsControler->healthStats -= static_cast<float>(enemyDamage);
    SetText(displayDamage->damageReciveText, enemyDamage);
    StartRoutine(isMagicAttackStats ? MagicEnemy() : MeeleEnemy());
}

void CombatManager::EnemyAnswer() {
    EnemyDamageRoll();
    TakeEnemyDamage();
}

// Heals without passing the maximum. With a maximum of 20 and a heal of 4, 15 becomes 19, and 16
// or more becomes 20.
void CombatManager::CappedHeal(float n) {
    StatsControler& s = *statsControler;
    if (s.healthStats < s.healthMaxStats - n)
        s.healthStats += n;
    else
        s.healthStats = s.healthMaxStats;
}

void CombatManager::ShowHeal(int32_t n, bool shown) {
    // When shown is false the text still changes, but the box is left as it was, not hidden.
    if (shown) Show(displayDamage->healReciveBox, true);
    SetText(displayDamage->healReciveText, "+" + std::to_string(n));
}

void CombatManager::SetEnemyBars() {
    // A maximum of 0 would divide by zero, so the bar is simply emptied.
    SetBars(enemyHealthMaxStats != 0 ? enemyHealthStats / enemyHealthMaxStats : 0);
}

// Needs both blows applied already, since it reads the enemy's health to decide whether the death
// routine starts and refreshes the hero's displays.
void CombatManager::TurnClosing() {
    SetEnemyBars();
    if (enemyHealthStats <= 0) StartRoutine(TimeDelayEnd(0.55f));
    statsControler->UpdateAllStats();
    StartRoutine(ChooseCombatType());
}

void CombatManager::AutoAttackResolve() {
    TurnOpening(false);
    const StatsControler& s = *statsControler;
    heroDamage = Draw(s.attackLow, s.attackHigh);
    const int32_t weapon = s.typeOfActiveWeapon;
    // Types 0, 1 and 2 add strength, intellect and agility. Another type adds nothing and strikes
    // against armour below.
    if (weapon == 0) heroDamage += s.strStats;
    if (weapon == 1) heroDamage += s.intStats;
    if (weapon == 2) heroDamage += s.agiStats;
    if (weapon == 1) {
        heroDamage -= enemyMResistStats;
        Show(magicEnemyAnimation, true);
        // A roll of 4 plus 3 against a defence of 9 would be -2; the floor stops it from healing
        // the enemy and selects the clank sound.
        if (heroDamage <= 0) heroDamage = 0;
        Play(heroDamage == 0 ? mClankAudio : mAttackAudio);
    } else {
        heroDamage -= enemyArmorStats;
        if (heroDamage <= 0) heroDamage = 0;
        Play(heroDamage == 0 ? pClankAudio : pAttackAudio);
        Show(enemyAnimation, true);
    }
    enemyHealthStats -= static_cast<float>(heroDamage);
    SetText(displayDamage->damageDealtText, heroDamage);
    // The enemy answers even when this blow killed it, so both sides can fall in one turn.
    EnemyAnswer();
    TurnClosing();
}

Routine CombatManager::DamageReciveSlower() {
    // The number was already written in TakeEnemyDamage; the wait only delays its box, so it
    // follows the hero's own number.
    co_await Wait(0.2);
    displayDamage->damageReciveBox->SetActive(true);
    // The display places the box at its stored height every frame: move that, not only the box,
    // or the number jumps back down where it had drifted to.
    displayDamage->currentPositionRecive = DisplayDamage::kReciveStart;
    displayDamage->damageReciveBox->position.y = DisplayDamage::kReciveStart;
}

Routine CombatManager::MeeleEnemy() {
    co_await Wait(0.3);
    // A blow fully stopped by the guard sounds as a clank, though the hit effect still shows.
    Play(enemyDamage <= 0 ? pClankAudio : pAttackAudio);
    Show(playerAnimation, true);
}

Routine CombatManager::MagicEnemy() {
    co_await Wait(0.3);
    Play(enemyDamage <= 0 ? mClankAudio : mAttackAudio);
    Show(magicPlayerAnimation, true);
}

Routine CombatManager::TimeDelayEnd(float waitTime) {
    // The cell of the fight this turn belongs to, whatever happens during the wait.
    const int32_t column = fightColumn, row = fightRow;
    // This wait runs beside ChooseCombatType, not inside it. It handles the sound, the death
    // effect and the tile; the rewards are left to EnemyDefeated.
    co_await Wait(waitTime);
    Play(combatEndAudio);
    StartDeathAnimationAt(column, row);
}

void CombatManager::HideHitEffects() {
    Show(enemyAnimation, false);
    Show(magicEnemyAnimation, false);
    Show(playerAnimation, false);
    Show(magicPlayerAnimation, false);
}

Routine CombatManager::ChooseCombatType() {
    co_await WaitUntil([this] { return isDamageAnimationPlay; });
    HideHitEffects();
    Show(hideButtons, false);
    // Lowered again so that the next turn's wait cannot pass on this turn's signal.
    isDamageAnimationPlay = false;
    // The final boss changes its way of fighting every turn.
    if (enemyNameStats == kFinalBoss) isMagicAttackStats = !isMagicAttackStats;
    // A hero who fell in the same turn does not walk on: the game-over screen takes over.
    bool heroFallen = statsControler->healthStats <= 0;
    if (enemyHealthStats <= 0 && !heroFallen) EnemyDefeated();
}

void CombatManager::StartDeathAnimation() {
    StartDeathAnimationAt(fightColumn, fightRow);
}

void CombatManager::StartDeathAnimationAt(int32_t column, int32_t row) {
    // Once the game is over the death effect is skipped, but the tile is still cleared.
    if (!gameIsOver) {
        if (isBoss) {
            Show(bossDeadAnim, true);
            if (auto* stars = bossDeadAnim->Get<DeathStarAnimScript>()) stars->BossDeathAnimation();
        } else {
            Show(enemyDeadAnim, true);
        }
    }
    ClearEnemyTile(column, row);
}

// Uses the tilemaps set on gameControl first and falls back to the map's own. A tilemap found in
// neither place is skipped, and without a map the layers are 0 for ground and 1 for shadow.
void CombatManager::ClearEnemyTile(int32_t x, int32_t y) {
    MapRender* map = gameControl->mapRender;
    Tilemap* ground =
        gameControl->tileMap ? gameControl->tileMap : (map ? map->gameTileMap : nullptr);
    Tilemap* shadow = gameControl->shadowTileMap ? gameControl->shadowTileMap
                                                 : (map ? map->shadowTileMap : nullptr);
    if (ground) ground->ClearCell(map ? map->groundLayer : 0, x, y);
    if (shadow) shadow->ClearCell(map ? map->shadowLayer : 1, x, y);
}

// Pays the worn amulet's bonus; a name that matches none of the four pays nothing.
void CombatManager::AmuletReward(const std::string& itemName) {
    StatsControler* s = statsControler;
    if (itemName == kChaosAmulet) {
        // Both values rise together, so the hero gains a real point of health even when already
        // full.
        s->healthStats += 1;
        s->healthMaxStats += 1;
    } else if (itemName == kWealthAmulet) {
        s->goldsStats += 2;
    } else if (itemName == kLifestealAmulet) {
        CappedHeal(2);
    } else if (itemName == kStarsAmulet) {
        s->xpStats += 2;
    }
}

void CombatManager::EnemyDefeated() {
    // Rewards are paid once per fight; StartCombat lowers the flag for the next one.
    if (enemyDefeated) return;
    StatsControler* s = statsControler;
    if (isBoss) {
        // The count before this victory is the index of the tile to hide: the first boss hides
        // tile 0. Past the end of the array no tile is hidden, but the counters still rise.
        if (bossDefeated >= 0 && static_cast<std::size_t>(bossDefeated) < bossTilesArray.size())
            Show(bossTilesArray[static_cast<std::size_t>(bossDefeated)], false);
        s->bossDefeatedCounter += 1;
        bossDefeated += 1;
    }
    if (wornAmulet) AmuletReward(wornAmulet());
    // A victory gives back one action point, never above the maximum.
    if (s->actionPointsStats < s->maxActionPointsStats) s->actionPointsStats += 1;
    s->xpStats += static_cast<float>(xpRewardStats);
    gameControl->playerInCombat = true;
    Show(playerMovePanel, true);
    Show(playerCombatPanel, false);
    Show(enemyHealthBar, false);
    Show(bossHealthBar, false);
    // Spell armour lasts one fight; what equipment and potions gave stays in the baseline.
    s->armor = originalArmor;
    s->mResist = originalMresist;
    s->enemyDefeatedCount += 1;
    s->enemyLvlCount += enemyLevelScore;
    enemyDefeated = true;
    fightRunning = false;
    // Relies on enemyNameStats and isBoss still describing the beaten enemy, so it must run before
    // another StartCombat.
    CheckingTypeOfEnemy();
    s->UpdateAllStats();
}

// Hides the death effects and records the kill: one for the overall count, one for the matching
// kind of enemy and, for a boss, a flag in the profile.
void CombatManager::CheckingTypeOfEnemy() {
    Show(enemyDeadAnim, false);
    Show(bossDeadAnim, false);
    AddToProfile(*context->profile, kGladiatorAch.name, 1);
    for (const KillCounter& k : kKillCounters) {
        if (k.tileName != enemyNameStats) continue;
        // The table entry holds a pointer to a member of the hero's stats, so one loop serves
        // every counter. The first matching name ends the search.
        statsControler->*k.hero += 1;
        if (!k.profileKey.empty()) AddToProfile(*context->profile, k.profileKey, 1);
        break;
    }
    if (!isBoss) return;
    ProfileStore& p = *context->profile;
    std::vector<std::string> flags;
    // The flags are stored as text split by commas, one place for each boss in the order of
    // kBossNames.
    std::stringstream in(p.readString(kSlayerAch));
    for (std::string f; std::getline(in, f, ',');) flags.push_back(f);
    for (std::size_t i = 0; i < kBossNames.size(); ++i) {
        if (kBossNames[i] != enemyNameStats) continue;
        // A short list is filled with "0" up to this boss: "1,0" with the boss at index 3 becomes
        // "1,0,0,1". Beating the same boss again changes nothing.
        if (flags.size() <= i) flags.resize(i + 1, "0");
        flags[i] = "1";
    }
    std::string joined;
    for (std::size_t i = 0; i < flags.size(); ++i) joined += (i ? "," : "") + flags[i];
    p.writeString(kSlayerAch, joined);
}
