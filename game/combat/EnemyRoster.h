#pragma once
// The enemies the game knows by name. A victory is counted by the beaten enemy's tile name:
// these tables are the only place the names are written, and the content loader checks them
// against the enemy records (each record names its kill counter and boss flag) and the tiles.
#include <array>
#include <cstdint>
#include <string_view>

#include "game/profile/ProfileKeys.h"
#include "game/run/StatsControler.h"

// An ordinary enemy by tile name, the hero counter a victory raises (by field and by the name
// enemies.json gives it) and the achievement counter of the profile that rises with it.
struct KillCounter {
    std::string_view tileName;
    int32_t StatsControler::*hero;
    std::string_view heroCounter;
    std::string_view profileKey;  // empty: no achievement counter
};

inline constexpr std::array<KillCounter, 20> kKillCounters{{
    {"Angry Sapling", &StatsControler::saplingKill, "saplingKill", ""},
    {"Wolf", &StatsControler::wolfKill, "wolfKill", ""},
    {"Scavanger", &StatsControler::scavangerKill, "scavangerKill", ""},
    {"Goblin Warrior", &StatsControler::goblinsKill, "goblinsKill", kGoblinAch.name},
    {"Goblin Cultist", &StatsControler::goblinMageKill, "goblinMageKill", kGoblinAch.name},
    {"Forest Troll", &StatsControler::trollKill, "trollKill", ""},
    {"Ghost", &StatsControler::ghostKill, "ghostKill", ""},
    {"Snake", &StatsControler::snakeCount, "snakeCount", ""},
    {"Vulture", &StatsControler::vultureCount, "vultureCount", ""},
    {"Mummy", &StatsControler::mummyCount, "mummyCount", ""},
    {"Desert Worm", &StatsControler::wormCount, "wormCount", ""},
    {"Nomad Warrior", &StatsControler::nomadWCount, "nomadWCount", kNomadAch.name},
    {"Nomad Mage", &StatsControler::nomadMCount, "nomadMCount", kNomadAch.name},
    {"Flame Soul", &StatsControler::flameCount, "flameCount", ""},
    {"Skeleton Warrior", &StatsControler::skeletonWCount, "skeletonWCount", kSkeletonAch.name},
    {"Skeleton Mage", &StatsControler::skeletonMCount, "skeletonMCount", kSkeletonAch.name},
    {"Succubus", &StatsControler::succubusCount, "succubusCount", ""},
    {"Spider", &StatsControler::spiderCount, "spiderCount", ""},
    {"Scarab", &StatsControler::scarabCount, "scarabCount", ""},
    {"Soul Warden", &StatsControler::wardenCount, "wardenCount", ""},
}};

// The bosses by tile name, in the order of their flags in "slayerAch".
inline constexpr std::array<std::string_view, 9> kBossNames{
    "Lost Myconites", "Avicularia", "Stone Golem",       "Ancient Pillars", "Golden Scorpion",
    "King Hor-Aha",   "Cerberos",   "Demonic Familiars", "Astaroth"};

// The final boss, who changes his way of fighting every turn.
inline constexpr std::string_view kFinalBoss = kBossNames[8];

// The row of a hero counter by its name, null for none.
constexpr const KillCounter* FindKillCounter(std::string_view heroCounter) {
    for (const KillCounter& k : kKillCounters)
        if (k.heroCounter == heroCounter) return &k;
    return nullptr;
}
