#pragma once
// The floating numbers of a fight turn: the damage dealt rising from the enemy, the damage
// received sinking over the hero, and a heal rising slowly. When the dealt and the received
// numbers have both faded, the turn's effects are over and the combat manager is told.
#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"

namespace ember {
class Image;
class Label;
class Node;
}  // namespace ember

class CombatManager;

class DisplayDamage : public ember::Behaviour {
  public:
    EMBER_FIELDS(DisplayDamage, isTrap, alphaNumber, alphaNumberEnemy, currentPositionDealt,
                 currentPositionRecive, currentPositionHeal, dmgColorBoxes, damageDealtBox,
                 damageReciveBox, healReciveBox)

    // Where a turn's numbers start, in the height units of the boxes' parent, and how fast they
    // drift (units per second).
    static constexpr float kDealtStart = 625, kReciveStart = 725, kHealStart = 600;
    static constexpr float kFadeStart = 1.2f;
    static constexpr float kDriftSpeed = 130, kHealDriftSpeed = 90;

    void Awake() override;
    void Update(float dt) override;
    // A combat action's restart of the numbers; the spells move the heal box too.
    void Restart(bool withHeal);
    // Damage taken outside a fight (a trap, a book): the received box rises from the hero with
    // the number on it.
    void ShowTrapHit(int32_t damage);

    CombatManager* combatManager = nullptr;
    ember::Node* damageDealtBox = nullptr;
    ember::Label* damageDealtText = nullptr;
    ember::Node* damageReciveBox = nullptr;
    ember::Label* damageReciveText = nullptr;
    ember::Node* healReciveBox = nullptr;
    ember::Label* healReciveText = nullptr;
    ember::Image *dmgDealtImage = nullptr, *dmgReciveImage = nullptr;
    // 0 dealt, 1 dealt nothing, 2 received (and traps), 3 received nothing, 4 received 999.
    std::array<std::string, 5> dmgColorBoxes;

    bool isTrap = false;
    float alphaNumber = 0;
    float alphaNumberEnemy = 0;
    float currentPositionDealt = kDealtStart;
    float currentPositionRecive = kReciveStart;
    float currentPositionHeal = kHealStart;

  private:
    static float Fade(float alpha, float dt);
};
