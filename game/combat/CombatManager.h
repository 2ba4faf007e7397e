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
class RunCombatTutorial;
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
                 magicPlayerAnimation, enemyDeadAnim, bossDeadAnim, fightRunning, fightColumn,
                 fightRow)
    GameContext* context = nullptr;

    // "Normal" keeps its historic health scale of 0.7 rather than its multiplier.
    static constexpr float kNormalDiffM = 0.8f;
    static constexpr float kNormalHealthScale = 0.7f;
    // Every hero spell costs this many action points.
    static constexpr int32_t kHeroSpellCost = 2;
    // The weapon spells after which the enemy makes no attack, and the healing spells that an
    // intellect weapon casts with the ability sound instead of a magic hit (content ids).
    static constexpr int32_t kSpellIdCount = 28;
    static bool SpellHoldsOffTheEnemy(int32_t spellId);
    static bool SpellIsAHealOfTheMind(int32_t spellId);

    // The run driver calls this with the tile's name and its enemy record.
    void StartCombat(const std::string& enemyName, int32_t enemyHealth, int32_t enemyArmor,
                     int32_t enemyMResist, int32_t lowEnemyDamage, int32_t highEnemyDamage,
                     int32_t xpReward, bool isMagicAttack, bool isEnemyBoss, int32_t enemyLevel);
    void AutoAttackResolve();
    // The class's own spell, for two action points; refused below that or outside a fight.
    void HeroSpellResolve();
    // The worn weapon's spell, for its cost; refused below the cost, outside a fight, and for
    // a spell id that names no spell (said once in the log).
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
    // The enemy's blow: drawn and cut by the hero's armour or magic resist into enemyDamage.
    void EnemyDamageRoll();
    // The hero takes enemyDamage; the number and the enemy's attack are shown.
    void TakeEnemyDamage();
    // Both of the above: how the enemy answers an auto attack.
    void EnemyAnswer();
    void TurnClosing();

    // A draw of the game's seeded source, a to b both included (a when b is below a).
    int32_t Draw(int32_t a, int32_t b);
    // Heals the hero by n, up to the maximum.
    void CappedHeal(float n);
    // The heal label reads "+n"; the heal box is shown unless told not to.
    void ShowHeal(int32_t n, bool shown = true);
    // Sets both health bar fills to the enemy's share of health left.
    void SetEnemyBars();

    // References fixed by the scene builder.
    StatsControler* statsControler = nullptr;
    GameControl* gameControl = nullptr;
    RunCombatTutorial* inGameTutorialManager = nullptr;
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
    std::vector<WeaponSpell*> weaponSpellsInventory;  // by spell id; entry 0 is no spell

    // From StartCombat to its victory step. The fight's cell is the one the hero faced when it
    // began: a turn's death effect clears that cell even if the hero has walked on meanwhile.
    bool fightRunning = false;
    int32_t fightColumn = 0, fightRow = 0;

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
    void ClearEnemyTile(int32_t column, int32_t row);
    void StartDeathAnimationAt(int32_t column, int32_t row);
    void StrikeEnemy(int32_t n, ember::Node* hitEffect);
    void HeroSpellEffect(int32_t heroClass);
    void KnightSpell();
    void MageSpell();
    void RangerSpell();
    void KingSpell();
    void BarbarianSpell();
    void WarlockSpell();
    void RogueSpell();
    void TemplarSpell();
    void WeaponSpellShow(int32_t spellId);
    bool unknownSpellLogged = false;
};
