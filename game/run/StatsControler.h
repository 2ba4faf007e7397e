#pragma once
// The hero's one record for a run, on the run screen's "GameManager". Every subsystem reads and
// writes these numbers by name and then calls UpdateAllStats, which levels the hero up, applies
// the attribute bonuses, refreshes the screen, writes the achievement counters and notices death.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/run/RunEndRules.h"

namespace ember {
class AudioSource;
class Image;
class Label;
class Node;
}  // namespace ember

class HeroTable;

// Pieces of the run screen that are not written yet. The pointers below stay null until their
// classes exist and the scene builder wires them; UpdateAllStats skips what is not wired.
class RunQuestLog;
struct GameContext;
class ActionPointsManager;
class GameControl;
class CombatTypeStats;
class DisplayDamage;
class Inventory;
class Equipment;
class CombatManager;
class RunShopRestock;
class HighScoreSaver;
class ActTextScript;

class StatsControler : public ember::Behaviour {
    EMBER_FIELDS(StatsControler, context, selectedCharacter, goldsStats, diamondsStats, scoreStats,
                 healthStats, healthMaxStats, xpStats, levelStats, actionPointsStats,
                 maxActionPointsStats, strStats, vitStats, intStats, agiStats, statsPoints,
                 activeShrine, attackLow, attackHigh, armor, mResist, moveSpeed, specialAttackType,
                 xpNeededToLvlUp, gameTimer, gamePause, isEnd, bossDefeatedCounter,
                 typeOfActiveWeapon, statsLevelBoosting, strBoost, agiBoost, intBoost, vitBoost,
                 enemyDefeatedCount, goldCount, diamondCount, enemyLvlCount, questCountCompleted,
                 shrineVisited, saplingKill, wolfKill, scavangerKill, goblinsKill, goblinMageKill,
                 trollKill, ghostKill, openChestCount, deadCorpseCount, smokeCount, snakeCount,
                 vultureCount, mummyCount, wormCount, nomadWCount, nomadMCount, flameCount,
                 skeletonWCount, skeletonMCount, succubusCount, spiderCount, scarabCount,
                 wardenCount, potionResistTimer, potionIsArmor, potionIsMagic, speedBuffActive,
                 vitalityBoostBool, gameEndStadium, isInfoQuest, isWinAnimationDone, lastGoldCount,
                 baseHealth, healthPerVitality, maceHealthBonus, ringHealthBonus,
                 vitalityBonusHealth)

  public:
    StatsControler();

    // Creation: the class, its portrait and spell pictures, the attributes and the first weapon.
    void Awake() override;
    // Before the first frame: maximum health, the diamond balance and the starting item.
    void Start() override;
    // The run timer and the victory trigger.
    void Update(float dt) override;

    void UpdateAllStats();
    void BonusStats();

    // The run's end: the game-over screen 1.1 s after death, the victory screen 3.2 s after the
    // sixth boss (both delays from the run-end rules). Only the timed sequences call these.
    void GameOverScreen();
    void VictoryScreen();
    ember::Routine EndDelay(float waitTime);
    ember::Routine WinDelay(float waitTime);
    ember::Routine FireWorkDelay(float waitTime, ember::Node* fireWork);
    ember::Routine FireWorkAudioDelay(float waitTime);

    // The experience the current level needs to leave it.
    int32_t XpNeed() const;
    // The top level the XP table allows (its number of entries).
    int32_t MaxLevel() const;

