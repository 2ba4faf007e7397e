/*
 * Finds the hero record and the fight by scene object name, and swaps a one-point bonus between
 * armour and magic resist. A lookup gives null without a scene or the object, so check it before
 * passing references on.
 */
#include "game/combat/ConsumableItemScript.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/combat/CombatManager.h"
#include "game/run/StatsControler.h"

namespace {
template <class T>
T* FindOn(const ember::Behaviour& b, const char* name) {
    ember::Scene* scene = b.GetScene();
    ember::Node* n = scene ? scene->Find(name) : nullptr;
    return n ? n->Get<T>() : nullptr;
}
}  // namespace

StatsControler* ConsumableItemScript::FindStats() const {
    return FindOn<StatsControler>(*this, "GameManager");
}

CombatManager* ConsumableItemScript::FindCombat() const {
    return FindOn<CombatManager>(*this, "CombatManager");
}

// With the magic potion in force, armour 2 and resist 3, the armour potion leaves armour 3 and
// resist 2. A second armour potion adds no point and only sets the timer back to 3.
void ConsumableItemScript::DrinkGuardPotion(StatsControler& s, CombatManager& cm, bool armor) {
    bool& other = armor ? s.potionIsMagic : s.potionIsArmor;
    bool& mine = armor ? s.potionIsArmor : s.potionIsMagic;
    int32_t& otherStat = armor ? s.mResist : s.armor;
    int32_t& otherBase = armor ? cm.originalMresist : cm.originalArmor;
    int32_t& myStat = armor ? s.armor : s.mResist;
    int32_t& myBase = armor ? cm.originalArmor : cm.originalMresist;
    if (other) {
        otherStat -= 1;
        otherBase -= 1;
        other = false;
    }
    if (!mine) {
        myStat += 1;
        myBase += 1;
    }
    mine = true;
    s.potionResistTimer = kPotionActions;
    if (s.buffVisualization)
        s.buffVisualization->picture = armor ? s.armorBuffSprite : s.mrBuffSprite;
    if (s.buffVisObject) s.buffVisObject->SetActive(true);
    s.UpdateAllStats();
}
