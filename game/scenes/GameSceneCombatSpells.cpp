/*
 * Turns names and records from the game's content into live combat parts. One table from class
 * name to maker function answers both whether a weapon spell exists and how to create it, so the
 * two answers cannot disagree. The other functions copy the hero spell texts to the info
 * component, put a hidden potion badge in the HUD and attach potion and scroll behaviour to item
 * templates, which have to exist by then.
 */
#include "game/scenes/GameSceneCombatSpells.h"

#include <map>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/ArmorPotion.h"
#include "game/combat/BallMace.h"
#include "game/combat/BastardSword.h"
#include "game/combat/BattleAxe.h"
#include "game/combat/BroadSword.h"
#include "game/combat/ButcherKnife.h"
#include "game/combat/CoinStaff.h"
#include "game/combat/CombatManager.h"
#include "game/combat/CombatTypeStats.h"
#include "game/combat/CompositeBow.h"
#include "game/combat/Crossbow.h"
#include "game/combat/DamageScroll.h"
#include "game/combat/DoubleAxe.h"
#include "game/combat/DoubleDaggers.h"
#include "game/combat/DragonBow.h"
#include "game/combat/DruidStaff.h"
#include "game/combat/EchoStaff.h"
#include "game/combat/FireScepter.h"
#include "game/combat/FrostStaff.h"
#include "game/combat/GlacialStaff.h"
#include "game/combat/IronJavelin.h"
#include "game/combat/LongBow.h"
#include "game/combat/MagicPotion.h"
#include "game/combat/Maul.h"
#include "game/combat/NatureStaff.h"
#include "game/combat/RitualClaw.h"
#include "game/combat/SnakeStaff.h"
#include "game/combat/SpeedScroll.h"
#include "game/combat/SpellTexts.h"
#include "game/combat/StaffOfDeath.h"
#include "game/combat/SteelCrossbow.h"
#include "game/combat/StormHammer.h"
#include "game/combat/SwordOfGods.h"
#include "game/combat/Zweihander.h"
#include "game/items/ItemCatalogue.h"
#include "game/run/StatsControler.h"
#include "game/scenes/Ui.h"

using namespace ember;

namespace {

// Each spell class gets its own maker, but all have the same function type, which lets them share
// one table. S has to derive from WeaponSpell.
template <class S>
WeaponSpell* AddSpell(Node& holder, CombatManager& cm) {
    auto& spell = holder.Add<S>();
    spell.combatManager = &cm;
    return &spell;
}

using SpellMaker = WeaponSpell* (*)(Node&, CombatManager&);
const std::map<std::string_view, SpellMaker>& Spells() {
    // Built on the first call and kept from then on. The keys are views of string literals; a key
    // made from a temporary string would dangle. A new spell class needs a row here before content
    // can name it.
    static const std::map<std::string_view, SpellMaker> spells{
        {"BallMace", AddSpell<BallMace>},
        {"BastardSword", AddSpell<BastardSword>},
        {"BattleAxe", AddSpell<BattleAxe>},
        {"BroadSword", AddSpell<BroadSword>},
        {"ButcherKnife", AddSpell<ButcherKnife>},
        {"CoinStaff", AddSpell<CoinStaff>},
        {"CompositeBow", AddSpell<CompositeBow>},
        {"Crossbow", AddSpell<Crossbow>},
        {"DoubleAxe", AddSpell<DoubleAxe>},
        {"DoubleDaggers", AddSpell<DoubleDaggers>},
        {"DragonBow", AddSpell<DragonBow>},
        {"DruidStaff", AddSpell<DruidStaff>},
        {"EchoStaff", AddSpell<EchoStaff>},
        {"FireScepter", AddSpell<FireScepter>},
        {"FrostStaff", AddSpell<FrostStaff>},
        {"GlacialStaff", AddSpell<GlacialStaff>},
        {"IronJavelin", AddSpell<IronJavelin>},
        {"LongBow", AddSpell<LongBow>},
        {"Maul", AddSpell<Maul>},
        {"NatureStaff", AddSpell<NatureStaff>},
        {"RitualClaw", AddSpell<RitualClaw>},
        {"SnakeStaff", AddSpell<SnakeStaff>},
        {"StaffOfDeath", AddSpell<StaffOfDeath>},
        {"SteelCrossbow", AddSpell<SteelCrossbow>},
        {"StormHammer", AddSpell<StormHammer>},
        {"SwordOfGods", AddSpell<SwordOfGods>},
        {"Zweihander", AddSpell<Zweihander>},
    };
    return spells;
}

}  // namespace

