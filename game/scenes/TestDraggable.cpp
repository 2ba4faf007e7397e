/*
 * Moves a node with the pointer and logs the drag's end in the probe, if one is set.
 */
#include "game/scenes/TestDraggable.h"

#include "game/scenes/WidgetProbe.h"

void TestDraggable::OnBeginDrag(ember::Vec2 p) {
    // While this is set TakesHits is false, so a slot under the pointer can be hit.
    dragging = true;
    GetNode().SetWorldPosition(p);
}

void TestDraggable::OnEndDrag(ember::Vec2) {
    dragging = false;
    GetNode().position = {0, 0};  // home in whatever slot holds it now
    if (probe) probe->dropOrder += probe->dropOrder.empty() ? "end" : ",end";
}
