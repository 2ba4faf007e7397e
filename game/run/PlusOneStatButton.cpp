/*
 * Spends one stat point on the chosen attribute, then refreshes the record, the sound, the
 * level-up notice and the buttons; with no points left a press does nothing.
 */
#include "game/run/PlusOneStatButton.h"

#include "game/run/StatsButtonInactive.h"
#include "game/run/StatsControler.h"
#include "game/run/WiredObjects.h"

void PlusOneStatButton::Spend(int32_t StatsControler::*attribute) {
    StatsControler& s = *statsControler;
    if (s.statsPoints <= 0) return;
    s.*attribute += 1;
    s.statsPoints -= 1;
    // Health and its maximum rise by the same amount, so the damage taken stays the same: at 5 per
    // point, 40 of 60 becomes 45 of 65.
    if (attribute == &StatsControler::vitStats) {
        const auto health = static_cast<float>(s.healthPerVitality);
        s.healthMaxStats += health;
        s.healthStats += health;
    }
    s.UpdateAllStats();
    Play(plusPoint);
    // The level-up notice shares its spot with the new-quest notice, which stays when showing.
    if (!s.isInfoQuest) Show(levelUpText, false);
    statsButtonInactive->CheckStatsPoint();
}

void PlusOneStatButton::AddOneStr() {
    Spend(&StatsControler::strStats);
}

void PlusOneStatButton::AddOneVit() {
    Spend(&StatsControler::vitStats);
}

void PlusOneStatButton::AddOneInt() {
    Spend(&StatsControler::intStats);
}

void PlusOneStatButton::AddOneAgi() {
    Spend(&StatsControler::agiStats);
}
