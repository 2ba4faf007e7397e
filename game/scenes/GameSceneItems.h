#pragma once
#include <string>

namespace ember {
class Scene;
}
class StatsControler;

// The run screen's items: "InventoryManager" (inventory, equipment and the catalogues), the
// inventory panel with its ten slots and the six equipment slots, the inventory button, and the
// item detail view shared by every item. Also places the first weapons in the weapon slot and
// hands the hero record its starting items.
struct GameSceneItems {
    static void Build(ember::Scene& scene, StatsControler& stats);
    // The merchant's panel and the shop (after the bag, the equipment and the detail view), then
    // the drop areas over all of them and the canvas dragged items ride on.
    static void BuildTrade(ember::Scene& scene, StatsControler& stats);
    static void BuildDropAreas(ember::Scene& scene);
    // The console's `give ID`: a copy of that item goes into the first free inventory slot, as
    // a found item would. False and why when there is no such item or no free slot.
    static bool Give(ember::Scene& scene, const std::string& id, std::string& why);
};
