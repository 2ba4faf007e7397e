#pragma once
#include "tests/game/ShippedContent.h"
#include "tests/game/TestSupport.h"
// The whole run screen for the trade tests, stepped frame by frame, with a pointer that presses
// and drags through the engine's input, and a recording sound backend.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/ads/ScriptedAdService.h"
#include "game/combat/CombatManager.h"
#include "game/combat/CombatTypeStats.h"
#include "game/items/DestroyItem.h"
#include "game/items/Equipment.h"
#include "game/items/Inventory.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemPrefabScript.h"
#include "game/items/MerchantGenerateItem.h"
#include "game/items/ShopButton.h"
#include "game/items/ShopGenerateItems.h"
#include "game/items/UseItem.h"
#include "game/run/GameControl.h"
#include "game/run/StatsControler.h"
#include "game/scenes/GameScene.h"

struct TradeScreen {
    ScratchProfile p;
    ScriptedAdService ads;  // the gold video's offer on the HUD listens to it
    SoundRecorder sounds{
        {"equip", "consume", "buy", "sell", "discard", "click", "close", "shopOpen", "itemAppear"},
        0.05};
    ember::Scene scene{"GameScene"};
    ember::InputSystem input;
    StatsControler* stats = nullptr;
    GameControl* control = nullptr;
    CombatManager* cm = nullptr;
    CombatTypeStats* info = nullptr;
    UseItem* use = nullptr;
    DestroyItem* destroy = nullptr;
    Inventory* bag = nullptr;
    Equipment* worn = nullptr;
    MerchantGenerateItem* merchant = nullptr;
    ShopButton* shop = nullptr;
    ShopGenerateItems* stock = nullptr;

    explicit TradeScreen(uint64_t seed = 3) {
        WithShippedContent(p.context);
        p.context.ads = &ads;
        p.random.Seed(seed);
        GameScene::Build(scene, p.context);
        Frames(2);
        stats = scene.FindObjectOfType<StatsControler>();
        control = scene.FindObjectOfType<GameControl>();
        cm = scene.FindObjectOfType<CombatManager>();
        info = scene.FindObjectOfType<CombatTypeStats>();
        use = scene.FindObjectOfType<UseItem>();
        destroy = scene.FindObjectOfType<DestroyItem>();
        bag = scene.FindObjectOfType<Inventory>();
        worn = scene.FindObjectOfType<Equipment>();
        merchant = scene.FindObjectOfType<MerchantGenerateItem>();
        shop = scene.FindObjectOfType<ShopButton>();
        stock = scene.FindObjectOfType<ShopGenerateItems>();
        // Attribute bonus steps out of the way: the tests watch the item rule alone.
        stats->statsLevelBoosting = 1000;
        SoundRecorder::Played();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick();
    }
    ember::Node* Find(const std::string& path) const { return scene.Find(path); }

    // A copy of the item in the first free bag slot, as a found item arrives.
    ItemPrefabScript& Give(const std::string& id) {
        const ember::Node* tmpl = ItemCatalogue::Template(scene, id);
        ItemPrefabScript* item = tmpl ? bag->AddItem(*tmpl) : nullptr;
        if (!item) throw std::runtime_error("cannot give " + id);
        return *item;
    }
    // Pressed in the detail view, then Use: a slot item is worn, and a frame later the bag
    // slot it left is free again.
    ItemPrefabScript& Wear(const std::string& id) {
        ItemPrefabScript& item = Give(id);
        item.ClickItem();
        use->UseThisItem();
        Frames(1);
        return item;
    }
    void FillBag(const std::string& id = "bread") {
        while (bag->FirstFreeSlot() >= 0) Give(id);
    }
    ember::Node& BagSlot(std::size_t i) const { return *bag->inventorySlots[i]; }
    ember::Node& WornSlot(int32_t k) const {
        return *worn->euqipmentSlots[static_cast<std::size_t>(k - 1)];
    }
    std::vector<std::string> Played() { return SoundRecorder::Played(); }

    // The shop as the run driver opens it on a shop row.
    void OpenShop() {
        control->ChangeShopInventory();
        shop->InvokeShop();
        stock->CreateShopItems();
        control->isPlayerInShop = true;
        Frames(1);
    }
    ItemPrefabScript& Stock(std::size_t slot) const {
        return *ItemPrefabScript::InHolder(*stock->shopBuyItems[slot]);
    }

    // The pointer goes down on `from`, moves in steps to `to` and lets go there, a frame apart.
    void Drag(const ember::Node& from, ember::Vec2 to) {
        using T = ember::InputEvent::Type;
        const ember::Vec2 a = from.WorldRect().Center();
        Pointer(T::PointerDown, a);
        for (int i = 1; i <= 6; ++i) Pointer(T::PointerMove, ember::Lerp(a, to, i / 6.0f));
        Pointer(T::PointerUp, to);
    }
    void Drag(const ember::Node& from, const std::string& area) {
        Drag(from, Find(area)->WorldRect().Center());
    }
    void Pointer(ember::InputEvent::Type type, ember::Vec2 at) {
        input.Dispatch(scene, {{type, at, {}}});
        Frames(1);
    }
};
