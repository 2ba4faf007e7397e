#include "game/run/HeroTable.h"

#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/profile/ProfileKeys.h"
#include "game/run/StatsControler.h"

namespace {

using nlohmann::json;

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

// Reads one JSON object field by field. Every field is required, and one the game does not know
// is an error, so a misspelt field cannot pass unnoticed. Fields starting with "_" are notes.
class Fields {
  public:
    Fields(const json& object, std::string where) : object_(object), where_(std::move(where)) {
        if (!object_.is_object()) throw HeroTableError(where_ + ": expected an object");
    }

    [[noreturn]] void Fail(const std::string& key, const std::string& why) const {
        throw HeroTableError(where_ + ": field '" + key + "': " + why);
    }

    const json& Get(const std::string& key) {
        used_.insert(key);
        auto it = object_.find(key);
        if (it == object_.end()) Fail(key, "is missing");
        return *it;
    }

    int32_t Int(const std::string& key, int32_t lo, int32_t hi) {
        const json& v = Get(key);
        if (!v.is_number_integer()) Fail(key, "expected an integer");
        const auto n = v.get<int64_t>();
        if (n < lo || n > hi)
            Fail(key, std::to_string(n) + " is outside " + std::to_string(lo) + " to " +
                          std::to_string(hi));
        return static_cast<int32_t>(n);
    }

    float Number(const std::string& key, double lo, double hi) {
        const json& v = Get(key);
        if (!v.is_number()) Fail(key, "expected a number");
        const auto n = v.get<double>();
        if (!(n >= lo && n <= hi)) Fail(key, "is out of range");
        return static_cast<float>(n);
    }

    bool Bool(const std::string& key) {
        const json& v = Get(key);
        if (!v.is_boolean()) Fail(key, "expected true or false");
        return v.get<bool>();
    }

    std::string String(const std::string& key) {
        const json& v = Get(key);
        if (!v.is_string()) Fail(key, "expected a string");
        return v.get<std::string>();
    }

    // A profile key of the catalogue that holds an int.
    std::string IntKey(const std::string& key) {
        std::string name = String(key);
        const ProfileKeyInfo* info = FindProfileKey(name);
        if (!info || info->kind != ember::StoreKind::Int)
            Fail(key, "\"" + name + "\" is not an int key of the profile");
        return name;
    }

    void Finish() const {
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            const std::string& k = it.key();
            if (!k.empty() && k[0] == '_') continue;
            if (!used_.count(k)) Fail(k, "is not a known field");
        }
    }

    const std::string& Where() const { return where_; }

  private:
    const json& object_;
    std::string where_;
    std::set<std::string> used_;
};

HeroStartValues ReadStart(const json& object, const std::string& where) {
    Fields f(object, where);
    HeroStartValues s;
    s.healthStats = f.Number("healthStats", 1e-3, 1e6);  // above 0, or the first update kills
    s.levelStats = f.Int("levelStats", 1, 1);
    s.actionPointsStats = f.Int("actionPointsStats", 0, 6);
    s.maxActionPointsStats = f.Int("maxActionPointsStats", 3, 3);
    s.attackLow = f.Int("attackLow", 0, 1000);
    s.attackHigh = f.Int("attackHigh", s.attackLow, 1000);
    s.armor = f.Int("armor", 0, 1000);
    s.mResist = f.Int("mResist", 0, 1000);
    s.moveSpeed = f.Int("moveSpeed", 0, 14);
    s.statsLevelBoosting = f.Int("statsLevelBoosting", 1, 1000);
    const json& xp = f.Get("xpNeededToLvlUp");
    if (!xp.is_array() || xp.empty()) f.Fail("xpNeededToLvlUp", "expected a list of levels");
    for (std::size_t i = 0; i < xp.size(); ++i) {
        if (!xp[i].is_number_integer() || xp[i].get<int64_t>() < 1 ||
            xp[i].get<int64_t>() > kIntMax)
            f.Fail("xpNeededToLvlUp",
                   "entry " + std::to_string(i) + " is not a whole number above 0");
        s.xpNeededToLvlUp.push_back(xp[i].get<int32_t>());
    }
    s.baseHealth = f.Int("baseHealth", 0, 1000);
    s.healthPerVitality = f.Int("healthPerVitality", 0, 1000);
    s.maceHealthBonus = f.Int("maceHealthBonus", 0, 1000);
    s.ringHealthBonus = f.Int("ringHealthBonus", 0, 1000);
    s.vitalityBonusHealth = f.Int("vitalityBonusHealth", 0, 1000);
    f.Finish();
    return s;
}

void ReadFirstWeapon(const json& object, const std::string& where, HeroClassEntry& hero) {
    Fields f(object, where);
    const std::string weapon = f.String("weapon");
    if (weapon == "staff")
        hero.upgradedWeapon = FirstWeapon::Staff;
    else if (weapon == "bow")
        hero.upgradedWeapon = FirstWeapon::Bow;
    else if (weapon == "mace")
        hero.upgradedWeapon = FirstWeapon::Mace;
    else
        f.Fail("weapon", "\"" + weapon + "\" is not one of staff, bow, mace");
    hero.weaponUpgradeKey = f.IntKey("upgradeKey");
    hero.upgradedWeaponType = f.Int("weaponType", 0, 2);
    hero.upgradedWeaponVitalityBoost = f.Bool("vitalityBoost");
    f.Finish();
}

HeroClassEntry ReadHero(const json& object, const std::string& where) {
    // Errors name the class too, so a bad entry is easy to find in the file.
    std::string named = where;
    if (object.is_object() && object.contains("className") && object["className"].is_string())
        named += " (" + object["className"].get<std::string>() + ")";
    Fields f(object, named);
    HeroClassEntry hero;
    hero.className = f.String("className");
    hero.strength = f.Int("strength", 0, 100);
    hero.vitality = f.Int("vitality", 0, 100);
    hero.intellect = f.Int("intellect", 0, 100);
    hero.agility = f.Int("agility", 0, 100);
    hero.skinKey = f.IntKey("skinKey");
    hero.bigShadow = f.Bool("bigShadow");
    const json& weapon = f.Get("firstWeapon");
    if (!weapon.is_null()) ReadFirstWeapon(weapon, named + ".firstWeapon", hero);
    f.Finish();
    return hero;
}

}  // namespace

HeroTable HeroTable::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw HeroTableError(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

HeroTable HeroTable::Parse(std::string_view text, const std::string& fileName) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        throw HeroTableError(fileName + ": not valid JSON: " + e.what());
    }
    Fields f(root, fileName);
    HeroTable table;
    table.start = ReadStart(f.Get("record"), fileName + ": record");
    const json& heroes = f.Get("heroes");
    if (!heroes.is_array() || heroes.size() != kClassCount)
        f.Fail("heroes", "expected a list of " + std::to_string(kClassCount) + " classes");
    std::set<std::string> skinKeys;
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        const std::string where = fileName + ": heroes[" + std::to_string(i) + "]";
        table.heroes.push_back(ReadHero(heroes[i], where));
        if (!skinKeys.insert(table.heroes.back().skinKey).second)
            throw HeroTableError(where + ": field 'skinKey': \"" + table.heroes.back().skinKey +
                                 "\" is already another class's skin key");
    }
    f.Finish();
    return table;
}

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
    stats.charactersName.clear();
    stats.heroSkinChar.clear();
    for (const HeroClassEntry& hero : heroes) {
        stats.charactersName.push_back(hero.className);
        stats.heroSkinChar.push_back(hero.skinKey);
    }
    stats.heroTable = this;
}
