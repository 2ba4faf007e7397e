#pragma once
// The hero's counters that measure quests, by quest kind (`questNumber` 0 to 22). A claimed
// reward sets every one of them back to 0.
#include <array>
#include <cstdint>

#include "game/run/StatsControler.h"

namespace QuestCounters {

using Counter = int32_t StatsControler::*;

inline constexpr std::array<Counter, 23> kByKind = {
    &StatsControler::wolfKill,        &StatsControler::shrineVisited,
    &StatsControler::goblinsKill,     &StatsControler::trollKill,
    &StatsControler::openChestCount,  &StatsControler::ghostKill,
    &StatsControler::deadCorpseCount, &StatsControler::goblinMageKill,
    &StatsControler::saplingKill,     &StatsControler::smokeCount,
    &StatsControler::snakeCount,      &StatsControler::vultureCount,
    &StatsControler::mummyCount,      &StatsControler::wormCount,
    &StatsControler::nomadWCount,     &StatsControler::nomadMCount,
    &StatsControler::flameCount,      &StatsControler::skeletonWCount,
    &StatsControler::skeletonMCount,  &StatsControler::succubusCount,
    &StatsControler::spiderCount,     &StatsControler::scarabCount,
    &StatsControler::wardenCount};

// The counter of a kind; null for a kind outside 0 to 22, which never progresses.
inline const Counter* Find(int32_t kind) {
    if (kind < 0 || kind >= static_cast<int32_t>(kByKind.size())) return nullptr;
    return &kByKind[static_cast<std::size_t>(kind)];
}

}  // namespace QuestCounters
