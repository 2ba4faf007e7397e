// The balance simulator's hero is made, and his fights are played, through the run screen's
// own code: these tests hold the builds file to the item catalogue and the player's choices to
// what they cost.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/CombatManager.h"
#include "game/combat/EnemyPrefabStats.h"
#include "game/items/Equipment.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemPrefabScript.h"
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

class BalanceSimTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        AppConfig c;
        c.headless = true;
        c.profilePath = Profile().string();
        c.seeded = true;
        c.seed = 7;
        GameSetup::Install(app());
        std::string error;
        ASSERT_TRUE(app().Start(c, &error)) << error;
    }
    static void TearDownTestSuite() {
        app().Shutdown();
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(Profile().string() + suffix);
    }
    static App& app() {
        static App a;
        return a;
    }
    static std::filesystem::path Profile() {
        return std::filesystem::temp_directory_path() /
               ("emberline-balance-test-" + std::to_string(getpid()) + ".db");
    }
    static const GameContent& Load() {
        app().LoadSceneNow("GameScene");
        for (int i = 0; i < 3; ++i) app().Frame(1.0f / 60);
        return *app().CurrentScene()->FindObjectOfType<MapRender>()->context->content;
    }
    // The class chosen, then its run screen loaded with the hero made as `act` says.
    static Scene& Made(int heroClass, const BalanceAct& act, const std::string& focus,
                       int weaponType, const std::vector<std::string>& bag) {
        BalanceHero::ChooseClass(app(), Load(), heroClass);
        const GameContent& content = Load();
        std::string why;
        EXPECT_TRUE(
            BalanceHero::Make(*app().CurrentScene(), content, act, focus, weaponType, bag, why))
            << why;
        return *app().CurrentScene();
    }
    static const BalancePlan& Plan() {
        static const BalancePlan plan =
            BalancePlan::Load(std::string(EMBER_SOURCE_DIR) + "/tools/balance/builds.json");
        return plan;
    }
};

const ItemPrefabScript& Record(const Scene& scene, const std::string& id) {
    return *ItemCatalogue::Template(scene, id)->Get<ItemPrefabScript>();
}

// Every class in every act of the builds file wears what the act lists, the weapon of its type
// with that weapon's spell, carries its boss bag, and stands at the act's level with every stat
// point spent, its energy full and its health at the act's share of the maximum (the typical
// hero comes to the first boss wounded).
TEST_F(BalanceSimTest, EveryBuildIsWornThroughTheBag) {
    for (int hero = 0; hero < 8; ++hero) {
        const auto k = static_cast<std::size_t>(hero);
        for (const BalanceAct& act : Plan().acts) {
            SCOPED_TRACE("class " + std::to_string(hero) + ", act " + std::to_string(act.act));
            Scene& scene = Made(hero, act, Plan().focus[k], Plan().weaponType[k], act.bossBag);
            const auto& s = *scene.FindObjectOfType<StatsControler>();
            const auto& equipment = *scene.FindObjectOfType<Equipment>();
            for (const std::string& id : act.wear) {
                const ItemPrefabScript* worn = equipment.Worn(Record(scene, id).equipmentSlot);
                ASSERT_TRUE(worn);
                EXPECT_EQ(worn->contentId, id);
            }
            const std::string& weapon = act.weapons[static_cast<std::size_t>(Plan().weaponType[k])];
            EXPECT_EQ(equipment.Worn(Equipment::kWeaponSlot)->contentId, weapon);
            EXPECT_EQ(s.specialAttackType, Record(scene, weapon).weaponSpellId);
            EXPECT_EQ(scene.FindObjectOfType<CombatManager>()->weaponSpellCost,
                      Record(scene, weapon).weaponSpellCost);
            EXPECT_EQ(s.attackLow, Record(scene, weapon).lowAtt);
            for (const std::string& id : act.bossBag)
                EXPECT_GE(BalanceHero::CountInBag(scene, id), 1) << id;
            EXPECT_EQ(BalanceHero::CountInBag(scene, "wooden-sword"), 0);
            EXPECT_EQ(s.levelStats, act.level);
            EXPECT_EQ(s.statsPoints, 0);
            EXPECT_EQ(s.healthStats, std::round(s.healthMaxStats * act.health));
            EXPECT_EQ(s.actionPointsStats, s.maxActionPointsStats);
        }
    }
}

EnemyPrefabStats Enemy(int health, int low, int high) {
    EnemyPrefabStats e;
    e.enemyHealth = health;
    e.lowEnemyDamage = low;
    e.highEnemyDamage = high;
    e.xpReward = 1;
    e.enemyLevel = 1;
    return e;
}

// A hero whom the next blow could kill drinks first, and what the potion gave back counts in
// the fight's cost: the cost is the damage taken, not what is left.
TEST_F(BalanceSimTest, APotionBeforeTheKillingBlowCountsInTheCost) {
    const BalanceAct& act = Plan().acts[0];
    Scene& scene = Made(0, act, "strength", 0, {"health-potion"});
    auto& s = *scene.FindObjectOfType<StatsControler>();
    s.healthStats = 3;
    // Health 2 is 1 on Normal (x 0.7): one auto attack finishes it, after the potion.
    const FightOutcome o = BalancePlayer(app(), scene).Fight("Wolf", Enemy(2, 12, 12));
    EXPECT_TRUE(o.won);
    EXPECT_EQ(o.potions, 1);
    EXPECT_EQ(BalanceHero::CountInBag(scene, "health-potion"), 0);
    const double taken = 12 - s.armor;
    EXPECT_DOUBLE_EQ(o.lost, taken / 3);
    EXPECT_FLOAT_EQ(s.healthStats, 3 + 8 - static_cast<float>(taken));
}

// Energy is spent when it does some good: an enemy the auto attack surely finishes costs
// none, a hard one gets the Knight's spell (two points) in its first turn.
TEST_F(BalanceSimTest, SpellsAreCastWhenTheAutoAttackWouldNotFinish) {
    struct Case {
        const char* what;
        int health;
        int energyLeft;  // after the fight, the victory's point included
    } cases[] = {{"finished by the auto attack", 2, 3}, {"a long fight", 60, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene& scene = Made(0, Plan().acts[0], "strength", 0, {});
        auto& s = *scene.FindObjectOfType<StatsControler>();
        s.actionPointsStats = 2;
        const FightOutcome o = BalancePlayer(app(), scene).Fight("Wolf", Enemy(c.health, 0, 0));
        EXPECT_TRUE(o.won);
        EXPECT_EQ(s.actionPointsStats, c.energyLeft);
    }
}

}  // namespace
