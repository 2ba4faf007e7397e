#pragma once
// The areas an item can be dropped on: they lie over the bag, the equipment, the shop's sell
// area and the detail view's destroy area, and take hits only while an item is dragged, so that
// at other times presses reach the item pictures beneath them.
namespace ember {
class HitGroup;
class Node;
class Scene;
}  // namespace ember
class ItemPrefabScript;
class ItemDragHandler;

struct DropAreas {
    ember::HitGroup* inventory = nullptr;  // "InventoryDrop": take off, or buy in the shop
    ember::HitGroup* equipment = nullptr;  // "EuquipmentDrop": use or wear
    ember::HitGroup* sell = nullptr;       // "SellDropCanvas": sell, with the shop open
    ember::HitGroup* destroy = nullptr;    // "DestroyDrop": throw away

    static DropAreas Find(const ember::Scene& scene);
    void TakeHits(bool taking) const;

    // What a drop carries: an item picture with its drag handler. False for anything else,
    // which every drop area ignores.
    static bool Carried(ember::Node& dragged, ItemPrefabScript*& item, ItemDragHandler*& drag);
    // After a drop area's action: an item that left the game hears no end of its drag, so the
    // drag is settled here.
    static void SettleIfGone(ItemPrefabScript& item, ItemDragHandler& drag);
};
