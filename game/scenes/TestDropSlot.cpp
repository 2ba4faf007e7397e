/*
 * Adopts the dropped node as a child, counts the drop and logs it in the probe, if set.
 */
#include "game/scenes/TestDropSlot.h"

#include "engine/scene/Node.h"
#include "game/scenes/WidgetProbe.h"

void TestDropSlot::OnDrop(ember::Node& dragged) {
    ++taken;
    dragged.SetParent(&GetNode());
    if (probe) {
        ++probe->drops;
        probe->dropOrder += probe->dropOrder.empty() ? "drop" : ",drop";
    }
}
