// The balance simulator: sends a well-equipped hero of every class into every fight of every
// act, on the real run screen (headless), and prints how each went, then a summary by class and
// act. Each fight starts on a freshly loaded run screen with the hero built as
// tools/balance/builds.json says (BalanceHero) and is played as a careful player would
// (BalancePlayer).
//
//   emberline-balance [--trials N] [--builds FILE] [--seed S] [--heroes 1] [--acts A]
// --heroes 1 first prints each hero as built (level, attributes, health, guard, weapon, spell);
// --acts A fights only the builds of act A.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "game/combat/CombatManager.h"
#include "game/run/GameContext.h"
#include "game/run/MapRender.h"
#include "game/run/StatsControler.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameSetup.h"
#include "tools/balance/BalanceHero.h"
#include "tools/balance/BalancePlan.h"
#include "tools/balance/BalancePlayer.h"

using namespace ember;

namespace {

struct Foe {
    std::string id, name;
    const EnemyPrefabStats* stats = nullptr;
};

struct Tally {
    std::string name;
    bool boss = false;
    int fights = 0, wins = 0, turns = 0, potions = 0;
    double lost = 0;  // share of the starting health lost, summed over the fights won

    double Win() const { return 100.0 * wins / fights; }
    double Lost() const { return wins ? 100.0 * lost / wins : 100.0; }
};

const char* kClasses[8] = {"Knight",    "Mage",    "Ranger", "King",
                           "Barbarian", "Warlock", "Rogue",  "Templar"};
const char* kFinalBoss = "Astaroth";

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

const GameContent& LoadRun(App& app) {
    app.LoadSceneNow("GameScene");
    for (int i = 0; i < 3; ++i) app.Frame(1.0f / 60);
    return *app.CurrentScene()->FindObjectOfType<MapRender>()->context->content;
}

void PrintHero(int hero, int act, const StatsControler& s, int weaponSpellCost) {
    std::printf(
        "%-10s act %d: level %d, str %d vit %d int %d agi %d, health %.0f, armour %d, "
        "resist %d, weapon %d-%d (type %d), spell %d for %d, energy %d/%d\n",
        kClasses[hero], act, s.levelStats, s.strStats, s.vitStats, s.intStats, s.agiStats,
        static_cast<double>(s.healthMaxStats), s.armor, s.mResist, s.attackLow, s.attackHigh,
        s.typeOfActiveWeapon, s.specialAttackType, weaponSpellCost, s.actionPointsStats,
        s.maxActionPointsStats);
}

Tally FightMany(App& app, const BalancePlan& plan, const BalanceAct& act, int hero, const Foe& foe,
                int trials) {
    const bool boss = foe.stats->isEnemyBoss;
    Tally t{foe.name, boss, 0, 0, 0, 0, 0};
    const auto k = static_cast<std::size_t>(hero);
    for (int i = 0; i < trials; ++i) {
        const GameContent& content = LoadRun(app);
        Scene& scene = *app.CurrentScene();
        std::string why;
        if (!BalanceHero::Make(scene, content, act, plan.focus[k], plan.weaponType[k],
                               boss ? act.bossBag : act.bag, why)) {
            std::fprintf(stderr, "emberline-balance: %s\n", why.c_str());
            std::exit(2);
        }
        auto& s = *scene.FindObjectOfType<StatsControler>();
        if (!boss && act.energy >= 0)
            s.actionPointsStats = std::min(s.maxActionPointsStats, act.energy);
        const FightOutcome o = BalancePlayer(app, scene).Fight(foe.name, *foe.stats);
        ++t.fights;
        t.turns += o.turns;
        t.potions += o.potions;
        if (o.won) {
            ++t.wins;
            t.lost += o.lost;
        }
    }
    return t;
}

void PrintHeroes(App& app, const BalancePlan& plan) {
    for (int hero = 0; hero < 8; ++hero) {
        BalanceHero::ChooseClass(app, LoadRun(app), hero);
        const auto k = static_cast<std::size_t>(hero);
        for (const BalanceAct& act : plan.acts) {
            const GameContent& content = LoadRun(app);
            Scene& scene = *app.CurrentScene();
            std::string why;
            if (!BalanceHero::Make(scene, content, act, plan.focus[k], plan.weaponType[k],
                                   act.bossBag, why)) {
                std::fprintf(stderr, "emberline-balance: %s\n", why.c_str());
                std::exit(2);
            }
            PrintHero(hero, act.act, *scene.FindObjectOfType<StatsControler>(),
                      scene.FindObjectOfType<CombatManager>()->weaponSpellCost);
        }
    }
}

// One cell of the summary: ordinary foes as "mean / worst" health lost, bosses as "mean lost
// (lowest win share)".
std::string Cell(const std::vector<Tally>& ts, bool bosses, bool finalBoss) {
    double sum = 0, worst = 0, minWin = 100;
    int n = 0;
    for (const Tally& t : ts) {
        if (t.boss != bosses || (bosses && (t.name == kFinalBoss) != finalBoss)) continue;
        sum += t.Lost();
        worst = std::max(worst, t.Lost());
        minWin = std::min(minWin, t.Win());
        ++n;
    }
    if (n == 0) return "";
    char buf[48];
    if (!bosses)
        std::snprintf(buf, sizeof buf, "%.0f / %.0f", sum / n, worst);
    else
        std::snprintf(buf, sizeof buf, "%.0f (%.0f)", sum / n, minWin);
    return buf;
}

// One pair of columns per build of the plan (ordinary foes, bosses), and Astaroth's beside the
// builds of the last act. A build that is not the well-equipped one carries its name.
void PrintSummary(const BalancePlan& plan,
                  const std::vector<std::vector<std::vector<Tally>>>& all) {
    static const char* kBiomes[3] = {"Forest", "Desert", "Hell"};
    std::string head = "\n| Class", rule = "|---";
    for (const BalanceAct& act : plan.acts) {
        const std::string biome = kBiomes[std::clamp(act.act, 1, 3) - 1];
        const std::string tag = act.name == "equipped" ? "" : " (" + act.name + ")";
        head += " | " + biome + " foes" + tag + " | " + biome + " bosses" + tag;
        rule += "|---|---";
        if (act.act == 3) head += std::string(" | ") + kFinalBoss + tag, rule += "|---";
    }
    std::printf("%s |\n%s|\n", head.c_str(), rule.c_str());
    for (std::size_t hero = 0; hero < all.size(); ++hero) {
        std::printf("| %s", kClasses[hero]);
        for (std::size_t a = 0; a < all[hero].size(); ++a) {
            std::printf(" | %s | %s", Cell(all[hero][a], false, false).c_str(),
                        Cell(all[hero][a], true, false).c_str());
            if (plan.acts[a].act == 3) std::printf(" | %s", Cell(all[hero][a], true, true).c_str());
        }
        std::printf(" |\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    int trials = 30, onlyAct = 0;
    bool heroes = false;
    uint64_t seed = 7;
    std::string buildsPath = std::string(EMBER_SOURCE_DIR) + "/tools/balance/builds.json";
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--trials")
            trials = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--builds")
            buildsPath = argv[i + 1];
        else if (a == "--heroes")
            heroes = std::string(argv[i + 1]) == "1";
        else if (a == "--acts")
            onlyAct = std::atoi(argv[i + 1]);
        else if (a == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
    }
    BalancePlan plan = BalancePlan::Load(buildsPath);
    if (onlyAct > 0)
        std::erase_if(plan.acts, [onlyAct](const BalanceAct& a) { return a.act != onlyAct; });

    App app;
    AppConfig config;
    config.headless = true;
    // A profile of its own, fresh every time and one per process: nothing bought or set earlier
    // changes a run, and simulations may run side by side.
    const auto profile = std::filesystem::temp_directory_path() /
                         ("emberline-balance-" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(profile);
    config.profilePath = profile.string();
    config.seeded = true;
    config.seed = seed;
    GameSetup::Install(app);
    std::string error;
    if (!app.Start(config, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }

    if (heroes) PrintHeroes(app, plan);
    std::printf("%-10s %-4s %-8s %-22s %6s %7s %6s %6s\n", "class", "act", "build", "enemy", "win%",
                "lost%", "pots", "turns");
    std::vector<std::vector<std::vector<Tally>>> all(8);
    for (int hero = 0; hero < 8; ++hero) {
        const GameContent& content = LoadRun(app);
        BalanceHero::ChooseClass(app, content, hero);
        for (const BalanceAct& act : plan.acts) {
            std::vector<Tally>& row = all[static_cast<std::size_t>(hero)].emplace_back();
            for (const Foe& foe : Roster(content, act.act - 1)) {
                const Tally t = FightMany(app, plan, act, hero, foe, trials);
                row.push_back(t);
                std::printf("%-10s %-4d %-8s %-22s %5.0f%% %6.0f%% %6.1f %6.1f\n", kClasses[hero],
                            act.act, act.name.c_str(), foe.name.c_str(), t.Win(), t.Lost(),
                            static_cast<double>(t.potions) / t.fights,
                            static_cast<double>(t.turns) / t.fights);
            }
        }
    }
    PrintSummary(plan, all);
    app.Shutdown();
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(profile.string() + suffix);
    return 0;
}
