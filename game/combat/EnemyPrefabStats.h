#pragma once
// The enemy record of an enemy tile. The enemy's name is its tile's name.
#include <cstdint>

#include "engine/scene/Behaviour.h"

class EnemyPrefabStats : public ember::Behaviour {
  public:
    EMBER_FIELDS(EnemyPrefabStats, enemyLevel, enemyHealth, enemyArmor, enemyMResist,
                 lowEnemyDamage, highEnemyDamage, xpReward, isMagicAttack, isEnemyBoss)
    int32_t enemyLevel = 1;
    int32_t enemyHealth = 1;
    int32_t enemyArmor = 0;
    int32_t enemyMResist = 0;
    int32_t lowEnemyDamage = 0;
    int32_t highEnemyDamage = 0;
    int32_t xpReward = 0;
    bool isMagicAttack = false;
    bool isEnemyBoss = false;
};
