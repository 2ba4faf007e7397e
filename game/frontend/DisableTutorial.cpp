/*
 * Stores 1 under kTutorialEnable, which InGameTutorialManager reads as tutorials off (0 is on),
 * then hides the panel.
 */
#include "game/frontend/DisableTutorial.h"

#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/WiredObjects.h"

void DisableTutorial::ClickDisable() {
    context->profile->writeInt(kTutorialEnable, 1);
    Show(tutorialUI, false);
    Play(clickAudio);
}
