#pragma once
// The encounters' content of content/encounters.json: the book's names, outcomes and chance
// tables, the ritual's shares of health, the lucky well's draws per biome and the panels' texts.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class EncounterContent {
  public:
    // What a book outcome does to the hero.
    enum class Effect {
        MaxHealth,
        Experience,
        Gold,
        ActionPoints,
        Damage,
        Strength,
        Intellect,
        Agility
    };
    struct Outcome {
        std::string text;
        Effect effect = Effect::Gold;
        int32_t amount = 0;
    };
    struct Act {
        std::vector<Outcome> success, neutral, fail;  // 6, 3 and 3
    };
    // A well outcome: a tile by content id, or an item by id.
    struct WellOutcome {
        std::string tile, item;
    };
    struct WellDraws {
        std::vector<WellOutcome> zeroReward, threeReward, tenReward;
    };

    std::array<std::string, 3> bookNames;
    std::array<Act, 3> acts;
    std::vector<int32_t> successRate, neutralRate, failRate;
    std::vector<float> healthDivider;
    std::array<WellDraws, 3> well;  // forest, desert, hell
    int32_t threeCost = 3, tenCost = 7;
    std::map<std::string, std::string, std::less<>> texts;

    static constexpr std::size_t kSuccessCount = 6, kNeutralCount = 3, kFailCount = 3;

    // Both throw ember::ContentError naming the file, the record and the field.
    static EncounterContent Load(const std::string& path);
    static EncounterContent Read(const nlohmann::json& doc, const std::string& file);

    // A panel text by key ("read", "ritualText"); the key itself when there is none.
    const std::string& Text(std::string_view key) const;
};
