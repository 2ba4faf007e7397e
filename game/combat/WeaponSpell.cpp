/*
 * Holds the shared steps from which the weapon spells build a turn. A blow passes through Defend
 * and then Strike, and the enemy's side is settled by Answer or NoAnswer. All the steps are static
 * and keep their results in the combat manager and the hero's stats, so a spell holds no state of
 * the fight itself.
 */
#include "game/combat/WeaponSpell.h"

#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

int32_t WeaponSpell::D(CombatManager& cm, int32_t a, int32_t b) {
    return cm.Draw(a, b);
}

StatsControler& WeaponSpell::Hero(CombatManager& cm) {
    return *cm.statsControler;
}

int32_t WeaponSpell::Defend(CombatManager& cm, int32_t blow, Defence defence) {
    // Weapon is turned into one of the two real defences first, so the tests below can act on it.
    if (defence == Defence::Weapon)
        defence = Hero(cm).typeOfActiveWeapon == 1 ? Defence::MagicResist : Defence::Armor;
    if (defence == Defence::Armor) blow -= cm.enemyArmorStats;
    if (defence == Defence::MagicResist) blow -= cm.enemyMResistStats;
    // A blow of 5 against 8 armour gives 0; a negative blow would raise the enemy's health in
    // Strike.
    return blow < 0 ? 0 : blow;
}

void WeaponSpell::Strike(CombatManager& cm, int32_t blow) {
    cm.heroDamage = blow;
    cm.enemyHealthStats -= static_cast<float>(blow);
}

int32_t WeaponSpell::Hit(CombatManager& cm, int32_t blow, Defence defence) {
    const int32_t landed = Defend(cm, blow, defence);
    Strike(cm, landed);
    return landed;
}

void WeaponSpell::CrushOrHit(CombatManager& cm, bool crush, int32_t blow, Defence defence) {
    if (crush)
        Strike(cm, kCrushingBlow);
    else
        Hit(cm, blow, defence);
}

void WeaponSpell::Answer(CombatManager& cm, int32_t extra) {
    // The roll comes first because extra is added to the damage it leaves in enemyDamage.
    cm.EnemyDamageRoll();
    cm.enemyDamage += extra;
    Hero(cm).healthStats -= static_cast<float>(cm.enemyDamage);
}

void WeaponSpell::NoAnswer(CombatManager& cm) {
    cm.enemyDamage = 0;
}

void WeaponSpell::Heal(CombatManager& cm, int32_t amount) {
    cm.CappedHeal(static_cast<float>(amount));
    cm.ShowHeal(amount);
}

void WeaponSpell::GrowHealth(CombatManager& cm) {
    Hero(cm).healthMaxStats += 1;
    Hero(cm).healthStats += 1;
}
