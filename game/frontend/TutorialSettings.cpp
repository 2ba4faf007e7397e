/*
 * Keeps the switch's caption and picture in step with the stored flag, which runs backwards: 0 is
 * on, anything else off.
 */
#include "game/frontend/TutorialSettings.h"

#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/WiredObjects.h"

void TutorialSettings::Awake() {
    isTutorialOn = context->profile->readInt(kTutorialEnable) == 0;
    ShowState();
}

void TutorialSettings::Update(float) {
    const bool on = context->profile->readInt(kTutorialEnable) == 0;
    // Redraws only when the stored value has changed elsewhere.
    if (on == isTutorialOn) return;
    isTutorialOn = on;
    ShowState();
}

void TutorialSettings::TutorialButtonClick() {
    Play(clickAudio);
    isTutorialOn = !isTutorialOn;
    // Stored together with the flipped member, so the next Update finds no difference.
    context->profile->writeInt(kTutorialEnable, isTutorialOn ? 0 : 1);
    ShowState();
}

void TutorialSettings::ShowState() {
    SetText(tutButtonText, isTutorialOn ? onCaption : offCaption);
    switchImage->picture = isTutorialOn ? onSprite : offSprite;
}
