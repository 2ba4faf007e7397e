/*
 * Keeps the shrine badge in step with the hero's blessing and slides its two parts between an in
 * and an out position. clickOn records which position was last asked for, and both click handlers
 * test it so that a repeated press does nothing. shrineActive lets BlessingTaken bring the badge
 * in by itself only once.
 */
#include "game/encounters/ShrineVisualization.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/run/StatsControler.h"
#include "game/run/WiredObjects.h"

using namespace ember;

void ShrineVisualization::Start() {
    ActiveShrine();
}

// The clamp keeps the index within the five pictures: -1 shows entry 0 and 9 shows entry 4.
void ShrineVisualization::ActiveShrine() {
    int32_t kind = statsControler->activeShrine;
    shrineImage->picture = activeShrineImages[static_cast<std::size_t>(
        std::clamp(kind, 0, static_cast<int32_t>(activeShrineImages.size()) - 1))];
}

// Only x changes; each part keeps the height it has when the slide begins.
void ShrineVisualization::Slide(float off, float on) {
    TweenManager& tweens = Tweens(*GetScene());
    tweens.Move(shrineButtonOff, {off, shrineButtonOff->position.y}, kOffTime);
    tweens.Move(shrineButtonOn, {on, shrineButtonOn->position.y}, kOnTime);
}

void ShrineVisualization::ClickShrineOff() {
    if (clickOn) return;
    Slide(kOffIn, kOnIn);
    ActiveShrine();
    clickOn = true;
    Play(openAudio);
}

void ShrineVisualization::ClickShrineOn() {
    if (!clickOn) return;
    Slide(kOffOut, kOnOut);
    clickOn = false;
    Play(closeAudio);
}

void ShrineVisualization::BlessingTaken(bool firstBlessing) {
    Play(takeShrineAudio);
    ActiveShrine();
    // The first blessing of the run brings the badge in, quietly.
    if (firstBlessing && !shrineActive) {
        Slide(kOffIn, kOnIn);
        shrineActive = true;
        clickOn = true;
    }
}
