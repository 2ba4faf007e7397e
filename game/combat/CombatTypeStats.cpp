/*
 * Switches a three-page combat panel on clicks and rewrites its numbers and texts when the hero's
 * stats change. Tab pictures are chosen by weapon type and hero class, read afresh from
 * statsControler and taken as 0 while it is unset. The click handlers and the refresh share
 * statsWeaponActive: the auto attack click clears it, the weapon spell click sets it, and the
 * refresh draws the two weapon tabs from it.
 */
#include "game/combat/CombatTypeStats.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/HeroSpellTerms.h"
#include "game/run/StatsControler.h"
#include "game/run/WiredObjects.h"

using namespace ember;

namespace {

// Puts the numbers into the pattern's {0}, {1}, ... slots.
std::string Fill(std::string pattern, const std::vector<int32_t>& numbers) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::string slot = "{" + std::to_string(i) + "}";
        // Only the first occurrence of each slot is filled, and a number without a slot is
        // skipped: "{0}-{1}" with 5 and 9 gives "5-9".
        if (auto at = pattern.find(slot); at != std::string::npos)
            pattern.replace(at, slot.size(), std::to_string(numbers[i]));
    }
    return pattern;
}

}  // namespace

int CombatTypeStats::WeaponType() const {
    return statsControler ? statsControler->typeOfActiveWeapon : 0;
}

int CombatTypeStats::HeroClass() const {
    return statsControler ? statsControler->selectedCharacter : 0;
}

void CombatTypeStats::Awake() {
    int c = HeroClass();
    // The sign is tested before the cast to size_t; a class outside the list leaves the label as
    // it was.
    if (nameOfHeroSpellText && c >= 0 && static_cast<std::size_t>(c) < heroSpellsName.size())
        nameOfHeroSpellText->text = heroSpellsName[static_cast<std::size_t>(c)];
    // The panel opens on the auto attack page: the hero tab shows closed from the start.
    SetPicture(heroButton, heroSpellImageInactive, c);
}

// Page 0 auto attack, 1 weapon spell, 2 hero spell: that page and its tab open, the rest closed.
void CombatTypeStats::Tabs(int open) {
    Show(weaponPanel, open == 0);
    Show(weaponSpellPanel, open == 1);
    Show(heroPanel, open == 2);
    int w = WeaponType(), c = HeroClass();
    SetPicture(weaponButton, open == 0 ? weaponActiveSpriteArray : weaponInactiveSpriteArray, w);
    SetPicture(weaponSpellButton,
               open == 1 ? weaponSpellActiveSpriteArray : weaponSpellInactiveSpriteArray, w);
    SetPicture(heroButton, open == 2 ? heroSpellImageActive : heroSpellImageInactive, c);
}

void CombatTypeStats::ShowCost() {
    // The label's text is the test, so the spell name must be set before this runs. A missing
    // label counts as no spell and hides the cost.
    bool spell = weaponSpellName && weaponSpellName->text != noSpellName;
    Show(weaponSpellCostText, spell);
    Show(weaponSpellCostImage, spell);
}

void CombatTypeStats::WeaponClick() {
    statsWeaponActive = false;
    Tabs(0);
    if (openAudio) openAudio->Play();
}

void CombatTypeStats::WeaponSpellClick() {
    statsWeaponActive = true;
    ShowCost();
    Tabs(1);
    if (closeAudio) closeAudio->Play();
}

void CombatTypeStats::HeroClick() {
    Tabs(2);
    if (openAudio) openAudio->Play();
}

void CombatTypeStats::WeaponStatsUpdate() {
    int w = WeaponType();
    // The weapon type may have changed, so the pictures are chosen again, but no page is opened or
    // closed.
    if (statsWeaponActive) {
        SetPicture(weaponButton, weaponInactiveSpriteArray, w);
        SetPicture(weaponSpellButton, weaponSpellActiveSpriteArray, w);
        ShowCost();
    } else {
        SetPicture(weaponButton, weaponActiveSpriteArray, w);
        SetPicture(weaponSpellButton, weaponSpellInactiveSpriteArray, w);
    }
    // The pictures can fall back to type 0; the numbers below need the record.
    if (!statsControler) return;
    const StatsControler& s = *statsControler;
    // Type 0 adds strength, 1 intellect, any other agility. An attack of 4 to 7 with strength 3
    // reads "Physical Damage: 7-10".
    int32_t bonus = w == 0 ? s.strStats : w == 1 ? s.intStats : s.agiStats;
    const std::string& pattern = w == 1 ? magicDamageText : physicalDamageText;
    if (autoAttackDamage)
        autoAttackDamage->text = Fill(pattern, {s.attackLow + bonus, s.attackHigh + bonus});
    if (autoAttackDescription)
        autoAttackDescription->text = w == 0   ? strengthDescription
                                      : w == 1 ? intellectDescription
                                               : agilityDescription;
    int c = HeroClass();
    if (heroSpellDescriptionText && c >= 0 &&
        static_cast<std::size_t>(c) < heroSpellsDescription.size())
        heroSpellDescriptionText->text = Fill(heroSpellsDescription[static_cast<std::size_t>(c)],
                                              HeroSpellTerms::DescriptionNumbers(s));
}