    // Run state.
    int32_t selectedCharacter = 0;
    int32_t goldsStats = 0;
    int32_t diamondsStats = 0;
    int32_t scoreStats = 0;
    float healthStats = 1;
    float healthMaxStats = 1;
    float xpStats = 0;
    int32_t levelStats = 1;
    int32_t actionPointsStats = 3;
    int32_t maxActionPointsStats = 3;
    int32_t strStats = 0, vitStats = 0, intStats = 0, agiStats = 0;
    int32_t statsPoints = 0;
    int32_t activeShrine = 0;
    int32_t attackLow = 0, attackHigh = 0;
    int32_t armor = 0;
    int32_t mResist = 0;
    int32_t moveSpeed = 0;
    int32_t specialAttackType = 0;
    std::vector<int32_t> xpNeededToLvlUp;
    float gameTimer = 0;
    bool gamePause = false;
    bool isEnd = false;
    int32_t bossDefeatedCounter = 0;
    int32_t typeOfActiveWeapon = 0;
    int32_t statsLevelBoosting = 1;
    int32_t strBoost = 0, agiBoost = 0, intBoost = 0;
    int32_t vitBoost = 0;
    int32_t enemyDefeatedCount = 0;
    int32_t goldCount = 0;
    int32_t diamondCount = 0;
    int32_t enemyLvlCount = 0;
    int32_t questCountCompleted = 0;
    int32_t shrineVisited = 0;
    int32_t saplingKill = 0, wolfKill = 0, scavangerKill = 0, goblinsKill = 0, goblinMageKill = 0,
            trollKill = 0, ghostKill = 0;
    int32_t openChestCount = 0;
    int32_t deadCorpseCount = 0;
    int32_t smokeCount = 0;
    int32_t snakeCount = 0, vultureCount = 0, mummyCount = 0, wormCount = 0, nomadWCount = 0,
            nomadMCount = 0, flameCount = 0, skeletonWCount = 0, skeletonMCount = 0,
            succubusCount = 0, spiderCount = 0, scarabCount = 0, wardenCount = 0;
    int32_t potionResistTimer = 0;
    bool potionIsArmor = false, potionIsMagic = false;
    bool speedBuffActive = false;
    bool vitalityBoostBool = false;
    int32_t gameEndStadium = 0;
    bool isInfoQuest = false;
    bool isWinAnimationDone = false;
    int32_t lastGoldCount = 0;

    // Health rules, from the hero table (content/heroes.json): maximum health at the start is
    // baseHealth + healthPerVitality x vitality, plus maceHealthBonus with the mace and
    // ringHealthBonus with the wooden ring; each vitality bonus step gives vitalityBonusHealth.
    int32_t baseHealth = 5;
    int32_t healthPerVitality = 5;
    int32_t maceHealthBonus = 3;
    int32_t ringHealthBonus = 2;
    int32_t vitalityBonusHealth = 3;

    // Difficulty weights, victory pay and the end screens' delays (content/runend.json).
    RunEndRules runEndRules;

    // The hero table: first weapons and shadows per class. Null means every class starts with
    // the sword.
    const HeroTable* heroTable = nullptr;

    // Other objects of the run screen (not owned; null until their pieces exist).
    GameContext* context = nullptr;
    RunQuestLog* questLogScript = nullptr;
    ActionPointsManager* actionPointsManager = nullptr;
    GameControl* gameControl = nullptr;
    CombatTypeStats* combatTypeStats = nullptr;
    DisplayDamage* displayDamage = nullptr;
    Inventory* inventory = nullptr;
    Equipment* equipment = nullptr;
    CombatManager* combatManager = nullptr;
    RunShopRestock* diamondShopRestock = nullptr;
    HighScoreSaver* highScoreScript = nullptr;
    ActTextScript* actTextScript = nullptr;

    // Hero figures (all hidden in the scene; Awake shows one) and their shadows.
    ember::Node *playerHeroRanger = nullptr, *playerHeroKnight = nullptr, *playerHeroKing = nullptr,
                *playerHeroMage = nullptr, *playerHeroBarbarian = nullptr,
                *playerHeroWarlock = nullptr, *playerHeroRogue = nullptr,
                *playerHeroTemplar = nullptr;
    ember::Node *smallShadow = nullptr, *bigShadow = nullptr;

    // Portraits: imageChar holds four looks per class in class order; heroSkinChar the profile
    // key of each class's skin number.
    ember::Image *heroImage = nullptr, *heroStatsImage = nullptr;
    std::vector<std::string> imageChar;
    std::vector<std::string> heroSkinChar;

