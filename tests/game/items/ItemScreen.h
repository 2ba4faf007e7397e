#pragma once
#include "tests/game/ShippedContent.h"
#include "tests/game/TestSupport.h"
// A small run screen for the item tests: the hero record and the run driver on "GameManager",
// the items built around them, and a profile that lives in memory only.
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "game/items/Equipment.h"
#include "game/items/Inventory.h"
#include "game/items/ItemPrefabScript.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameControl.h"
#include "game/run/StatsControler.h"
#include "game/scenes/GameSceneItems.h"

struct ItemScreen {
    PartialWiring wiring;
    ScratchProfile p;
    ember::Scene scene{"GameScene"};
    ember::Node* manager = scene.Root().AddChild("GameManager");
    StatsControler& stats = WithContext(manager->Add<StatsControler>(), p.context);
    GameControl& control = WithContext(manager->Add<GameControl>(), p.context);
    Inventory* inventory = nullptr;
    Equipment* equipment = nullptr;

    // Profile keys must be written before Build when the test is about the start of a run.
    void Build() {
        WithShippedContent(p.context);
        control.statsControler = &stats;
        stats.gameControl = &control;
        GameSceneItems::Build(scene, stats);
        inventory = stats.inventory;
        equipment = stats.equipment;
    }
    ItemScreen() { Build(); }
    // A run screen built over these profile keys.
    explicit ItemScreen(std::initializer_list<std::pair<const char*, int32_t>> keys) {
        for (auto [key, value] : keys) p.profile.writeInt(key, value);
        Build();
    }

    ember::Node* Find(const std::string& path) const { return scene.Find(path); }
    // A copy of the item in the first free slot.
    ItemPrefabScript& Give(const std::string& id) {
        const int32_t slot = inventory->FirstFreeSlot();
        std::string why;
        if (!GameSceneItems::Give(scene, id, why)) throw std::runtime_error(why);
        return *inventory->inventorySlots[static_cast<std::size_t>(slot)]
                    ->Child(0)
                    ->Get<ItemPrefabScript>();
    }
};
