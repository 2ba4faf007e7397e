/*
 * Reads the balance afresh each frame, so a purchase need not notify the counter.
 */
#include "game/meta/ReloadDiamonds.h"

#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/WiredObjects.h"

void ReloadDiamonds::Update(float) {
    SetText(diamondCount, context->profile->readInt(kDiamonds));
}
