/*
 * Keeps the hero's run values and what is derived from them in step. Awake reads the class and
 * attributes from the profile and settles the weapon, and Start then works out the maximum health,
 * which needs both. UpdateAllStats is the hub: it settles death, level-ups and attribute bonuses
 * first, then redraws labels and bars, opens acts and writes the profile's counters. It can
 * re-enter itself through Die and after a level-up, so its steps guard against granting the same
 * gain twice. Update advances the clock and watches for victory.
 */
#include "game/run/StatsControler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/CombatManager.h"
#include "game/combat/CombatTypeStats.h"
#include "game/items/Equipment.h"
#include "game/items/Inventory.h"
#include "game/profile/HeroSkins.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/ActTextScript.h"
#include "game/run/ActionPointsManager.h"
#include "game/run/GameContext.h"
#include "game/run/HeroTable.h"
#include "game/run/RunQuestLog.h"
#include "game/run/RunShopRestock.h"
#include "game/run/WiredObjects.h"

namespace {

// The "Wooden Ring" of the starting-item list is worn, not carried.
constexpr int32_t kWoodenRingItem = 3;
constexpr int32_t kClassCount = 8;
constexpr int32_t kLooksPerClass = 4;

// The banner of act `act` (0 to 2), in the words of the game's texts.
void Announce(ActTextScript& banner, std::size_t act) {
    const ActTextScript::Banner& b = banner.acts[act];
    banner.LocationAnnouncment(b.act, b.land);
}

void SetFill(ember::Image* image, float fill) {
    if (image) image->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

// Ratios on screen are whole numbers.
std::string Ratio(float a, float b) {
    return std::to_string(std::lround(a)) + "/" + std::to_string(std::lround(b));
}

// One attribute's bonus steps at T, 2T, 3T, ...: every threshold newly reached grants its bonus
// at once, but a fall below thresholds takes back only the highest one per update.
// `baseline` (the fight's saved armour or resistance) moves with the stat when there is one.
void BonusSteps(int32_t attribute, int64_t step, int32_t steps, int32_t& boost, int32_t& target,
                int32_t* baseline = nullptr) {
    // The ascending walk lets a rise cascade while a fall stops after one step. With a step of 5,
    // an attribute of 16 and boost 0, k = 1, 2 and 3 each add 1; if the attribute then drops to 4,
    // only k = 3 matches boost 3, which becomes 2, and later updates take back the rest.
    for (int32_t k = 1; k <= steps; ++k) {
        const int64_t threshold = k * step;
        int32_t change = 0;
        if (attribute < threshold && boost == k) {
            change = -1;
            boost = k - 1;
        } else if (attribute >= threshold && boost == k - 1) {
            change = 1;
            boost = k;
        }
        target += change;
        if (baseline) *baseline += change;
    }
}

}  // namespace

StatsControler::StatsControler() : xpNeededToLvlUp{10, 14, 18, 24, 30, 38} {}

int32_t StatsControler::MaxLevel() const {
    // An empty table gives a top level of 1, so LevelUp returns early for a level 1 hero instead
    // of comparing xp with a need of 0.
    return std::max<int32_t>(1, static_cast<int32_t>(xpNeededToLvlUp.size()));
}

int32_t StatsControler::XpNeed() const {
    if (xpNeededToLvlUp.empty()) return 0;
    const int32_t last = static_cast<int32_t>(xpNeededToLvlUp.size()) - 1;
    // Level 1 reads entry 0, a need of 10 in the default table; the clamp holds a level outside
    // the table to its first or last entry.
    return xpNeededToLvlUp[static_cast<std::size_t>(std::clamp(levelStats - 1, 0, last))];
}

void StatsControler::Awake() {
    // This pass runs before the profile values are loaded and so uses the fields as they stand;
    // Start repeats it once the health is known.
    UpdateAllStats();
    const ProfileStore& profile = *context->profile;
    selectedCharacter = profile.readInt(kSelectedCharacter);
    ShowPortrait();
    strStats = profile.readInt(kStrSaved);
    vitStats = profile.readInt(kVitSaved);
    intStats = profile.readInt(kIntSaved);
    agiStats = profile.readInt(kAgiSaved);
    SetPicture(heroSpellImage, characterSpellSprite, selectedCharacter);
    SetPicture(heroSpellImageInactive, characterSpellSpriteInactive, selectedCharacter);
    SetPicture(statsCharacterSpell, statsCharacterSpellArray, selectedCharacter);
    const std::array<ember::Node*, kClassCount> figures = {
        playerHeroKnight,    playerHeroMage,    playerHeroRanger, playerHeroKing,
        playerHeroBarbarian, playerHeroWarlock, playerHeroRogue,  playerHeroTemplar};
    if (selectedCharacter >= 0 && selectedCharacter < kClassCount)
        Show(figures[static_cast<std::size_t>(selectedCharacter)], true);
    ChooseFirstWeapon();
}

void StatsControler::ShowPortrait() {
    const int32_t skin = HeroSkins::Worn(*context->profile, selectedCharacter);
    // Each class owns four consecutive pictures, so class 2 with skin 1 takes entry 9.
    const int64_t look = skin + int64_t{kLooksPerClass} * selectedCharacter;
    SetPicture(heroImage, imageChar, look);
    SetPicture(heroStatsImage, imageChar, look);
}

void StatsControler::ChooseFirstWeapon() {
    const HeroClassEntry* hero = heroTable ? heroTable->Find(selectedCharacter) : nullptr;
    FirstWeapon kept = FirstWeapon::Sword;
    if (hero && hero->upgradedWeapon != FirstWeapon::Sword &&
        context->profile->readInt(hero->weaponUpgradeKey, 0) == 1) {
        kept = hero->upgradedWeapon;
        typeOfActiveWeapon = hero->upgradedWeaponType;
        if (hero->upgradedWeaponVitalityBoost) vitalityBoostBool = true;
    }
    // Holds the addresses of the member pointers, so that the loop can null the members themselves
    // and leave none pointing at a destroyed node.
    const std::array<std::pair<FirstWeapon, ember::Node**>, 4> weapons = {{
        {FirstWeapon::Sword, &woodenSword},
        {FirstWeapon::Staff, &woodenStaff},
        {FirstWeapon::Bow, &woodenBow},
        {FirstWeapon::Mace, &woodenMace},
    }};
    for (auto [weapon, node] : weapons) {
        if (weapon == kept || !*node) continue;
        (*node)->Destroy();
        *node = nullptr;
    }
    if (hero && hero->bigShadow) {
        Show(bigShadow, true);
        Show(smallShadow, false);
    }
}

void StatsControler::Start() {
    if (selectedCharacter >= 0 &&
        static_cast<std::size_t>(selectedCharacter) < charactersName.size())
        SetText(characterStatsName, charactersName[static_cast<std::size_t>(selectedCharacter)]);
    ShowPortrait();
    healthMaxStats = static_cast<float>(baseHealth + healthPerVitality * vitStats +
                                        (vitalityBoostBool ? maceHealthBonus : 0));
    diamondsStats = context->profile->readInt(kDiamonds);
    // Sits between the maximum and the current health because the ring raises healthMaxStats, and
    // the hero is to start full.
    GiveStartingItem();
    healthStats = healthMaxStats;
    UpdateAllStats();
}

void StatsControler::GiveStartingItem() {
    const int32_t item = context->profile->readInt(kStartingItem);
    // An index of 0 or less, or past the array, yields no template, so the array's first entry is
    // never handed out.
    const ember::Node* tmpl = item > 0 && static_cast<std::size_t>(item) < startingItemArray.size()
                                  ? startingItemArray[static_cast<std::size_t>(item)]
                                  : nullptr;
    if (item == kWoodenRingItem) {
        // The ring is worn from the start, so its health belongs to the hero already.
        if (tmpl && equipment) equipment->PutIn(Equipment::kRingSlot, *tmpl);
        healthMaxStats += static_cast<float>(ringHealthBonus);
        return;
    }
    // Any other starting item is carried; with no free slot it is not given.
    if (tmpl && inventory) inventory->AddItem(*tmpl);
}

void StatsControler::Update(float dt) {
    if (!gamePause) gameTimer += dt;
    // A pause stops the clock but not this check. Die sets isEnd, so a dead hero does not go on to
    // win.
    if (bossDefeatedCounter == 6 && !isEnd && !isWinAnimationDone) {
        StartVictory();
    }
}

void StatsControler::UpdateAllStats() {
    // Die sets isEnd before it calls back here, so the nested pass skips this branch.
    if (healthStats <= 0 && !isEnd) Die();
    // Each level-up runs a full nested pass, so a large gain is spent level by level: with the
    // default table, 30 xp at level 1 pays 10, then 14, and leaves 6 at level 3, short of 18. The
    // outer pass then carries on, with the boost counters, ActBegun and lastGoldCount keeping
    // gains from being granted again.
    if (LevelUp()) UpdateAllStats();
    BonusStats();
    if (actionPointsManager) actionPointsManager->UpdateActionPoints();
    RefreshLabels();
    RefreshBarsAndButtons();
    if (questLogScript) questLogScript->UpdateQuestProgress();
    AnnounceActs();
    if (combatTypeStats) combatTypeStats->WeaponStatsUpdate();
    WriteAchievementCounters();
}

// The first update after the second and after the fourth boss opens the next act: the banner
// names it, the quest log draws the act's quest (once per run) and its reroll is free again, and
// the shop may be restocked for diamonds once more.
void StatsControler::AnnounceActs() {
    if (!questLogScript) return;
    // Act numbers start at 1 but banner indices at 0, hence act 2 with banner 1. The two checks
    // are separate, so a counter that is already 4 can open both acts in one pass.
    if (bossDefeatedCounter > 1 && !questLogScript->ActBegun(2)) {
        if (actTextScript) Announce(*actTextScript, 1);
        questLogScript->BeginAct(2);
        if (diamondShopRestock) diamondShopRestock->RestockReset();
    }
    if (bossDefeatedCounter > 3 && !questLogScript->ActBegun(3)) {
        if (actTextScript) Announce(*actTextScript, 2);
        questLogScript->BeginAct(3);
        if (diamondShopRestock) diamondShopRestock->RestockReset();
    }
}

void StatsControler::Die() {
    // Must come first: the pass below sees a health of 0 and would otherwise call Die without end.
    isEnd = true;
    Show(cantClickOverlay, true);
    healthStats = 0;
    UpdateAllStats();
    StartRoutine(EndDelay(runEndRules.endDelay));
}

// The hero's level tops out at the XP table's length, so levelStats - 1 always indexes the
// table. At the top level the last entry stays the need on the bar, experience stops at that
// need (the bar stays full) and no further stat point or action point is given.
bool StatsControler::LevelUp() {
    const auto need = static_cast<float>(XpNeed());
    if (levelStats >= MaxLevel()) {
        xpStats = std::min(xpStats, need);
        return false;
    }
    if (xpStats < need) return false;
    xpStats -= need;
    levelStats += 1;
    statsPoints += 1;
    // The else chain raises the maximum by at most one per level-up: 3 to 4 from level 2, 4 to 5
    // from level 4, 5 to 6 from level 6. Testing the present value leaves any other maximum alone.
    if (levelStats >= 2 && maxActionPointsStats == 3)
        maxActionPointsStats = 4;
    else if (levelStats >= 4 && maxActionPointsStats == 4)
        maxActionPointsStats = 5;
    else if (levelStats >= 6 && maxActionPointsStats == 5)
        maxActionPointsStats = 6;
    // Follows the new maximum, so a hero at 3 of 3 who reaches level 2 gets 4 of 4.
    if (actionPointsStats < maxActionPointsStats) actionPointsStats += 1;
    Show(levelUpText, true);
    // The level-up notice takes the spot of the new-quest notice.
    isInfoQuest = false;
    if (questLogScript) questLogScript->HideNewQuestNotice();
    if (gameEndStadium != 1 && gameEndStadium != 2 && levelAudio) levelAudio->Play();
    return true;
}

void StatsControler::BonusStats() {
    const int64_t step = statsLevelBoosting;
    // Armour and resistance bonuses also move the fight's saved baseline.
    BonusSteps(strStats, step, 3, strBoost, armor,
               combatManager ? &combatManager->originalArmor : nullptr);
    BonusSteps(intStats, step, 3, intBoost, mResist,
               combatManager ? &combatManager->originalMresist : nullptr);
    BonusSteps(agiStats, step, 3, agiBoost, moveSpeed);
    // Vitality's health is never taken back.
    for (int32_t k = 1; k <= 4; ++k) {
        if (vitStats >= k * step && vitBoost == k - 1) {
            vitBoost = k;
            healthStats += static_cast<float>(vitalityBonusHealth);
            healthMaxStats += static_cast<float>(vitalityBonusHealth);
        }
    }
}

int32_t StatsControler::WeaponAttribute() const {
    if (typeOfActiveWeapon == 0) return strStats;
    if (typeOfActiveWeapon == 1) return intStats;
    return agiStats;
}

void StatsControler::RefreshLabels() {
    const std::string level = "lvl. " + std::to_string(levelStats);
    SetText(goldsText, std::to_string(goldsStats));
    // Read from the profile rather than from diamondsStats, so a change stored there shows at the
    // next refresh.
    SetText(diamondsText, std::to_string(context->profile->readInt(kDiamonds)));
    SetText(healthText, ember::FormatFloat(healthStats));
    SetText(levelText, level);
    SetText(levelStatsText, level);
    SetText(strText, std::to_string(strStats));
    SetText(vitText, std::to_string(vitStats));
    SetText(intText, std::to_string(intStats));
    SetText(agiText, std::to_string(agiStats));
    SetText(availableStatsPointText, "Available stat points: " + std::to_string(statsPoints));
    const int64_t a = WeaponAttribute();
    SetText(attackText, std::to_string(attackLow + a) + "-" + std::to_string(attackHigh + a));
    SetText(armorText, std::to_string(armor));
    SetText(mResistText, std::to_string(mResist));
    SetText(moveSpeedText, std::to_string(moveSpeed));
    SetText(statsHealthText, Ratio(healthStats, healthMaxStats));
    SetText(statsXpText, Ratio(xpStats, static_cast<float>(XpNeed())));
    SetText(energyText,
            std::to_string(actionPointsStats) + "/" + std::to_string(maxActionPointsStats));
}

void StatsControler::RefreshBarsAndButtons() {
    const float health = healthMaxStats > 0 ? healthStats / healthMaxStats : 0.0f;
    const int32_t need = XpNeed();
    const float xp = need > 0 ? xpStats / static_cast<float>(need) : 1.0f;
    SetFill(healthColoredImage, health);
    SetFill(healthBigColoredImage, health);
    SetFill(xpColoredImage, xp);
    SetFill(xpBigColoredImage, xp);
    // The sprite list holds three runs of three: auto attack, weapon attack and its inactive form.
    // Type 1 takes entries 1, 4 and 7; a type outside 0 to 2 keeps the old pictures.
    if (typeOfActiveWeapon >= 0 && typeOfActiveWeapon <= 2) {
        SetPicture(autoAttackCombatButton, combatButtonSprites, typeOfActiveWeapon);
        SetPicture(weaponAttackCombatButton, combatButtonSprites, typeOfActiveWeapon + 3);
        SetPicture(weaponAttackCombatButtonInactive, combatButtonSprites, typeOfActiveWeapon + 6);
    }
}

void StatsControler::WriteAchievementCounters() {
    ProfileStore& profile = *context->profile;
    if (healthStats == 1.0f) profile.writeInt(kBloodAch, 1);
    if (goldsStats > profile.readInt(kSaverAch)) profile.writeInt(kSaverAch, goldsStats);
    const int32_t meat = profile.readInt(kMeatAch);
    if (healthMaxStats > static_cast<float>(meat)) {
        // Half the range, because the int32_t maximum rounds up to 2147483648 as a float, which
        // the cast back could not hold.
        constexpr auto kTop = static_cast<float>(std::numeric_limits<int32_t>::max() / 2);
        profile.writeInt(kMeatAch, static_cast<int32_t>(std::min(healthMaxStats, kTop)));
    }
    if (levelStats > profile.readInt(kLevelAch)) profile.writeInt(kLevelAch, levelStats);
    // Adds only the gold gained since the last pass: 100 stored, goldCount 25 and lastGoldCount 10
    // give 115.
    const int64_t gained = int64_t{profile.readInt(kRockefellerAch)} + goldCount - lastGoldCount;
    profile.writeInt(kRockefellerAch, static_cast<int32_t>(std::clamp<int64_t>(
                                          gained, std::numeric_limits<int32_t>::min(),
                                          std::numeric_limits<int32_t>::max())));
    // Without this the next pass would add the same gold again.
    lastGoldCount = goldCount;
}
