#pragma once
// What the screens around the runs show and charge (content/meta.json): the hero selection's
// texts and spells, the diamond shop's sixteen upgrades with their prices, the chest and the
// skin collection.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct UpgradeOffer {
    std::string key;  // the profile flag it sets, one of kUpgradeKeys
    std::string name;
    std::string picture;
    int32_t price = 1;
    int32_t section = 0;  // the heading it stands under
};

struct HeroSpellText {
    std::string name, description;
};

struct MetaContent {
    struct HeroSelection {
        std::string title, play, back, unlock, loading, locked;
        std::string strength, intellect, vitality, agility;
        std::array<HeroSpellText, 8> spells;
    } heroSelection;
    struct Shop {
        std::string title, back, collection, bought;
        // The run shop's restock button.
        std::string restock;
        std::vector<std::string> sections;
        std::vector<UpgradeOffer> upgrades;
        int32_t restockPrice = 5;
    } shop;
    struct Chest {
        std::string name, tap, back, equip, soldOut;
        int32_t price = 1;
    } chest;
    struct Collection {
        std::string title, back, equip;
        std::array<std::string, 3> skins;  // the collections of skins 1-3
    } collection;

    // Both throw ember::ContentError naming the file, the record and the field: a missing text,
    // a price not above 0, or an upgrade list that is not each upgrade key exactly once.
    static MetaContent Load(const std::string& path);
    static MetaContent Read(const nlohmann::json& doc, const std::string& file);
};
