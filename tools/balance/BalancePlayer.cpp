/*
 * Fights one battle turn by turn against the live combat manager and reports how it went. Potions
 * come first in each turn, since they change the health and action points that the choice of move
 * then reads; the move is then triggered and frames run until the turn is over. Hero and enemy
 * state stays in the scene's objects and is read afresh for each decision, with only the per-fight
 * tallies kept here.
 */
#include "tools/balance/BalancePlayer.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/CombatManager.h"
#include "game/combat/EnemyPrefabStats.h"
#include "game/run/StatsControler.h"
#include "tools/balance/BalanceHero.h"

using namespace ember;

namespace {

// Compared with selectedCharacter by value, so the order matters: Ranger must stay 2 and Templar
// 7.
enum HeroClass { kKnight, kMage, kRanger, kKing, kBarbarian, kWarlock, kRogue, kTemplar };

// Weapon spells by what a player casts them for (their content ids).
bool HealsWithoutBlow(int id) {
    return id == 8 || id == 22;
}
constexpr int kBattleAxe = 4, kSwordOfGods = 9, kSnakeStaff = 15, kCompositeBow = 19,
              kRitualClaw = 27;

}  // namespace

// The scene must already hold both objects. The references belong to that scene, so a newly loaded
// one needs a new player.
BalancePlayer::BalancePlayer(App& app, Scene& scene)
    : app_(app),
      scene_(scene),
      cm_(*scene.FindObjectOfType<CombatManager>()),
      s_(*scene.FindObjectOfType<StatsControler>()) {}

FightOutcome BalancePlayer::Fight(const std::string& name, const EnemyPrefabStats& e) {
    FightOutcome out;
    highDamage_ = e.highEnemyDamage;
    heroSpellCast_ = false;
    potions_ = 0;
    healed_ = 0;
    cm_.StartCombat(name, e.enemyHealth, e.enemyArmor, e.enemyMResist, e.lowEnemyDamage,
                    e.highEnemyDamage, e.xpReward, e.isMagicAttack, e.isEnemyBoss, e.enemyLevel);
    for (int i = 0; i < 2; ++i) app_.Frame(1.0f / 60);
    const float start = s_.healthStats;
    if (e.isEnemyBoss) Use(e.isMagicAttack ? "magic-potion" : "armor-potion");
    // The cap of 200 turns ends a fight neither side can finish; it then counts as not won.
    while (cm_.enemyHealthStats > 0 && !s_.isEnd && out.turns < 200) {
        Drink(e.isEnemyBoss);
        const Move move = Choose();
        if (move == Move::Hero) {
            cm_.HeroSpellResolve();
            heroSpellCast_ = true;
        }
        if (move == Move::Weapon) cm_.WeaponSpellResolve();
        // A refused spell starts no turn: the auto attack takes it.
        if (!cm_.hideButtons->ActiveSelf()) cm_.AutoAttackResolve();
        int frames = 0;
        // Active hideButtons marks a turn in progress. At least one frame runs, and at most 600,
        // ten seconds of game time.
        do {
            app_.Frame(1.0f / 60);
        } while (cm_.hideButtons->ActiveSelf() && ++frames < 600);
        ++out.turns;
    }
    out.won = !s_.isEnd && cm_.enemyHealthStats <= 0;
    // Starting at 100, ending at 70 with 50 healed gives 0.8; with enough potions the share can
    // pass 1.
    out.lost = static_cast<double>(start - s_.healthStats + healed_) / static_cast<double>(start);
    out.potions = potions_;
    return out;
}

BalancePlayer::Move BalancePlayer::Choose() const {
    if (AutoAttackFinishes()) return Move::Auto;
    const int hero = s_.selectedCharacter;
    const bool healer = hero == kRanger || hero == kTemplar;
    if (healer && WantsHeroSpell()) return Move::Hero;
    if (HealsWithoutBlow(s_.specialAttackType) && WantsWeaponSpell()) return Move::Weapon;
    // Armour the Knight gains and armour the Barbarian breaks last the whole fight: first.
    const bool opener = hero == kKnight || hero == kBarbarian;
    // The flag only moves the first cast ahead of the weapon spell; later casts can still come
    // from the last check below.
    if (opener && !heroSpellCast_ && WantsHeroSpell()) return Move::Hero;
    if (WantsWeaponSpell()) return Move::Weapon;
    if (WantsHeroSpell()) return Move::Hero;
    return Move::Auto;
}

bool BalancePlayer::WantsHeroSpell() const {
    if (s_.actionPointsStats < CombatManager::kHeroSpellCost) return false;
    switch (s_.selectedCharacter) {
        case kRanger:
            return Hurt(0.65f);
        case kTemplar:
            return Hurt(0.7f);
        default:
            return true;
    }
}

bool BalancePlayer::WantsWeaponSpell() const {
    const int id = s_.specialAttackType;
    if (id == 0 || s_.actionPointsStats < cm_.weaponSpellCost) return false;
    const float share = cm_.enemyHealthStats / cm_.enemyHealthMaxStats;
    if (HealsWithoutBlow(id)) return Hurt(0.6f);
    if (id == kRitualClaw) return false;  // a turn without a blow for one health
    if (id == kBattleAxe) return Hurt(0.5f);
    if (id == kCompositeBow) return share >= 0.6f;
    if (id == kSnakeStaff) return share < 0.5f;
    // About 0.35: an enemy with 100 maximum health must be just under 35 or so.
    if (id == kSwordOfGods) return share < 1.0f / 2.857f;
    return true;
}

// Weapon type 1 is set against magic resist, the others against armour. A low attack of 5 with
// attribute 10 against guard 3 gives 12, enough for an enemy at 12 or less.
bool BalancePlayer::AutoAttackFinishes() const {
    const int weapon = s_.typeOfActiveWeapon;
    const int guard = weapon == 1 ? cm_.enemyMResistStats : cm_.enemyArmorStats;
    const int attribute = weapon == 0 ? s_.strStats : weapon == 1 ? s_.intStats : s_.agiStats;
    return static_cast<float>(s_.attackLow + attribute - guard) >= cm_.enemyHealthStats;
}

int BalancePlayer::WorstBlow() const {
    return std::max(0, highDamage_ - (cm_.isMagicAttackStats ? s_.mResist : s_.armor));
}

bool BalancePlayer::Hurt(float share) const {
    return s_.healthStats < share * s_.healthMaxStats;
}

void BalancePlayer::Drink(bool boss) {
    // Drinking takes no turn: as many as it needs while the next blow could kill.
    while ((s_.healthStats <= static_cast<float>(WorstBlow()) || Hurt(0.35f)) &&
           s_.healthStats < s_.healthMaxStats) {
        const float before = s_.healthStats;
        if (!Use("health-potion")) break;
        ++potions_;
        healed_ += s_.healthStats - before;
    }
    if (boss && s_.actionPointsStats < CombatManager::kHeroSpellCost &&
        cm_.enemyHealthStats > 0.25f * cm_.enemyHealthMaxStats)
        Use("energy-potion");
}

bool BalancePlayer::Use(const char* contentId) {
    return BalanceHero::UseFromBag(scene_, contentId);
}
