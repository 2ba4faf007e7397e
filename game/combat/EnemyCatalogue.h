#pragma once
// The enemy records of content/enemies.json, by enemy id ("wolf", "ghost", "boss.astaroth").
// Fighting tiles name their record by that id; Attach gives a tile template its record.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/combat/EnemyPrefabStats.h"

namespace ember {
class Node;
}

class EnemyCatalogue {
  public:
    // The record a template carries, and what a victory over it counts: the hero's kill counter
    // (a counter field of the hero record, "" for none), the achievement counter of the profile
    // that rises with it ("" for none) and, for a boss, its flag in "slayerAch" (-1 for none).
    struct Record {
        EnemyPrefabStats stats;
        std::string killCounter, achievementCounter;
        int32_t slayerFlag = -1;
    };

    std::map<std::string, Record, std::less<>> records;

    // Both throw ember::ContentError naming the file, the record and the field.
    static EnemyCatalogue Load(const std::string& path);
    static EnemyCatalogue Read(const nlohmann::json& doc, const std::string& file);

    const Record* Find(std::string_view enemyId) const;
    // Puts the record on the template (replacing one it carries); false for an unknown id.
    bool Attach(ember::Node& tileTemplate, const std::string& enemyId) const;
};
