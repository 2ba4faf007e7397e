// The fight's two spell actions: the hero class's own spell and the worn weapon's spell.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/combat/CombatManager.h"
#include "game/combat/DisplayDamage.h"
#include "game/combat/HeroSpellTerms.h"
#include "game/combat/WeaponSpell.h"
#include "game/run/StatsControler.h"
#include "game/run/WiredObjects.h"

using namespace ember;
using T = HeroSpellTerms;

namespace {

// Armour or resist above the blow gives 0 instead of a negative strike, which would add health to
// the enemy: 5 against armour 8 is -3 and comes back as 0.
int32_t AtLeastZero(int32_t v) {
    return v < 0 ? 0 : v;
}

}  // namespace

// WeaponSpellShow asks this only to decide on the enemy's attack routine; whatever enemyDamage the
// cast left is not touched.
bool CombatManager::SpellHoldsOffTheEnemy(int32_t spellId) {
    return spellId == 12 || spellId == 17 || spellId == 20 || spellId == 22;
}

// Id 22 is on both lists: with weapon type 1 it plays the ability sound and starts no enemy
// routine.
bool CombatManager::SpellIsAHealOfTheMind(int32_t spellId) {
    return spellId == 8 || spellId == 22;
}

// Expects n already cut by armour or resist. Health is not floored here, so a strike of 9 on an
// enemy with 4 left stores -5, and callers test for zero or below.
void CombatManager::StrikeEnemy(int32_t n, Node* hitEffect) {
    enemyHealthStats -= static_cast<float>(n);
    heroDamage = n;
    Show(hitEffect, true);
    SetText(displayDamage->damageDealtText, n);
}

// The cost goes first, then the enemy's blow is put into enemyDamage. Each class spell then
// decides whether that blow lands, by calling TakeEnemyDamage or by zeroing it.
void CombatManager::HeroSpellResolve() {
    StatsControler& s = *statsControler;
    // The button goes inert below the cost, but a key or a script may still ask: never let the
    // points go below zero.
    if (!fightRunning || s.actionPointsStats < kHeroSpellCost) return;
    isDamageAnimationPlay = false;
    s.actionPointsStats -= kHeroSpellCost;
    TurnOpening(true);
    // The enemy's blow is drawn and cut before the spell, so armour the spell grants does not
    // count until the next turn.
    EnemyDamageRoll();
    HeroSpellEffect(s.selectedCharacter);
    // Must follow the payment, since the buttons depend on the points left: 3 points leave 1 here,
    // too few for another hero spell.
    SpellButtonCheck();
    TurnClosing();
}

// A class outside the list casts nothing, though the cost is already paid and the turn still
// closes.
void CombatManager::HeroSpellEffect(int32_t heroClass) {
    switch (heroClass) {
        case T::kKnight:
            return KnightSpell();
        case T::kMage:
            return MageSpell();
        case T::kRanger:
            return RangerSpell();
        case T::kKing:
            return KingSpell();
        case T::kBarbarian:
            return BarbarianSpell();
        case T::kWarlock:
            return WarlockSpell();
        case T::kRogue:
            return RogueSpell();
        case T::kTemplar:
            return TemplarSpell();
        default:
            return;
    }
}

// The hero takes the enemy's blow even when the strike has brought the enemy to zero, because both
// results belong to the same turn.
void CombatManager::KnightSpell() {
    StatsControler& s = *statsControler;
    Play(specialAbilityAudio);
    int32_t guard = T::KnightArmor(s.strStats);
    int32_t n = Draw(T::kKnightDamage.low, T::kKnightDamage.high) + T::KnightDamage(s.strStats);
    s.armor += guard;
    StrikeEnemy(AtLeastZero(n - enemyArmorStats), enemyAnimation);
    TakeEnemyDamage();
}

// Cut by magic resist, not armour.
void CombatManager::MageSpell() {
    StatsControler& s = *statsControler;
    Play(specialAttackAudio);
    int32_t n = Draw(T::kMageDamage.low, T::kMageDamage.high) + T::MageDamage(s.intStats);
    StrikeEnemy(AtLeastZero(n - enemyMResistStats), magicEnemyAnimation);
    // The enemy is frozen: its drawn blow never lands.
    SetText(displayDamage->damageReciveText, 0);
    // EnemyDamageRoll has already filled this, and without a TakeEnemyDamage call the label and
    // the value are both cleared by hand.
    enemyDamage = 0;
}

void CombatManager::RangerSpell() {
    StatsControler& s = *statsControler;
    Play(specialAbilityAudio);
    int32_t h = Draw(T::kRangerHeal.low, T::kRangerHeal.high) + T::RangerHeal(s.agiStats);
    CappedHeal(static_cast<float>(h));
    SetText(displayDamage->damageReciveText, 0);
    // The label gets the drawn heal, not the health gained: 4 below the maximum with h at 10, the
    // hero gains 4 and reads "+10".
    ShowHeal(h);
    SetText(displayDamage->damageDealtText, 0);
    heroDamage = 0;
    enemyDamage = 0;
}

void CombatManager::KingSpell() {
    StatsControler& s = *statsControler;
    Play(specialAbilityAudio);
    // Gold is drawn before damage. The draws share one seeded source, so swapping them would
    // change what a given seed yields.
    int32_t gold = Draw(T::kKingGold.low, T::kKingGold.high) + T::KingGold(s.vitStats);
    // Both gold counters take the same gain.
    s.goldsStats += gold;
    s.goldCount += gold;
    int32_t n = Draw(T::kKingDamage.low, T::kKingDamage.high) + T::KingDamage(s.vitStats);
    StrikeEnemy(AtLeastZero(n - enemyArmorStats), enemyAnimation);
    TakeEnemyDamage();
}

