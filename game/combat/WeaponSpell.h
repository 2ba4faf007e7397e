#pragma once
// A weapon's spell. Each spell works out the whole exchange of its turn itself, the hero's blow
// and the enemy's answer, and applies both; the combat manager frames the cast with its price,
// the numbers, the sounds and the end of the turn. The spells sit on the "weaponSpellsInventory"
// object under "CombatManager", one per spell id.
#include <cstdint>

#include "engine/scene/Behaviour.h"

class CombatManager;
class StatsControler;

class WeaponSpell : public ember::Behaviour {
  public:
    virtual void CastWeaponSpell() = 0;

  protected:
    // Kills every enemy below 999 health; the dealt number then reads 999.
    static constexpr int32_t kCrushingBlow = 999;

    // What stands against a blow: nothing, the enemy's armour, its magic resist, or the one the
    // worn weapon meets (magic resist for an intellect weapon, armour otherwise).
    enum class Defence { None, Armor, MagicResist, Weapon };

    // The fight's draw, a to b both included. Where b is below a (a weak weapon's lowered
    // bounds) the draw gives a.
    static int32_t D(CombatManager& cm, int32_t a, int32_t b);
    static StatsControler& Hero(CombatManager& cm);
    // The blow less the defence, raised to 0.
    static int32_t Defend(CombatManager& cm, int32_t blow, Defence defence);
    // The blow lands on the enemy as it is.
    static void Strike(CombatManager& cm, int32_t blow);
    // Defend, then strike; the blow that landed.
    static int32_t Hit(CombatManager& cm, int32_t blow, Defence defence);
    // The crushing blow past every defence when `crush`, else the blow against the defence.
    static void CrushOrHit(CombatManager& cm, bool crush, int32_t blow, Defence defence);
    // The enemy's ordinary answer, plus `extra` after its raise to 0.
    static void Answer(CombatManager& cm, int32_t extra = 0);
    // The enemy is held off: no damage either way from it.
    static void NoAnswer(CombatManager& cm);
    // A capped heal shown in the heal box.
    static void Heal(CombatManager& cm, int32_t amount);
    // One more point of maximum and current health.
    static void GrowHealth(CombatManager& cm);
};
