#include "game/combat/EnemyCatalogue.h"

#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/scene/Node.h"
#include "game/combat/EnemyPrefabStats.h"

using json = nlohmann::json;

namespace {

constexpr int32_t kMaxLevel = 8;

// Reads one record's fields by name; the first fault becomes the one error line.
bool ReadRecord(const json& obj, const std::string& where, EnemyCatalogue::Record& r,
                std::string& error) {
    auto fail = [&](const std::string& field, const std::string& why) {
        error = where + ": field \"" + field + "\" " + why;
        return false;
    };
    if (!obj.is_object()) return error = where + ": must be an object", false;
    std::initializer_list<std::pair<const char*, int32_t*>> ints{
        {"enemyLevel", &r.enemyLevel},
        {"enemyHealth", &r.enemyHealth},
        {"enemyArmor", &r.enemyArmor},
        {"enemyMResist", &r.enemyMResist},
        {"lowEnemyDamage", &r.lowEnemyDamage},
        {"highEnemyDamage", &r.highEnemyDamage},
        {"xpReward", &r.xpReward}};
    std::initializer_list<std::pair<const char*, bool*>> flags{{"isMagicAttack", &r.isMagicAttack},
                                                               {"isEnemyBoss", &r.isEnemyBoss}};
    for (const auto& [name, field] : ints) {
        auto it = obj.find(name);
        if (it == obj.end()) return fail(name, "is missing");
        if (!it->is_number_integer()) return fail(name, "must be a whole number");
        *field = it->get<int32_t>();
        if (*field < 0) return fail(name, "must not be negative");
    }
    for (const auto& [name, field] : flags) {
        auto it = obj.find(name);
        if (it == obj.end()) return fail(name, "is missing");
        if (!it->is_boolean()) return fail(name, "must be true or false");
        *field = it->get<bool>();
    }
    for (const auto& item : obj.items()) {
        bool known = false;
        for (const auto& f : ints) known = known || item.key() == f.first;
        for (const auto& f : flags) known = known || item.key() == f.first;
        if (!known) return fail(item.key(), "is not an enemy field");
    }
    if (r.enemyLevel < 1 || r.enemyLevel > kMaxLevel) return fail("enemyLevel", "is not 1 to 8");
    if (r.enemyHealth < 1) return fail("enemyHealth", "must be at least 1");
    if (r.highEnemyDamage < r.lowEnemyDamage)
        return fail("highEnemyDamage", "is below lowEnemyDamage");
    return true;
}

}  // namespace

bool EnemyCatalogue::Load(const std::string& path, EnemyCatalogue& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (!in) return error = name + ": cannot be read", false;
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), name, out, error);
}

bool EnemyCatalogue::Parse(std::string_view text, const std::string& fileName, EnemyCatalogue& out,
                           std::string& error) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return error = fileName + ": is not valid JSON", false;
    auto list = doc.is_object() ? doc.find("enemies") : doc.end();
    if (list == doc.end() || !list->is_object())
        return error = fileName + ": field \"enemies\" must be an object of records", false;
    EnemyCatalogue loaded;
    for (const auto& item : list->items()) {
        Record r;
        if (!ReadRecord(item.value(), fileName + ": enemy \"" + item.key() + "\"", r, error))
            return false;
        loaded.records.emplace(item.key(), r);
    }
    out = std::move(loaded);
    return true;
}

const EnemyCatalogue::Record* EnemyCatalogue::Find(std::string_view enemyId) const {
    auto it = records.find(enemyId);
    return it == records.end() ? nullptr : &it->second;
}

bool EnemyCatalogue::Attach(ember::Node& tileTemplate, const std::string& enemyId) const {
    const Record* r = Find(enemyId);
    if (!r) return false;
    auto* e = tileTemplate.Get<EnemyPrefabStats>();
    if (!e) e = &tileTemplate.Add<EnemyPrefabStats>();
    e->enemyLevel = r->enemyLevel;
    e->enemyHealth = r->enemyHealth;
    e->enemyArmor = r->enemyArmor;
    e->enemyMResist = r->enemyMResist;
    e->lowEnemyDamage = r->lowEnemyDamage;
    e->highEnemyDamage = r->highEnemyDamage;
    e->xpReward = r->xpReward;
    e->isMagicAttack = r->isMagicAttack;
    e->isEnemyBoss = r->isEnemyBoss;
    return true;
}
