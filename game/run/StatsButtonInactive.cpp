/*
 * Derives two complementary button sets from a single reading of statsPoints, so a plus button and
 * its disabled form are not shown together.
 */
#include "game/run/StatsButtonInactive.h"

#include <array>

#include "game/run/StatsControler.h"
#include "game/run/WiredObjects.h"

void StatsButtonInactive::CheckStatsPoint() {
    // Zero and negative points both count as none left.
    const bool pointsLeft = statsControler->statsPoints > 0;
    const std::array<ember::Node*, 4> plus = {activeButton1, activeButton2, activeButton3,
                                              activeButton4};
    const std::array<ember::Node*, 4> disabled = {disabledButton1, disabledButton2, disabledButton3,
                                                  disabledButton4};
    for (ember::Node* n : plus) Show(n, pointsLeft);
    for (ember::Node* n : disabled) Show(n, !pointsLeft);
}
