#pragma once
// What an item that is used up does beyond the numbers of its record: the armour and magic
// potions, the speed scroll and the damage scroll. The item's Use runs it first, then applies
// the record's values and takes the item away. Each finds the hero record and the fight by the
// scene objects "GameManager" and "CombatManager" when it is used, since an item is a copy of a
// template that may be made anywhere.
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "game/items/ConsumableBehaviour.h"

class CombatManager;
class StatsControler;

class ConsumableItemScript : public ember::Behaviour, public ConsumableBehaviour {
  public:
    // Run by the item's Use before the record's own values.
    void UseConsumable() override = 0;

    // Tile actions a potion lasts, and the speed scroll's gain of sideways reach.
    static constexpr int32_t kPotionActions = 3;
    static constexpr int32_t kSpeedScrollReach = 15;

  protected:
    StatsControler* FindStats() const;
    CombatManager* FindCombat() const;
    // The armour potion (armor true) or the magic potion: the other potion's point goes, this
    // one's comes unless it is in force already, both together with the fight's baseline so
    // the point outlives a fight it was drunk in; the timer starts again.
    static void DrinkGuardPotion(StatsControler& s, CombatManager& cm, bool armor);
};
