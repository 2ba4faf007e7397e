#pragma once
// The sacrificial ritual as the run driver sees it: a well tile opens the well's panel, and the
// ritual draws its offer at that moment. The panel sets playerInItemView when it closes.
class RitualPanel {
  public:
    virtual ~RitualPanel() = default;
    virtual void GenerateRitual() = 0;
};
