/*
 * Cycles a label through four dot strings, using elapsed time rather than a frame count.
 */
#include "game/frontend/LoadingDots.h"

#include "game/run/WiredObjects.h"

void LoadingDots::Update(float dt) {
    // At 60 frames a second the sum passes 1 on the ninth frame, about 0.15 seconds.
    everyFewFrames += 7 * dt;
    if (everyFewFrames > 1) {
        dotsCounter = (dotsCounter + 1) % 4;
        everyFewFrames = 0;
    }
    static constexpr const char* kDots[4] = {"", ".", "..", "..."};
    SetText(dotsText, kDots[dotsCounter]);
}
