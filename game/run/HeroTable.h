#pragma once
// The hero table (content/heroes.json): the eight classes with their names, base attributes,
// skin keys and first weapons, and the record's starting numbers shared by every class.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class StatsControler;

// The weapon a class starts with. Everybody may start with the sword.
enum class FirstWeapon { Sword, Staff, Bow, Mace };

struct HeroClassEntry {
    std::string className;
    int32_t strength = 0, vitality = 0, intellect = 0, agility = 0;
    std::string skinKey;  // the profile key holding this class's skin number
    // The weapon bought with a diamond upgrade, replacing the sword; Sword when there is none.
    FirstWeapon upgradedWeapon = FirstWeapon::Sword;
    std::string weaponUpgradeKey;
    int32_t upgradedWeaponType = 0;            // typeOfActiveWeapon with that weapon
    bool upgradedWeaponVitalityBoost = false;  // the weapon gives extra health at the start
    bool bigShadow = false;
};

// The record's starting numbers (the run screen's scene values).
struct HeroStartValues {
    float healthStats = 1;
    int32_t levelStats = 1;
    int32_t actionPointsStats = 3;
    int32_t maxActionPointsStats = 3;
    int32_t attackLow = 0, attackHigh = 0;
    int32_t armor = 0, mResist = 0, moveSpeed = 0;
    int32_t statsLevelBoosting = 1;
    std::vector<int32_t> xpNeededToLvlUp;
    int32_t baseHealth = 0, healthPerVitality = 0, maceHealthBonus = 0, ringHealthBonus = 0,
            vitalityBonusHealth = 0;
};

class HeroTable {
  public:
    static constexpr int32_t kClassCount = 8;

    // Both throw ember::ContentError on anything missing, misspelt or out of range.
    static HeroTable Load(const std::string& path);
    static HeroTable Read(const nlohmann::json& doc, const std::string& file);

    // The class of that index (0 Knight ... 7 Templar), or null outside 0..7.
    const HeroClassEntry* Find(int32_t heroClass) const;
    // Fills the record's starting numbers, class names and skin keys, and points it at this
    // table for the first weapons. The table must outlive the record.
    void ApplyTo(StatsControler& stats) const;

    std::vector<HeroClassEntry> heroes;
    HeroStartValues start;
};
