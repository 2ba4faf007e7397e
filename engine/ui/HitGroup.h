#pragma once
#include "engine/input/PointerTargets.h"
#include "engine/scene/Behaviour.h"

namespace ember {

// Decides for everything under it whether pointers hit it, and whether its controls can be
// pressed.
class HitGroup : public Behaviour, public HitPassage {
  public:
    EMBER_FIELDS(HitGroup, blocksHits, interactable)
    bool blocksHits = true;
    bool interactable = true;
    bool LetsHitsThrough() const override { return !blocksHits; }
    // Whether a node is reachable and pressable through every group above it.
    static bool HitsAllowed(const Node& n);
    static bool InteractableAt(const Node& n);
};

}  // namespace ember