    // Hero spell pictures, one per class.
    ember::Image *heroSpellImage = nullptr, *heroSpellImageInactive = nullptr,
                 *statsCharacterSpell = nullptr;
    std::vector<std::string> characterSpellSprite, characterSpellSpriteInactive,
        statsCharacterSpellArray;

    std::vector<std::string> charactersName;
    ember::Label* characterStatsName = nullptr;

    // HUD.
    ember::Label *goldsText = nullptr, *diamondsText = nullptr, *healthText = nullptr,
                 *levelText = nullptr, *energyText = nullptr;
    ember::Image *healthColoredImage = nullptr, *xpColoredImage = nullptr,
                 *healthBigColoredImage = nullptr, *xpBigColoredImage = nullptr;

    // Stats screen.
    ember::Label *levelStatsText = nullptr, *strText = nullptr, *vitText = nullptr,
                 *intText = nullptr, *agiText = nullptr, *availableStatsPointText = nullptr,
                 *attackText = nullptr, *armorText = nullptr, *mResistText = nullptr,
                 *moveSpeedText = nullptr, *statsHealthText = nullptr, *statsXpText = nullptr;

    ember::Node* levelUpText = nullptr;

    // Combat buttons: entries 0-2 auto attack, 3-5 weapon spell, 6-8 weapon spell unavailable,
    // each for weapon kind 0, 1, 2.
    ember::Image *autoAttackCombatButton = nullptr, *weaponAttackCombatButton = nullptr,
                 *weaponAttackCombatButtonInactive = nullptr;
    std::vector<std::string> combatButtonSprites;

    // Potion display (the potions themselves set it).
    ember::Node* buffVisObject = nullptr;
    ember::Image* buffVisualization = nullptr;
    std::string armorBuffSprite, mrBuffSprite;

    // Starting equipment: item templates by the "startingItem" setting, and the four first
    // weapons the scene puts in the weapon slot.
    std::vector<const ember::Node*> startingItemArray;
    ember::Node *woodenSword = nullptr, *woodenStaff = nullptr, *woodenBow = nullptr,
                *woodenMace = nullptr;

    // Run-end screen objects, used by the run end.
    ember::Node *gameOverScreen = nullptr, *winScreenObject = nullptr, *cantClickOverlay = nullptr,
                *finalBossObject = nullptr, *blockButtons = nullptr, *fireWorkOne = nullptr,
                *fireWorkTwo = nullptr, *nameHolder = nullptr, *levelHolder = nullptr,
                *damageDealtBox = nullptr, *damageReciveBox = nullptr, *healReciveBox = nullptr;
    ember::Label *diamondsCountGOText = nullptr, *scoreStatsGOText = nullptr,
                 *highScoreStatsGOText = nullptr, *baseScoreText = nullptr,
                 *levelScoreText = nullptr, *enemyScoreText = nullptr, *goldScoreText = nullptr,
                 *questScoreText = nullptr, *winGameTimeText = nullptr,
                 *winHighscoreTimeText = nullptr, *diamondsCountWinText = nullptr,
                 *baseWinScoreText = nullptr, *levelWinScoreText = nullptr,
                 *enemyWinScoreText = nullptr, *goldWinScoreText = nullptr,
                 *questWinScoreText = nullptr, *bonusWinScoreText = nullptr;
    // The best victory time, under the victory's score.
    ember::Label* winBestTimeText = nullptr;

    ember::AudioSource *levelAudio = nullptr, *fireWorksAudio = nullptr;

  private:
    void Die();
    void StartVictory();
    void SilenceCombat(bool hide);
    void HideDamageBoxes();
    int32_t HeroCode() const;
    void AnnounceActs();
    bool LevelUp();
    void ShowPortrait();
    void ChooseFirstWeapon();
    void GiveStartingItem();
    void RefreshLabels();
    void RefreshBarsAndButtons();
    void WriteAchievementCounters();
    int32_t WeaponAttribute() const;
};
