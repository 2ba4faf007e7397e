/*
 * Shows a window of the node's children: a drag changes only first, and Update turns it into
 * visibility and positions, clamping again in case the number of rows has changed.
 */
#include "game/scores/ScoreListScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

void ScoreListScroll::Clamp() {
    const auto rows = static_cast<int32_t>(GetNode().ChildCount());
    // With 20 rows and 16 visible, first stays within 0 to 4; when all rows fit it is 0.
    first = std::clamp(first, 0, std::max(0, rows - visibleRows));
}

void ScoreListScroll::Update(float) {
    Clamp();
    ember::Node& list = GetNode();
    for (std::size_t k = 0; k < list.ChildCount(); ++k) {
        ember::Node* row = list.Child(k);
        const auto place = static_cast<int32_t>(k) - first;
        row->SetActive(place >= 0 && place < visibleRows);
        row->position = {0, list.size.y / 2 - rowSpacing * (static_cast<float>(place) + 0.5f)};
    }
}

void ScoreListScroll::OnBeginDrag(ember::Vec2 p) {
    dragStartY_ = p.y;
    dragStartFirst_ = first;
}

// Counts from where the drag began, so rounding does not add up: 100 units at spacing 72 move 1
// row, 110 move 2.
void ScoreListScroll::OnDrag(ember::Vec2 p) {
    // Dragging up (y grows) brings the later rows into view.
    first = dragStartFirst_ + static_cast<int32_t>(std::lround((p.y - dragStartY_) / rowSpacing));
    Clamp();
}
