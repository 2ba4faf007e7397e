// The balance simulator: sends a well-equipped hero of every class into every fight of every
// act, on the real run screen (headless), and prints how each went. The hero fights as a
// careful player would: the hero spell while it can be cast and does some good, else the auto
// attack. Builds (level, stat points, what worn items add) come from tools/balance/builds.json.
//
//   emberline-balance [--trials N] [--builds FILE] [--seed S]
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "game/combat/CombatManager.h"
#include "game/run/GameContext.h"
#include "game/run/GameControl.h"
#include "game/run/MapRender.h"
#include "game/run/StatsControler.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameSetup.h"

using namespace ember;

namespace {

struct Build {
    int act = 1, level = 1, points = 0, armor = 0, mResist = 0, maxHealth = 0;
    std::vector<std::pair<int, int>> weapons;
};

struct Foe {
    std::string id, name;
    const EnemyPrefabStats* stats = nullptr;
};

struct Tally {
    int fights = 0, wins = 0, turns = 0;
    double lost = 0;  // share of the maximum health lost, summed over the fights won
};

const char* kClasses[8] = {"Knight",    "Mage",    "Ranger", "King",
                           "Barbarian", "Warlock", "Rogue",  "Templar"};

void Frames(App& app, int n) {
    for (int i = 0; i < n; ++i) app.Frame(1.0f / 60);
}

// The enemies and bosses of a biome, by the tiles that carry them.
std::vector<Foe> Roster(const GameContent& c, int biome) {
    std::vector<Foe> out;
    for (const auto& r : c.tiles.biomes[static_cast<std::size_t>(biome)]) {
        if (r.enemy.empty()) continue;
        if (std::any_of(out.begin(), out.end(), [&r](const Foe& f) { return f.id == r.enemy; }))
            continue;
        if (const auto* e = c.enemies.Find(r.enemy))
            out.push_back({r.enemy, r.tile.tileName, &e->stats});
    }
    return out;
}

int& Attribute(StatsControler& s, const std::string& name) {
    if (name == "strength") return s.strStats;
    if (name == "intellect") return s.intStats;
    if (name == "agility") return s.agiStats;
    return s.vitStats;
}

// The hero of that class as the build has him at the act's start, at full health.
void Equip(StatsControler& s, const GameContent& c, int heroClass, const Build& b,
           const std::string& focus, int weaponType) {
    const HeroClassEntry& h = *c.heroes.Find(heroClass);
    s.selectedCharacter = heroClass;
    s.bossDefeatedCounter = 0;  // no fight here may end the run in victory
    s.strStats = h.strength;
    s.vitStats = h.vitality;
    s.intStats = h.intellect;
    s.agiStats = h.agility;
    const int toFocus = (b.points * 2 + 2) / 3;
    Attribute(s, focus) += toFocus;
    Attribute(s, focus == "vitality" ? "strength" : "vitality") += b.points - toFocus;
    s.strBoost = s.intBoost = s.agiBoost = s.vitBoost = 0;
    s.levelStats = b.level;
    s.xpStats = 0;
    s.maxActionPointsStats = b.level >= 6 ? 6 : b.level >= 4 ? 5 : b.level >= 2 ? 4 : 3;
    s.actionPointsStats = s.maxActionPointsStats;
    s.armor = b.armor;
    s.mResist = b.mResist;
    s.typeOfActiveWeapon = weaponType;
    s.attackLow = b.weapons[static_cast<std::size_t>(weaponType)].first;
    s.attackHigh = b.weapons[static_cast<std::size_t>(weaponType)].second;
    s.healthMaxStats = static_cast<float>(
        c.heroes.start.baseHealth + c.heroes.start.healthPerVitality * s.vitStats + b.maxHealth);
    s.healthStats = s.healthMaxStats;
    s.UpdateAllStats();  // the attribute bonuses: armour, resistance, health
    s.healthStats = s.healthMaxStats;
}

bool WantsSpell(const StatsControler& s) {
    if (s.actionPointsStats <= 1) return false;
    // The healers cast when a heal is worth it; the rest whenever they can.
    if (s.selectedCharacter == 2 || s.selectedCharacter == 7)
        return s.healthStats < 0.75f * s.healthMaxStats;
    return true;
}

// One fight to its end; false when the hero fell.
bool Fight(App& app, Scene& scene, const Foe& foe, Tally& t) {
    auto& cm = *scene.FindObjectOfType<CombatManager>();
    auto& s = *scene.FindObjectOfType<StatsControler>();
    const EnemyPrefabStats& e = *foe.stats;
    cm.StartCombat(foe.name, e.enemyHealth, e.enemyArmor, e.enemyMResist, e.lowEnemyDamage,
                   e.highEnemyDamage, e.xpReward, e.isMagicAttack, e.isEnemyBoss, e.enemyLevel);
    Frames(app, 2);
    int turns = 0;
    while (cm.enemyHealthStats > 0 && !s.isEnd && turns < 200) {
        const float before =
            cm.enemyHealthStats + s.healthStats + static_cast<float>(s.actionPointsStats);
        if (WantsSpell(s)) cm.HeroSpellResolve();
        // A spell that did nothing (none for the class yet) leaves the turn to the auto attack.
        if (cm.enemyHealthStats + s.healthStats + static_cast<float>(s.actionPointsStats) ==
                before &&
            !cm.hideButtons->ActiveSelf())
            cm.AutoAttackResolve();
        int n = 0;
        do {
            app.Frame(1.0f / 60);
        } while (cm.hideButtons->ActiveSelf() && ++n < 600);
        ++turns;
    }
    ++t.fights;
    t.turns += turns;
    cm.bossDefeated = 0;
    if (s.isEnd) return false;
    ++t.wins;
    t.lost += 1.0 - static_cast<double>(s.healthStats) / static_cast<double>(s.healthMaxStats);
    Frames(app, 90);  // the death effect and the victory step
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int trials = 30;
    uint64_t seed = 7;
    std::string buildsPath = std::string(EMBER_SOURCE_DIR) + "/tools/balance/builds.json";
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--trials")
            trials = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--builds")
            buildsPath = argv[i + 1];
        else if (a == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
    }
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(buildsPath));
    std::vector<Build> builds;
    for (const auto& j : doc["acts"]) {
        Build b{j["act"], j["level"], j["points"], j["armor"], j["mResist"], j["maxHealth"], {}};
        for (const auto& w : j["weapons"]) b.weapons.emplace_back(w[0], w[1]);
        builds.push_back(b);
    }
    const auto focus = doc["focus"].get<std::vector<std::string>>();
    const auto weaponType = doc["weaponType"].get<std::vector<int>>();

