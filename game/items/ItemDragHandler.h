#pragma once
// Sits on every item picture. A drag selects the item as a press does, lifts it above every
// panel and lets it follow the pointer; the drop areas under the pointer act on it, and
// whatever they leave goes back exactly where it came from.
#include "engine/input/PointerTargets.h"
#include "engine/scene/Behaviour.h"
#include "game/items/DropAreas.h"

namespace ember {
class HitGroup;
class Node;
}  // namespace ember
class Inventory;
class Equipment;
class UseItem;
class ItemPrefabScript;

class ItemDragHandler : public ember::Behaviour, public ember::DragTarget {
    // Found by name at every drag start.
    EMBER_UNWIRED_AT_START("inventory", "equipment", "useItem", "parentHolder")
    EMBER_FIELDS(ItemDragHandler, inventory, equipment, useItem, parentHolder, parentHolderBool,
                 dragging)

  public:
    static constexpr float kLiftedScale = 1.2f;

    Inventory* inventory = nullptr;
    Equipment* equipment = nullptr;
    UseItem* useItem = nullptr;
    ember::Node* parentHolder = nullptr;
    ember::HitGroup* canvasGroup = nullptr;
    DropAreas areas;
    // True: the item goes back to parentHolder when the drag ends. A drop area that keeps or
    // removes the item clears it.
    bool parentHolderBool = false;
    bool dragging = false;

    bool TakesHits() const override { return true; }
    void OnBeginDrag(ember::Vec2 p) override;
    void OnDrag(ember::Vec2 p) override;
    void OnEndDrag(ember::Vec2 p) override;
    // The end of a drag without the return: drop areas asleep, the detail view's buttons
    // pressable, the item taking hits again. Drop areas call it when the item left the game,
    // since a removed item hears no end of its drag.
    void Settle();

  private:
    void SetButtonsPressable(bool pressable) const;
    void ReturnHome();
};
