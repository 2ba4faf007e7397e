#pragma once
// What the balance simulator sends into each act: tools/balance/builds.json read into plain
// records (see the file's "_about").
#include <string>
#include <vector>

struct BalanceAct {
    std::string name;  // the build's name in the summary ("equipped", "typical")
    int act = 1, level = 1;
    float health = 1.0f;  // share of the maximum health the hero starts each fight with
    int energy = -1;      // action points at the start of an ordinary fight; -1 for all of them
    std::vector<std::string> wear;
    std::vector<std::string> weapons;  // by weapon type: strength, intellect, agility
    std::vector<std::string> bag, bossBag;
    // Victories the worn amulet has seen already: its reward after a fight is given that many
    // times (the Chaos Amulet's health grows with them).
    int amuletVictories = 0;
};

struct BalancePlan {
    std::vector<BalanceAct> acts;
    std::vector<std::string> focus;  // by hero class: the attribute most points go to
    std::vector<int> weaponType;     // by hero class

    // Throws (nlohmann::json's errors) on a missing or mistyped field.
    static BalancePlan Load(const std::string& path);
};
