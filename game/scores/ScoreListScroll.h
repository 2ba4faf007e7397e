#pragma once
// A score list longer than its box: it shows `visibleRows` rows from `first` on, one under the
// other from the box's top, and a drag up or down moves the window over the rows.
#include <cstdint>

#include "engine/input/PointerTargets.h"
#include "engine/scene/Behaviour.h"

class ScoreListScroll : public ember::Behaviour, public ember::DragTarget {
    EMBER_FIELDS(ScoreListScroll, rowSpacing, visibleRows, first)

  public:
    float rowSpacing = 72;
    int32_t visibleRows = 16;
    int32_t first = 0;  // the first row shown

    void Update(float dt) override;
    bool TakesHits() const override { return true; }
    void OnBeginDrag(ember::Vec2 p) override;
    void OnDrag(ember::Vec2 p) override;
    // Keeps `first` between 0 and the last full window of rows.
    void Clamp();

  private:
    float dragStartY_ = 0;
    int32_t dragStartFirst_ = 0;
};
