// Resolving a tile when the hero acts on it: its rewards, traps, shrine blessing and the rolled
// contents of graves, corpses and chests.
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/combat/DisplayDamage.h"
#include "game/items/Inventory.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/GameControl.h"
#include "game/run/ShrineDisplay.h"
#include "game/run/SingleTileProperties.h"
#include "game/run/StatsControler.h"
#include "game/run/TileNames.h"
#include "game/run/WiredObjects.h"

using namespace ember;

namespace {

// The blessing carried so far is taken back as one attribute point (and 5 health for vitality)
// before the new one is given.
void Bless(StatsControler& s, const SingleTileProperties& t) {
    int32_t old = s.activeShrine;
    s.strStats += old == 1 ? -1 : t.strPlus;
    s.intStats += old == 3 ? -1 : t.intPlus;
    s.vitStats += old == 2 ? -1 : t.vitPlus;
    s.agiStats += old == 4 ? -1 : t.agiPlus;
    if (old == 2) {
        s.healthStats -= 5;
        if (s.healthStats <= 0) s.healthStats = 1;
        s.healthMaxStats -= 5;
    } else {
        s.healthStats += static_cast<float>(t.healthShrine);
        s.healthMaxStats += static_cast<float>(t.maxHp);
    }
    s.activeShrine = t.shrineType;
}

}  // namespace

void SingleTileProperties::TileResolve() {
    Scene* scene = GetScene();
    if (Node* gm = scene ? scene->Find("GameManager") : nullptr) {
        if (auto* sc = gm->Get<StatsControler>()) statsControler = sc;
        if (auto* gc = gm->Get<GameControl>()) gameControl = gc;
        if (auto* sv = gm->Get<ShrineDisplay>()) shrineVisualization = sv;
    }
    if (Node* im = scene ? scene->Find("InventoryManager") : nullptr)
        if (auto* inv = im->Get<Inventory>()) inventory = inv;
    if (Node* cm = scene ? scene->Find("CombatManager") : nullptr)
        if (auto* dd = cm->Get<DisplayDamage>()) displayDamage = dd;
    // Templates standing in a cell (smoke contents, ghosts) are not in the scene: the run driver
    // hands them its own references.
    if (!statsControler) return;
    StatsControler& s = *statsControler;
    ProfileStore& profile = *s.context->profile;
    ember::Random& random = *s.context->random;

    s.goldsStats += gold;
    s.goldCount += gold;
    s.diamondsStats += diamond;
    s.diamondCount += diamond;
    if (s.actionPointsStats < s.maxActionPointsStats) s.actionPointsStats += actionPoints;
    profile.AddInt(kDiamonds, diamond);
    RollItems(random);
    if (isCollectSound && gameControl)
        Play(xp > 0 || tileName == kHealthOrbTile ? gameControl->eatSound
                                                  : gameControl->pickUpAudio);
    if (s.healthStats < s.healthMaxStats - static_cast<float>(health))
        s.healthStats += static_cast<float>(health);
    else
        s.healthStats = s.healthMaxStats;
    s.xpStats += static_cast<float>(xp);

    if (shrineType != 0) {
        s.shrineVisited += 1;
        if (shrineType != s.activeShrine) {
            profile.WriteListElement(kShrineAch, shrineType - 1, 1);
            bool first = s.activeShrine == 0;
            Bless(s, *this);
            if (shrineVisualization) shrineVisualization->BlessingTaken(first);
        }
    }
    if (isObjectTrap) Trap(s);
    if (isObjectGrave && random.Range(0, 1) == 0) ghostSpawning = true;
    if (isObjectDeadCorpse) {
        int32_t r = random.Range(0, 2);
        if (r == 1) goldSpawning = true;
        if (r == 0) ghostSpawning = true;
    }
    if (isIronChest) isMimicSpawning = random.Range(0, 15) == 0;
    // The first golden key carried opens a golden chest; a key on the ground goes into the
    // first free slot, or is lost.
    if (isGoldenChest && inventory && inventory->SpendGoldenKey()) isGoldenChestOpen = true;
    if (isGoldenKey && inventory && inventory->goldenKey) inventory->AddItem(*inventory->goldenKey);
}

void SingleTileProperties::RollItems(ember::Random& random) {
    // Both indexes are drawn for every tile, over the corpse and the golden-chest catalogues.
    if (inventory && !inventory->itemsHolder.empty() && !inventory->goldenItemHolder.empty()) {
        randomItem = random.Range(0, static_cast<int32_t>(inventory->itemsHolder.size()) - 1);
        randomGoldItem =
            random.Range(0, static_cast<int32_t>(inventory->goldenItemHolder.size()) - 1);
    }
    if (gameControl) {
        gameControl->itemTypeInt = randomItem;
        gameControl->goldItemTypeInt = randomGoldItem;
    }
}

void SingleTileProperties::Trap(StatsControler& s) {
    int32_t d = s.context->random->Range(trapDamage + 1, trapDamage + 5);
    s.context->profile->AddInt(kFearlessAch, d);
    s.healthStats -= static_cast<float>(d);
    lastTrapDamage = d;
    if (displayDamage) displayDamage->ShowTrapHit(d);
    if (gameControl) Play(gameControl->attackAudio);
}