// The match is exact, case included: "Maul" is known, "maul" is not.
bool GameSceneCombatSpells::KnowsSpell(const std::string& className) {
    return Spells().count(className) != 0;
}

bool GameSceneCombatSpells::BuildWeaponSpells(Node& manager, CombatManager& cm,
                                              const std::vector<std::string>& classes,
                                              std::string& why) {
    Node* holder = manager.AddChild("weaponSpellsInventory");
    cm.weaponSpellsInventory.assign(classes.size(), nullptr);
    // The index is the spell id, and slot 0 stays null whatever its name: {"", "Maul", "LongBow"}
    // gives null, a Maul and a LongBow. An empty list succeeds with an empty inventory.
    for (std::size_t id = 1; id < classes.size(); ++id) {
        auto it = Spells().find(classes[id]);
        // Stops at the first unknown name: with five entries and a bad id 3, spells 1 and 2 are
        // made and slots 3 and 4 stay null. why is written on this path alone.
        if (it == Spells().end())
            return why = "weapon spell " + std::to_string(id) + ": \"" + classes[id] +
                         "\" is no spell class",
                   false;
        cm.weaponSpellsInventory[id] = it->second(*holder, cm);
    }
    return true;
}

void GameSceneCombatSpells::BuildHeroSpells(CombatTypeStats& info, const SpellTexts& texts) {
    // Cleared first, so a repeated call replaces the texts. Names and descriptions are pushed in
    // pairs, so one index fits both.
    info.heroSpellsName.clear();
    info.heroSpellsDescription.clear();
    for (const SpellTexts::HeroSpell& s : texts.heroSpells) {
        info.heroSpellsName.push_back(s.name);
        info.heroSpellsDescription.push_back(s.description);
    }
}

void GameSceneCombatSpells::BuildPotionBadge(Scene& scene, StatsControler& stats) {
    // Beside the portrait, over the frame's corner: the potion in force.
    Node* hud = scene.Find("hud");
    Node* parent = hud ? hud : &scene.Root();
    stats.armorBuffSprite = "ui.buff.armor";
    stats.mrBuffSprite = "ui.buff.magic";
    Image& badge =
        Ui::Picture(parent, "buffVisObject", stats.armorBuffSprite, {-290, 80}, {84, 84});
    // Two handles to one object: the image for changing the picture, its node for showing and
    // hiding it.
    stats.buffVisualization = &badge;
    stats.buffVisObject = &badge.GetNode();
    badge.GetNode().SetActive(false);
}

void GameSceneCombatSpells::AttachConsumables(Scene& scene, const ItemCatalogue& items) {
    for (const ItemCatalogue::Record& r : items.items) {
        if (r.consumable.empty()) continue;
        Node* t = scene.Template(ItemCatalogue::TemplateName(r.values.contentId));
        if (!t) continue;
        // A kind that matches none of the four adds nothing. Run this once per scene, as nothing
        // here looks for a component already attached.
        if (r.consumable == "armorPotion") t->Add<ArmorPotion>();
        if (r.consumable == "magicPotion") t->Add<MagicPotion>();
        if (r.consumable == "speedScroll") t->Add<SpeedScroll>();
        if (r.consumable == "damageScroll") t->Add<DamageScroll>().scrollDamage = r.scrollDamage;
    }
}
