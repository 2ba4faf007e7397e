#pragma once
// The combat info panel: three tabs that explain the auto attack, the weapon spell and the hero
// spell, with tab pictures that follow the weapon type and the hero class.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Image;
class Label;
class Node;
}  // namespace ember

class StatsControler;

class CombatTypeStats : public ember::Behaviour {
  public:
    EMBER_FIELDS(CombatTypeStats, statsWeaponActive, weaponPanel, weaponSpellPanel, heroPanel,
                 weaponActiveSpriteArray, weaponInactiveSpriteArray, weaponSpellActiveSpriteArray,
                 weaponSpellInactiveSpriteArray, heroSpellImageActive, heroSpellImageInactive,
                 heroSpellsName, heroSpellsDescription)

    // When the panel is built (after the hero record has read the class): the spell's name.
    void Awake() override;
    void WeaponClick();
    void WeaponSpellClick();
    void HeroClick();
    // Called by UpdateAllStats whenever the hero's numbers change.
    void WeaponStatsUpdate();

    StatsControler* statsControler = nullptr;
    ember::Node *weaponPanel = nullptr, *weaponSpellPanel = nullptr, *heroPanel = nullptr;
    ember::Image *weaponButton = nullptr, *weaponSpellButton = nullptr, *heroButton = nullptr;
    // By weapon type 0, 1, 2.
    std::vector<std::string> weaponActiveSpriteArray, weaponInactiveSpriteArray;
    std::vector<std::string> weaponSpellActiveSpriteArray, weaponSpellInactiveSpriteArray;
    // By hero class.
    std::vector<std::string> heroSpellImageActive, heroSpellImageInactive;
    ember::Label *autoAttackDamage = nullptr, *autoAttackDescription = nullptr;
    ember::Label *weaponSpellName = nullptr, *weaponSpellDescription = nullptr;
    ember::Node *weaponSpellCostText = nullptr, *weaponSpellCostImage = nullptr;
    ember::Label *nameOfHeroSpellText = nullptr, *heroSpellDescriptionText = nullptr;
    std::vector<std::string> heroSpellsName;
    // The hero spell descriptions by class, with {0}, {1}, ... where the numbers that follow
    // the hero's attributes go.
    std::vector<std::string> heroSpellsDescription;
    bool statsWeaponActive = false;
    ember::AudioSource *openAudio = nullptr, *closeAudio = nullptr;

    // The page texts; {0}-{1} is the damage range with the weapon's attribute added.
    std::string physicalDamageText = "Physical Damage: {0}-{1}";
    std::string magicDamageText = "Magic Damage: {0}-{1}";
    std::string strengthDescription = "Strength boosts damage of the equiped weapon.";
    std::string intellectDescription = "Intellect boosts damage of the equiped weapon.";
    std::string agilityDescription = "Agility boosts damage of the equiped weapon.";
    std::string noSpellName = "None";

  private:
    void Tabs(int open);
    void ShowCost();
    int WeaponType() const;
    int HeroClass() const;
};
