#include "game/frontend/TutorialManager.h"

#include "game/frontend/TutorialPage.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/WiredObjects.h"

void TutorialManager::Awake() {
    const bool on = context->profile->readInt(kTutorialEnable) == 0;
    Show(tutorialUI, on);
    if (on) tutorialStage = 0;
}

void TutorialManager::ClickNextStage() {
    // A press after the panel closed (a key and a tap in one frame) turns nothing.
    if (tutorialStage > kLastStage) return;
    Play(clickAudio);
    TutorialPage::Fill({tutNumber, tutHeader, tutDesc, tutImage}, tutorialStage + 2,
                       {headerStr, descStr, tutSprite}, tutorialStage);
    tutorialStage += 1;
    if (tutorialStage > kLastStage) Show(tutorialUI, false);
}
