#pragma once
namespace ember {
class Scene;
}
class StatsControler;

// The run shop's restock button, under the stock it fills afresh: its caption, the diamond icon
// and the price; wired to the shop's stock and to the hero record, which frees it at each act.
struct ShopRestockButton {
    static void Build(ember::Scene& scene, StatsControler& stats);
};
