/*
 * Loads enemy records from JSON, checks them against the roster and the profile keys, and copies
 * their stats onto tile templates. Load passes the parsed file to Read, which runs ReadEnemy on
 * each entry. A record that breaks a rule fails the whole load, so a returned catalogue holds only
 * checked records.
 */
#include "game/combat/EnemyCatalogue.h"

#include "engine/content/LoadJson.h"
#include "engine/content/RecordFields.h"
#include "engine/scene/Node.h"
#include "game/combat/EnemyRoster.h"
#include "game/profile/ProfileKeys.h"

using ember::FieldReader;
using ember::Need;
using ember::RecordField;
using json = nlohmann::json;

namespace {

constexpr int64_t kBig = 1000000;
using E = EnemyPrefabStats;
using R = EnemyCatalogue::Record;

const RecordField<E> kEnemyFields[] = {
    {"enemyLevel", &E::enemyLevel, 1, 8},
    {"enemyHealth", &E::enemyHealth, 1, kBig},
    {"enemyArmor", &E::enemyArmor, 0, kBig},
    {"enemyMResist", &E::enemyMResist, 0, kBig},
    {"lowEnemyDamage", &E::lowEnemyDamage, 0, kBig},
    {"highEnemyDamage", &E::highEnemyDamage, 0, kBig},
    {"xpReward", &E::xpReward, 0, kBig},
    {"isMagicAttack", &E::isMagicAttack},
    {"isEnemyBoss", &E::isEnemyBoss},
};

// An absent slayerFlag stays at -1, which the range does not let a file write; a given one runs
// from 0 to 8, an index into kBossNames.
const RecordField<R> kCountingFields[] = {
    {"killCounter", &R::killCounter, Need::Optional},
    {"achievementCounter", &R::achievementCounter, Need::Optional},
    {"slayerFlag", &R::slayerFlag, 0, static_cast<int64_t>(kBossNames.size()) - 1, Need::Optional},
};

R ReadEnemy(FieldReader f) {
    R r;
    ReadRecord(f, r.stats, kEnemyFields);
    ReadRecord(f, r, kCountingFields);
    f.Finish();
    if (r.stats.highEnemyDamage < r.stats.lowEnemyDamage)
        f.Fail("highEnemyDamage", "is below lowEnemyDamage");
    if (!r.killCounter.empty() && !FindKillCounter(r.killCounter))
        f.Fail("killCounter", "\"" + r.killCounter + "\" is not a kill counter of the hero");
    if (!r.achievementCounter.empty()) {
        const ProfileKeyInfo* key = FindProfileKey(r.achievementCounter);
        if (!key || key->kind != ember::StoreKind::Int)
            f.Fail("achievementCounter",
                   "\"" + r.achievementCounter + "\" is not an int key of the profile");
        if (r.killCounter.empty()) f.Fail("achievementCounter", "needs a killCounter");
    }
    // Ties the two counters together as the roster does: "goblinsKill" must name the goblin
    // achievement key, while "wolfKill" must name none. An empty killCounter matches no row and
    // skips this check.
    if (const KillCounter* k = FindKillCounter(r.killCounter);
        k && k->profileKey != r.achievementCounter)
        f.Fail("achievementCounter", "a victory counted by " + r.killCounter + " raises \"" +
                                         std::string(k->profileKey) + "\"");
    // Boss and flag must come together; either one without the other is refused.
    if (r.stats.isEnemyBoss != (r.slayerFlag >= 0))
        f.Fail("slayerFlag", r.stats.isEnemyBoss ? "a boss needs its flag in slayerAch"
                                                 : "only a boss has a flag in slayerAch");
    return r;
}

}  // namespace

EnemyCatalogue EnemyCatalogue::Load(const std::string& path) {
    return Read(ember::LoadJson(path), path);
}

EnemyCatalogue EnemyCatalogue::Read(const nlohmann::json& doc, const std::string& file) {
    FieldReader top(doc, file, "");
    const json& list = top.Get("enemies");
    if (!list.is_object()) top.Fail("enemies", "expected an object of records by enemy id");
    EnemyCatalogue loaded;
    for (const auto& item : list.items())
        loaded.records.emplace(item.key(),
                               ReadEnemy(top.Inner(item.value(), "enemy '" + item.key() + "'")));
    top.Finish();
    return loaded;
}

// The pointer leads into the map, so it is good only while this catalogue lives and keeps the
// record.
const EnemyCatalogue::Record* EnemyCatalogue::Find(std::string_view enemyId) const {
    auto it = records.find(enemyId);
    return it == records.end() ? nullptr : &it->second;
}

bool EnemyCatalogue::Attach(ember::Node& tileTemplate, const std::string& enemyId) const {
    const Record* r = Find(enemyId);
    if (!r) return false;
    // Assigns over a component already there, so the template does not end up with two. Only the
    // stats are copied; the counters and the boss flag stay in the catalogue.
    if (auto* e = tileTemplate.Get<EnemyPrefabStats>())
        *e = r->stats;
    else
        tileTemplate.Add<EnemyPrefabStats>(r->stats);
    return true;
}
