/*
 * Walks from a node up through its parents and refuses at the first enabled HitGroup that says no;
 * the node's own group counts, and with no group the answer is yes.
 */
#include "engine/ui/HitGroup.h"

#include "engine/scene/Node.h"

namespace ember {

bool HitGroup::HitsAllowed(const Node& n) {
    for (const Node* p = &n; p; p = p->Parent())
        if (auto* g = p->Get<HitGroup>(); g && g->enabled && !g->blocksHits) return false;
    return true;
}

bool HitGroup::InteractableAt(const Node& n) {
    for (const Node* p = &n; p; p = p->Parent())
        if (auto* g = p->Get<HitGroup>(); g && g->enabled && !g->interactable) return false;
    return true;
}

}  // namespace ember
