#pragma once
// Plays one fight on the run screen as a careful player would: a health potion when the next
// blows could kill, the class's spell and the weapon's spell when they do some good and an auto
// attack would not finish the enemy anyway, an energy potion to keep casting against a boss,
// the matching resist potion as a boss fight begins. Every move goes through the combat
// manager's buttons and the bag's Use action, as the player's presses do.
#include <string>

namespace ember {
class App;
class Scene;
}  // namespace ember
struct EnemyPrefabStats;
class CombatManager;
class StatsControler;

struct FightOutcome {
    bool won = false;
    // Health the fight cost (what was lost plus what health potions gave back), as a share of
    // the health it began with.
    double lost = 0;
    int potions = 0;  // health potions drunk
    int turns = 0;
};

class BalancePlayer {
  public:
    BalancePlayer(ember::App& app, ember::Scene& scene);
    FightOutcome Fight(const std::string& name, const EnemyPrefabStats& enemy);

  private:
    enum class Move { Auto, Hero, Weapon };
    Move Choose() const;
    void Drink(bool boss);
    bool WantsHeroSpell() const;
    bool WantsWeaponSpell() const;
    // The lowest blow the auto attack lands: it finishes the enemy, so no spell is spent.
    bool AutoAttackFinishes() const;
    // The enemy's hardest blow through the hero's guard, as the hero's stats show it.
    int WorstBlow() const;
    bool Hurt(float share) const;
    bool Use(const char* contentId);

    ember::App& app_;
    ember::Scene& scene_;
    CombatManager& cm_;
    StatsControler& s_;
    int highDamage_ = 0;
    bool heroSpellCast_ = false;
    int potions_ = 0;
    float healed_ = 0;
};