    App app;
    AppConfig config;
    config.headless = true;
    config.profilePath = (std::filesystem::temp_directory_path() / "emberline-balance.db").string();
    config.seeded = true;
    config.seed = seed;
    GameSetup::Install(app);
    std::string error;
    if (!app.Start(config, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }

    std::printf("%-10s %-4s %-22s %6s %7s %6s\n", "class", "act", "enemy", "win%", "lost%",
                "turns");
    for (int hero = 0; hero < 8; ++hero) {
        for (const Build& b : builds) {
            app.LoadSceneNow("GameScene");
            Frames(app, 5);
            const GameContent& content =
                *app.CurrentScene()->FindObjectOfType<MapRender>()->context->content;
            for (const Foe& foe : Roster(content, b.act - 1)) {
                Tally t;
                for (int k = 0; k < trials; ++k) {
                    Scene& scene = *app.CurrentScene();
                    Equip(*scene.FindObjectOfType<StatsControler>(), content, hero, b,
                          focus[static_cast<std::size_t>(hero)],
                          weaponType[static_cast<std::size_t>(hero)]);
                    if (!Fight(app, scene, foe, t)) {
                        app.LoadSceneNow("GameScene");
                        Frames(app, 5);
                    }
                }
                std::printf("%-10s %-4d %-22s %5.0f%% %6.0f%% %6.1f\n", kClasses[hero], b.act,
                            foe.name.c_str(), 100.0 * t.wins / t.fights,
                            t.wins ? 100.0 * t.lost / t.wins : 100.0,
                            static_cast<double>(t.turns) / t.fights);
            }
        }
    }
    return 0;
}
