#pragma once
// The fight: a turn-based duel between the hero and one enemy, on the scene object
// "CombatManager". The hero strikes, the enemy answers in the same turn, both results land at
// once, and the turn then plays out its effects for about a second before the next choice.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Image;
class Node;
}  // namespace ember

class StatsControler;
class GameControl;
class InGameTutorialManager;
class DisplayDamage;
class WeaponSpell;

struct GameContext;
class CombatManager : public ember::Behaviour {
  public:
    EMBER_FIELDS(CombatManager, context, enemyNameStats, enemyHealthStats, enemyHealthMaxStats,
                 enemyArmorStats, enemyMResistStats, lowEnemyDamageStats, highEnemyDamageStats,
                 xpRewardStats, isMagicAttackStats, isBoss, enemyLevelScore, heroDamage,
                 enemyDamage, weaponSpellCost, originalArmor, originalMresist, weaponSpellUse,
                 isDamageAnimationPlay, enemyDefeated, bossDefeated, gameIsOver, playerMovePanel,
                 playerCombatPanel, hideButtons, enemyHealthBar, bossHealthBar, heroSpellButton,
                 heroSpellInactiveButton, weaponSpellButton, weaponSpellInactiveButton,
                 bossTilesArray, enemyAnimation, magicEnemyAnimation, playerAnimation,
                 magicPlayerAnimation, enemyDeadAnim, bossDeadAnim)
    GameContext* context = nullptr;

    // "Normal" keeps its historic health scale of 0.7 rather than its multiplier.
    static constexpr float kNormalDiffM = 0.8f;
    static constexpr float kNormalHealthScale = 0.7f;

    // The run driver calls this with the tile's name and its enemy record.
    void StartCombat(const std::string& enemyName, int32_t enemyHealth, int32_t enemyArmor,
                     int32_t enemyMResist, int32_t lowEnemyDamage, int32_t highEnemyDamage,
                     int32_t xpReward, bool isMagicAttack, bool isEnemyBoss, int32_t enemyLevel);
    void AutoAttackResolve();
    // The hero and weapon spells arrive with their own subsystems; until then their buttons
    // press into nothing.
    void HeroSpellResolve();
    void WeaponSpellResolve();
    void EnemyDefeated();
    // Counts the beaten enemy by name for the quest log and the achievements.
    void CheckingTypeOfEnemy();
    void StartDeathAnimation();
    // The spell buttons go inert when the hero cannot pay for them.
    void SpellButtonCheck();
    // The victory bonus of the worn amulet, by its item name.
    void AmuletReward(const std::string& itemName);

    ember::Routine ChooseCombatType();
    ember::Routine MagicEnemy();
    ember::Routine MeeleEnemy();
    ember::Routine DamageReciveSlower();
    ember::Routine TimeDelayEnd(float waitTime);

    // The first and last steps every action shares; the spells use them too.
    void TurnOpening(bool spell);
    void EnemyAnswer();
    void TurnClosing();

    // References fixed by the scene builder.
    StatsControler* statsControler = nullptr;
    GameControl* gameControl = nullptr;
    InGameTutorialManager* inGameTutorialManager = nullptr;
    DisplayDamage* displayDamage = nullptr;
    // The name of the item in the amulet slot ("" when empty); the equipment wires it.
    std::function<std::string()> wornAmulet;

    ember::Node *playerMovePanel = nullptr, *playerCombatPanel = nullptr;
    ember::Node* hideButtons = nullptr;
    ember::Node* enemyHealthBar = nullptr;
    ember::Image* activeEnemyHealthBar = nullptr;
    ember::Node* bossHealthBar = nullptr;
    ember::Image* activeBossHealthBar = nullptr;
    ember::Node *heroSpellButton = nullptr, *heroSpellInactiveButton = nullptr;
    ember::Node *weaponSpellButton = nullptr, *weaponSpellInactiveButton = nullptr;

    // The fight copy of the enemy.
    std::string enemyNameStats;
    float enemyHealthStats = 0;
    float enemyHealthMaxStats = 0;
    int32_t enemyArmorStats = 0;
    int32_t enemyMResistStats = 0;
    int32_t lowEnemyDamageStats = 0;
    int32_t highEnemyDamageStats = 0;
    int32_t xpRewardStats = 0;
    bool isMagicAttackStats = false;
    bool isBoss = false;
    int32_t enemyLevelScore = 0;

    int32_t heroDamage = 0;
    int32_t enemyDamage = 0;
    int32_t weaponSpellCost = 0;
    int32_t originalArmor = 0;
    int32_t originalMresist = 0;
    bool weaponSpellUse = false;
    bool isDamageAnimationPlay = false;
    bool enemyDefeated = false;

    std::vector<ember::Node*> bossTilesArray;
    int32_t bossDefeated = 0;
    std::vector<WeaponSpell*> weaponSpellsInventory;  // by spell id

    ember::Node *enemyAnimation = nullptr, *magicEnemyAnimation = nullptr;
    ember::Node *playerAnimation = nullptr, *magicPlayerAnimation = nullptr;
    ember::Node *enemyDeadAnim = nullptr, *bossDeadAnim = nullptr;

    ember::AudioSource *pAttackAudio = nullptr, *pClankAudio = nullptr, *mAttackAudio = nullptr,
                       *mClankAudio = nullptr;
    ember::AudioSource *specialAbilityAudio = nullptr, *specialAttackAudio = nullptr;
    ember::AudioSource* combatEndAudio = nullptr;

    bool gameIsOver = false;

  private:
    void SetBars(float fill);
    void HideHitEffects();
    void ClearEnemyTile();
};
