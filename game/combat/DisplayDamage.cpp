/*
 * Drives the floating numbers of a turn. Restart or ShowTrapHit sets start heights and alphas,
 * then each Update picks the pictures, drifts and fades the values and writes them to the boxes.
 * The heal box has no alpha of its own and fades with the dealt number.
 */
#include "game/combat/DisplayDamage.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/CombatManager.h"
#include "game/run/WiredObjects.h"

using namespace ember;

namespace {

void Place(Node* box, float height, float alpha) {
    if (!box) return;
    box->position.y = height;
    // Alpha starts at 1.2, so the clamp keeps a box fully opaque for about the first quarter
    // second.
    box->color = {1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)};
}

}  // namespace

void DisplayDamage::Awake() {
    isTrap = false;
}

// A number lingers while it is clearly readable, then drops away quickly.
float DisplayDamage::Fade(float alpha, float dt) {
    // From 1.2 it takes about 0.88 s to reach 0.45, then about 0.23 s more to reach 0.
    return alpha - dt * (alpha > 0.45f ? 0.85f : 2.0f);
}

void DisplayDamage::Update(float dt) {
    int32_t dealt = combatManager ? combatManager->heroDamage : 0;
    int32_t received = combatManager ? combatManager->enemyDamage : 0;
    if (dmgDealtImage) dmgDealtImage->picture = dmgColorBoxes[dealt != 0 ? 0 : 1];
    if (dmgReciveImage) {
        std::size_t pic = received == 0 ? 3 : received == 999 ? 4 : 2;
        dmgReciveImage->picture = dmgColorBoxes[isTrap ? 2 : pic];
    }
    currentPositionRecive -= kDriftSpeed * dt;
    currentPositionDealt += kDriftSpeed * dt;
    currentPositionHeal += kHealDriftSpeed * dt;
    alphaNumber = Fade(alphaNumber, dt);
    alphaNumberEnemy = Fade(alphaNumberEnemy, dt);
    // Holds on every frame until a restart raises an alpha again, so this block repeats while
    // nothing is shown.
    if (alphaNumber < 0 && alphaNumberEnemy < 0) {
        if (combatManager) combatManager->isDamageAnimationPlay = true;
        isTrap = false;
        Show(damageDealtBox, false);
        Show(damageReciveBox, false);
        Show(healReciveBox, false);
    }
    Place(damageDealtBox, currentPositionDealt, alphaNumber);
    Place(damageReciveBox, currentPositionRecive, alphaNumberEnemy);
    Place(healReciveBox, currentPositionHeal, alphaNumber);
}

void DisplayDamage::Restart(bool withHeal) {
    currentPositionDealt = kDealtStart;
    currentPositionRecive = kReciveStart;
    if (withHeal) currentPositionHeal = kHealStart;
    alphaNumber = kFadeStart;
    alphaNumberEnemy = kFadeStart;
}

// Leaves the dealt alpha alone: if that has already faded, the received number alone decides when
// isTrap is cleared.
void DisplayDamage::ShowTrapHit(int32_t damage) {
    isTrap = true;
    Show(damageReciveBox, true);
    if (damageReciveText) damageReciveText->text = std::to_string(damage);
    currentPositionRecive = kReciveStart;
    alphaNumberEnemy = 1;
}
