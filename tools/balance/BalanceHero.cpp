#include "tools/balance/BalanceHero.h"

#include <algorithm>
#include <cmath>

#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/CombatManager.h"
#include "game/items/Inventory.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemPrefabScript.h"
#include "game/items/UseItem.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/MapRender.h"
#include "game/run/PlusOneStatButton.h"
#include "game/run/StatsControler.h"
#include "game/scenes/GameContent.h"

using namespace ember;

void BalanceHero::ChooseClass(App& app, const GameContent& content, int heroClass) {
    const HeroClassEntry& h = *content.heroes.Find(heroClass);
    ProfileStore& profile = *app.CurrentScene()->FindObjectOfType<MapRender>()->context->profile;
    profile.writeInt(kSelectedCharacter, heroClass);
    profile.writeInt(kStrSaved, h.strength);
    profile.writeInt(kVitSaved, h.vitality);
    profile.writeInt(kIntSaved, h.intellect);
    profile.writeInt(kAgiSaved, h.agility);
}

bool BalanceHero::Make(Scene& scene, const GameContent& content, const BalanceAct& act,
                       const std::string& focus, int weaponType,
                       const std::vector<std::string>& bag, std::string& why) {
    StatsControler& s = *scene.FindObjectOfType<StatsControler>();
    s.bossDefeatedCounter = 0;  // no fight here may end the run in victory
    Level(s, content, act.level);
    SpendPoints(scene, focus);
    for (const std::string& id : act.wear)
        if (!Wear(scene, id, why)) return false;
    if (!Wear(scene, act.weapons[static_cast<std::size_t>(weaponType)], why)) return false;
    // Whatever the first weapon was, it now lies in the bag: the fight has no use for it.
    auto& inventory = *scene.FindObjectOfType<Inventory>();
    for (std::size_t i = 0; i < inventory.inventorySlots.size(); ++i)
        if (auto* item = ItemPrefabScript::InHolder(*inventory.inventorySlots[i])) {
            item->GetNode().Destroy();
            inventory.isFull[i] = false;
        }
    for (const std::string& id : bag) {
        const Node* tmpl = ItemCatalogue::Template(scene, id);
        if (!tmpl) return why = "no item " + id, false;
        if (!inventory.AddItem(*tmpl)) return why = "the bag is full", false;
    }
    auto& cm = *scene.FindObjectOfType<CombatManager>();
    for (int i = 0; i < act.amuletVictories; ++i) cm.AmuletReward(cm.wornAmulet());
    // Wounds carried in from the rows before, never below one point of health.
    s.healthStats = std::max(1.0f, std::round(s.healthMaxStats * act.health));
    s.actionPointsStats = s.maxActionPointsStats;
    s.UpdateAllStats();
    return true;
}

// Experience enough for the level, taken in one go: every level on the way gives its stat
// point and action points as it would in a run.
void BalanceHero::Level(StatsControler& s, const GameContent& content, int level) {
    const auto& need = content.heroes.start.xpNeededToLvlUp;
    float xp = 0;
    for (int l = 1; l < level && static_cast<std::size_t>(l - 1) < need.size(); ++l)
        xp += static_cast<float>(need[static_cast<std::size_t>(l - 1)]);
    s.xpStats += xp;
    s.UpdateAllStats();
}

// Two thirds of the points (rounded up) on the main attribute, the rest on vitality, or on
// strength for a class whose main attribute is vitality.
void BalanceHero::SpendPoints(Scene& scene, const std::string& focus) {
    StatsControler& s = *scene.FindObjectOfType<StatsControler>();
    auto& panel = *scene.FindObjectOfType<PlusOneStatButton>();
    const int points = s.statsPoints;
    const int toFocus = (points * 2 + 2) / 3;
    auto spend = [&panel](const std::string& attribute) {
        if (attribute == "strength") panel.AddOneStr();
        if (attribute == "vitality") panel.AddOneVit();
        if (attribute == "intellect") panel.AddOneInt();
        if (attribute == "agility") panel.AddOneAgi();
    };
    for (int i = 0; i < points; ++i)
        spend(i < toFocus ? focus : focus == "vitality" ? "strength" : "vitality");
}

bool BalanceHero::Wear(Scene& scene, const std::string& contentId, std::string& why) {
    const Node* tmpl = ItemCatalogue::Template(scene, contentId);
    if (!tmpl) return why = "no item " + contentId, false;
    ItemPrefabScript* item = scene.FindObjectOfType<Inventory>()->AddItem(*tmpl);
    if (!item) return why = "the bag is full", false;
    item->ClickItem();
    scene.FindObjectOfType<UseItem>()->UseThisItem();
    if (!item->isEquiped) return why = contentId + " could not be worn", false;
    return true;
}

bool BalanceHero::UseFromBag(Scene& scene, const std::string& contentId) {
    auto& inventory = *scene.FindObjectOfType<Inventory>();
    const int32_t slot = inventory.FindItem(contentId);
    if (slot < 0) return false;
    ItemPrefabScript::InHolder(*inventory.inventorySlots[static_cast<std::size_t>(slot)])
        ->ClickItem();
    scene.FindObjectOfType<UseItem>()->UseThisItem();
    return true;
}

int BalanceHero::CountInBag(const Scene& scene, const std::string& contentId) {
    const auto& inventory = *scene.FindObjectOfType<Inventory>();
    int n = 0;
    for (const Node* slot : inventory.inventorySlots) {
        const ItemPrefabScript* item = slot ? ItemPrefabScript::InHolder(*slot) : nullptr;
        if (item && item->contentId == contentId) ++n;
    }
    return n;
}
