/*
 * Loads the heroes' starting numbers and class list from JSON and copies them into a run's stats.
 * Load reads the file and Read checks it, going through the shared start record and then each
 * class in turn; a bad entry is reported with its place in the file. ApplyTo then fills a
 * StatsControler and leaves it a pointer back to the table. The order of the classes matters
 * throughout, because a class is known by its index.
 */
#include "game/run/HeroTable.h"

#include <limits>
#include <set>

#include "engine/content/ContentError.h"
#include "engine/content/LoadJson.h"
#include "engine/content/RecordFields.h"
#include "game/profile/ProfileKeys.h"
#include "game/run/StatsControler.h"

namespace {

using ember::FieldReader;
using ember::Need;
using ember::RecordField;
using nlohmann::json;

constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

// The record's starting numbers. The start health must be above 0, or the first update kills.
const RecordField<HeroStartValues> kStartFields[] = {
    {"healthStats", &HeroStartValues::healthStats, 1e-3, 1e6},
    {"levelStats", &HeroStartValues::levelStats, 1, 1},
    {"actionPointsStats", &HeroStartValues::actionPointsStats, 0, 6},
    {"maxActionPointsStats", &HeroStartValues::maxActionPointsStats, 3, 3},
    {"attackLow", &HeroStartValues::attackLow, 0, 1000},
    {"attackHigh", &HeroStartValues::attackHigh, 0, 1000},
    {"armor", &HeroStartValues::armor, 0, 1000},
    {"mResist", &HeroStartValues::mResist, 0, 1000},
    {"moveSpeed", &HeroStartValues::moveSpeed, 0, 14},
    {"statsLevelBoosting", &HeroStartValues::statsLevelBoosting, 1, 1000},
    {"baseHealth", &HeroStartValues::baseHealth, 0, 1000},
    {"healthPerVitality", &HeroStartValues::healthPerVitality, 0, 1000},
    {"maceHealthBonus", &HeroStartValues::maceHealthBonus, 0, 1000},
    {"ringHealthBonus", &HeroStartValues::ringHealthBonus, 0, 1000},
    {"vitalityBonusHealth", &HeroStartValues::vitalityBonusHealth, 0, 1000},
};

const RecordField<HeroClassEntry> kHeroFields[] = {
    {"className", &HeroClassEntry::className},
    {"strength", &HeroClassEntry::strength, 0, 100},
    {"vitality", &HeroClassEntry::vitality, 0, 100},
    {"intellect", &HeroClassEntry::intellect, 0, 100},
    {"agility", &HeroClassEntry::agility, 0, 100},
    {"bigShadow", &HeroClassEntry::bigShadow},
};

// A profile key of the catalogue that holds an int.
std::string IntKey(FieldReader& f, std::string_view key) {
    // Looks the name up among the profile's keys, so a misspelt key or one of another kind is
    // reported while loading and not when the profile is used.
    std::string name = f.String(key);
    const ProfileKeyInfo* info = FindProfileKey(name);
    if (!info || info->kind != ember::StoreKind::Int)
        f.Fail(key, "\"" + name + "\" is not an int key of the profile");
    return name;
}

// Reads the shared start record by the ranges in kStartFields. Where both limits are equal, as
// with levelStats at 1, no other value fits.
HeroStartValues ReadStart(FieldReader f) {
    HeroStartValues s;
    ReadRecord(f, s, kStartFields);
    // The two attack values each pass their own range, so their order needs a check of its own: 5
    // and 3 would be refused, 5 and 5 is accepted.
    if (s.attackHigh < s.attackLow) f.Fail("attackHigh", "is below attackLow");
    s.xpNeededToLvlUp = f.Ints("xpNeededToLvlUp", 1, kIntMax);
    if (s.xpNeededToLvlUp.empty()) f.Fail("xpNeededToLvlUp", "expected a list of levels");
    f.Finish();
    return s;
}

void ReadFirstWeapon(FieldReader f, HeroClassEntry& hero) {
    const std::string weapon = f.String("weapon");
    if (weapon == "staff")
        hero.upgradedWeapon = FirstWeapon::Staff;
    else if (weapon == "bow")
        hero.upgradedWeapon = FirstWeapon::Bow;
    else if (weapon == "mace")
        hero.upgradedWeapon = FirstWeapon::Mace;
    else
        f.Fail("weapon", "\"" + weapon + "\" is not one of staff, bow, mace");
    hero.weaponUpgradeKey = IntKey(f, "upgradeKey");
    hero.upgradedWeaponType = f.Int("weaponType", 0, 2);
    hero.upgradedWeaponVitalityBoost = f.Bool("vitalityBoost");
    f.Finish();
}

HeroClassEntry ReadHero(const FieldReader& file, const json& object, std::size_t i) {
    // Errors name the class too, so a bad entry is easy to find in the file.
    std::string named = "heroes[" + std::to_string(i) + "]";
    // The name is looked up by hand because this runs before the entry is checked: it may not be
    // an object, or its className may be missing or not text. The label then stays at the plain
    // index, such as heroes[2].
    if (object.is_object()) {
        auto name = object.find("className");
        if (name != object.end() && name->is_string())
            named += " (" + name->get<std::string>() + ")";
    }
    FieldReader f = file.Inner(object, named);
    HeroClassEntry hero;
    ReadRecord(f, hero, kHeroFields);
    hero.skinKey = IntKey(f, "skinKey");
    const json& weapon = f.Get("firstWeapon");
    // A null firstWeapon is allowed and leaves the weapon fields of HeroClassEntry at their
    // defaults.
    if (!weapon.is_null()) ReadFirstWeapon(f.Inner(weapon, ".firstWeapon"), hero);
    f.Finish();
    return hero;
}

}  // namespace

