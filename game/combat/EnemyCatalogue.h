#pragma once
// The enemy records of content/enemies.json, by enemy id ("wolf", "ghost", "boss.astaroth").
// Fighting tiles name their record by that id; Attach gives a tile template its record.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace ember {
class Node;
}

class EnemyCatalogue {
  public:
    struct Record {
        int32_t enemyLevel = 1, enemyHealth = 1, enemyArmor = 0, enemyMResist = 0,
                lowEnemyDamage = 0, highEnemyDamage = 0, xpReward = 0;
        bool isMagicAttack = false, isEnemyBoss = false;
    };

    std::map<std::string, Record, std::less<>> records;

    // On failure `error` holds one line naming the file, the record and the field.
    static bool Load(const std::string& path, EnemyCatalogue& out, std::string& error);
    static bool Parse(std::string_view text, const std::string& fileName, EnemyCatalogue& out,
                      std::string& error);

    const Record* Find(std::string_view enemyId) const;
    // Puts the record on the template (replacing one it carries); false for an unknown id.
    bool Attach(ember::Node& tileTemplate, const std::string& enemyId) const;
};
