/*
 * Drives the map and combat tutorials with one shared page counter, tutorialStage. Awake starts
 * the map tutorial if the profile allows it, each Next press fills the page for the current stage
 * and then advances, and the combat panel goes on from the stage the map panel left. Finishing the
 * combat pages or skipping writes 1 to the profile, which keeps later runs from starting the
 * tutorials.
 */
#include "game/frontend/InGameTutorialManager.h"

#include "engine/scene/Node.h"
#include "game/frontend/TutorialPage.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/WiredObjects.h"

void InGameTutorialManager::Awake() {
    const bool on = context->profile->readInt(kTutorialEnable) == 0;
    Show(tutorialUI, on);
    Show(combatTutorialUI, false);
    if (!on) return;
    isTutorialOn = true;
    tutorialStage = kMapFirstStage;
}

void InGameTutorialManager::ClickNextStage() {
    // Only a shown map panel turns (a key and a tap in the frame it closes press once).
    if (!tutorialUI->ActiveSelf()) return;
    Play(clickAudio);
    // The stage is the index into the texts and the page number is one higher: stage 4 is numbered
    // 5. The press at stage 10 moves to 11 and hides the panel.
    TutorialPage::Fill({tutNumber, tutHeader, tutDesc, tutImage}, tutorialStage + 1,
                       {headerStr, descStr, tutSprite}, tutorialStage);
    tutorialStage += 1;
    if (tutorialStage > kMapLastStage) Show(tutorialUI, false);
}

void InGameTutorialManager::ClickNextCombatStage() {
    if (!combatTutorialUI->ActiveSelf()) return;
    Play(clickAudio);
    TutorialPage::Fill({tutCombatNumber, tutCombatHeader, tutCombatDesc, tutCombatImage},
                       tutorialStage + 1, {headerStr, descStr, tutSprite}, tutorialStage);
    tutorialStage += 1;
    // The press at stage 11 moves to 12 and changes the caption; the next one reaches 13 and ends
    // the tutorial.
    if (tutorialStage == kFinishStage) SetText(combatButtonText, finishCaption);
    if (tutorialStage >= kEndStage) {
        Show(combatTutorialUI, false);
        isTutorialOn = false;
        context->profile->writeInt(kTutorialEnable, 1);
    }
}

void InGameTutorialManager::InvokeCombatTutorial() {
    Show(combatTutorialUI, true);
}

void InGameTutorialManager::ClickDisable() {
    TurnOff();
    Play(clickAudio);
}

void InGameTutorialManager::TurnOff() {
    context->profile->writeInt(kTutorialEnable, 1);
    Show(tutorialUI, false);
    Show(combatTutorialUI, false);
    isTutorialOn = false;
}
