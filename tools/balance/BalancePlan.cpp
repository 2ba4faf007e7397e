/*
 * Reads the JSON builds file into a plan in one pass and throws at the first unreadable file,
 * missing required field or value out of bounds, so a caller gets a complete plan or none.
 */
#include "tools/balance/BalancePlan.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

BalancePlan BalancePlan::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    const nlohmann::json doc = nlohmann::json::parse(in);
    BalancePlan plan;
    for (const auto& j : doc.at("acts")) {
        BalanceAct a;
        a.name = j.value("name", std::string("equipped"));
        a.act = j.at("act");
        a.health = j.value("health", 1.0f);
        // Zero is refused too: 0.5 passes, 50 throws.
        if (a.health <= 0 || a.health > 1) throw std::runtime_error(path + ": health is a share");
        a.level = j.at("level");
        // The key must be present even when null; the simulator leaves the action points alone for
        // a negative value.
        a.energy = j.at("energy").is_null() ? -1 : j.at("energy").get<int>();
        a.wear = j.at("wear").get<std::vector<std::string>>();
        a.weapons = j.at("weapons").get<std::vector<std::string>>();
        a.bag = j.at("bag").get<std::vector<std::string>>();
        a.bossBag = j.at("bossBag").get<std::vector<std::string>>();
        a.amuletVictories = j.value("amuletVictories", 0);
        if (a.weapons.size() != 3) throw std::runtime_error(path + ": three weapons an act");
        plan.acts.push_back(std::move(a));
    }
    plan.focus = doc.at("focus").get<std::vector<std::string>>();
    plan.weaponType = doc.at("weaponType").get<std::vector<int>>();
    // The simulator indexes both lists with hero numbers 0 to 7, so a shorter list must stop here.
    if (plan.focus.size() != 8 || plan.weaponType.size() != 8)
        throw std::runtime_error(path + ": focus and weaponType need one entry a class");
    return plan;
}
