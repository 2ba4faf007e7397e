/*
 * Picks one quote at random for the label; an empty list leaves the label alone, as the range
 * would end at -1.
 */
#include "game/run/RandomDeadQuoets.h"

#include "engine/core/Random.h"
#include "game/run/GameContext.h"
#include "game/run/WiredObjects.h"

void RandomDeadQuoets::Start() {
    if (deadQuotes.empty()) return;
    randomNumber = context->random->Range(0, static_cast<int32_t>(deadQuotes.size()) - 1);
    SetText(deadQuoteText, deadQuotes[static_cast<std::size_t>(randomNumber)]);
}
