#pragma once
// The hero spells' texts (content/spells.json): per hero class, in the order of
// selectedCharacter, the spell's name and its description, whose {0}, {1}, ... the combat info
// panel fills with the numbers that follow the hero's attributes.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct SpellTexts {
    struct HeroSpell {
        std::string name, description;
    };
    std::vector<HeroSpell> heroSpells;

    // Both throw ember::ContentError naming the file, the record and the field.
    static SpellTexts Load(const std::string& path);
    static SpellTexts Read(const nlohmann::json& doc, const std::string& file);
};