void CombatManager::BarbarianSpell() {
    StatsControler& s = *statsControler;
    Play(specialAttackAudio);
    int32_t n =
        Draw(T::kBarbarianDamage.low, T::kBarbarianDamage.high) + T::BarbarianDamage(s.strStats);
    // The cut lasts the fight and stops at no armour.
    enemyArmorStats = std::max(enemyArmorStats - 1, 0);
    // The armour cut comes first so that this blow already profits from it: 10 against armour 3
    // strikes for 8, not 7.
    StrikeEnemy(AtLeastZero(n - enemyArmorStats), enemyAnimation);
    TakeEnemyDamage();
}

void CombatManager::WarlockSpell() {
    StatsControler& s = *statsControler;
    Play(specialAttackAudio);
    // Floored before use because n is the heal as well as the strike. The heal is the full n, even
    // if the enemy had less health left.
    int32_t n = AtLeastZero(Draw(T::kWarlockDamage.low, T::kWarlockDamage.high) +
                            T::WarlockDamage(s.intStats) - enemyMResistStats);
    StrikeEnemy(n, magicEnemyAnimation);
    CappedHeal(static_cast<float>(n));
    // A blow that the enemy's resist swallowed drinks nothing: no heal box for it.
    ShowHeal(n, n != 0);
    TakeEnemyDamage();
}

void CombatManager::RogueSpell() {
    StatsControler& s = *statsControler;
    Play(specialAttackAudio);
    // The blow is taken before the strike here, the reverse of the knight, king, barbarian and
    // warlock.
    TakeEnemyDamage();
    // A critical strike through armour and resist alike, whatever the weapon.
    int32_t n = T::RogueWeapon(Draw(s.attackLow, s.attackHigh)) + T::RogueAgility(s.agiStats);
    // Nothing is subtracted from n, so it needs no armour or resist term and no floor.
    StrikeEnemy(n, enemyAnimation);
}

void CombatManager::TemplarSpell() {
    StatsControler& s = *statsControler;
    Play(specialAbilityAudio);
    int32_t t = Draw(T::kTemplarGuard.low, T::kTemplarGuard.high);
    int32_t h = Draw(T::kTemplarHeal.low, T::kTemplarHeal.high) + T::TemplarHeal(s.vitStats);
    // A draw of 1 gives magic resist, any other value armour.
    if (t == 1)
        s.mResist += 1;
    else
        s.armor += 1;
    CappedHeal(static_cast<float>(h));
    ShowHeal(h);
    TakeEnemyDamage();
    // StrikeEnemy normally sets this label and heroDamage; no strike is made here, so both are
    // zeroed directly.
    SetText(displayDamage->damageDealtText, 0);
    heroDamage = 0;
}

// Unlike the hero spell, the cast runs before TurnOpening and no enemy blow is drawn here: the
// spell object does its own damage and leaves the results in heroDamage and enemyDamage for the
// labels and sounds below.
void CombatManager::WeaponSpellResolve() {
    StatsControler& s = *statsControler;
    const int32_t id = s.specialAttackType;
    // The lower bound is tested first because a negative id cast to size_t would become huge. With
    // 5 entries, ids 1 to 4 pass if their entry is not null.
    const bool known = id >= 1 && static_cast<std::size_t>(id) < weaponSpellsInventory.size() &&
                       weaponSpellsInventory[static_cast<std::size_t>(id)];
    if (!fightRunning) return;
    // Refused before the payment, so an unknown id costs no points.
    if (!known) {
        if (!unknownSpellLogged)
            std::fprintf(stderr, "emberline: the worn weapon's spell id %d names no spell\n", id);
        unknownSpellLogged = true;
        return;
    }
    if (s.actionPointsStats < weaponSpellCost) return;
    // Cleared before the cast so that a spell which deals or takes nothing shows 0 and not the
    // last turn's numbers.
    heroDamage = 0;
    enemyDamage = 0;
    s.actionPointsStats -= weaponSpellCost;
    weaponSpellsInventory[static_cast<std::size_t>(id)]->CastWeaponSpell();
    TurnOpening(true);
    SetText(displayDamage->damageDealtText, heroDamage);
    SetText(displayDamage->damageReciveText, enemyDamage);
    SetEnemyBars();
    // Starts the delayed end of the fight but does not return: the sounds, the stats update and
    // ChooseCombatType still follow.
    if (enemyHealthStats <= 0) StartRoutine(TimeDelayEnd(0.55f));
    SpellButtonCheck();
    WeaponSpellShow(id);
    s.UpdateAllStats();
    StartRoutine(ChooseCombatType());
}

// The spell has dealt and taken its damage already; this only plays and shows it.
void CombatManager::WeaponSpellShow(int32_t id) {
    // Only weapon type 1 looks for a heal; a healing id cast with another type goes through the
    // physical sounds below.
    if (statsControler->typeOfActiveWeapon == 1) {
        if (SpellIsAHealOfTheMind(id)) {
            Play(specialAbilityAudio);
        } else {
            // A cast that dealt no damage clanks instead of hitting.
            Play(heroDamage <= 0 ? mClankAudio : mAttackAudio);
            Show(magicEnemyAnimation, true);
        }
    } else {
        Play(heroDamage <= 0 ? pClankAudio : pAttackAudio);
        Show(enemyAnimation, true);
    }
    if (!SpellHoldsOffTheEnemy(id)) StartRoutine(isMagicAttackStats ? MagicEnemy() : MeeleEnemy());
}