HeroTable HeroTable::Load(const std::string& path) {
    return Read(ember::LoadJson(path), path);
}

HeroTable HeroTable::Read(const nlohmann::json& doc, const std::string& file) {
    FieldReader f(doc, file, "");
    HeroTable table;
    table.start = ReadStart(f.Inner(f.Get("record"), "record"));
    const json& heroes = f.Get("heroes");
    // The exact count also protects the loop below, which uses the same index in kHeroSkinKeys.
    if (!heroes.is_array() || heroes.size() != kClassCount)
        f.Fail("heroes", "expected a list of " + std::to_string(kClassCount) + " classes");
    std::set<std::string> skinKeys;
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        table.heroes.push_back(ReadHero(f, heroes[i], i));
        // Tested before the fixed key below, so a class that repeats an earlier key gets the
        // message about the clash.
        if (!skinKeys.insert(table.heroes.back().skinKey).second)
            throw ember::ContentError(
                file, "heroes[" + std::to_string(i) + "]", "skinKey",
                "\"" + table.heroes.back().skinKey + "\" is already another class's skin key");
        // The worn skin is found by class (HeroSkins), so each class keeps its own key.
        const std::string_view own = kHeroSkinKeys[i].name;
        if (table.heroes.back().skinKey != own)
            throw ember::ContentError(file, "heroes[" + std::to_string(i) + "]", "skinKey",
                                      "the class's skin key is \"" + std::string(own) + "\"");
    }
    f.Finish();
    return table;
}

// Gives null for an index outside the list. The pointer leads into the table's own list, so it
// must not be kept longer than the table.
const HeroClassEntry* HeroTable::Find(int32_t heroClass) const {
    if (heroClass < 0 || static_cast<std::size_t>(heroClass) >= heroes.size()) return nullptr;
    return &heroes[static_cast<std::size_t>(heroClass)];
}

void HeroTable::ApplyTo(StatsControler& stats) const {
    stats.healthStats = start.healthStats;
    stats.levelStats = start.levelStats;
    stats.actionPointsStats = start.actionPointsStats;
    stats.maxActionPointsStats = start.maxActionPointsStats;
    stats.attackLow = start.attackLow;
    stats.attackHigh = start.attackHigh;
    stats.armor = start.armor;
    stats.mResist = start.mResist;
    stats.moveSpeed = start.moveSpeed;
    stats.statsLevelBoosting = start.statsLevelBoosting;
    stats.xpNeededToLvlUp = start.xpNeededToLvlUp;
    stats.baseHealth = start.baseHealth;
    stats.healthPerVitality = start.healthPerVitality;
    stats.maceHealthBonus = start.maceHealthBonus;
    stats.ringHealthBonus = start.ringHealthBonus;
    stats.vitalityBonusHealth = start.vitalityBonusHealth;
    // Emptied first, so applying the table again does not double the lists. Both are then filled
    // in class order, and one index fits names, skin keys and heroes.
    stats.charactersName.clear();
    stats.heroSkinChar.clear();
    for (const HeroClassEntry& hero : heroes) {
        stats.charactersName.push_back(hero.className);
        stats.heroSkinChar.push_back(hero.skinKey);
    }
    // The stats keep this address, so the table must stay in place and outlive them. Apply it from
    // where it will finally live, not from a temporary.
    stats.heroTable = this;
}
