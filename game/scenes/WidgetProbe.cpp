/*
 * Counts, from Start on, each 0.5 wait that an endless routine completes.
 */
#include "game/scenes/WidgetProbe.h"

void WidgetProbe::Start() {
    StartRoutine(Count());
}

ember::Routine WidgetProbe::Count() {
    for (;;) {
        co_await ember::Wait(0.5);
        ++routineSteps;
    }
}
