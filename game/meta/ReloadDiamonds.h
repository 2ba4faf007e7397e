#pragma once
// A diamond counter that shows the balance every frame.
#include "engine/scene/Behaviour.h"

namespace ember {
class Label;
}
struct GameContext;

class ReloadDiamonds : public ember::Behaviour {
  public:
    EMBER_FIELDS(ReloadDiamonds, context, diamondCount)
    GameContext* context = nullptr;
    ember::Label* diamondCount = nullptr;

    void Update(float dt) override;
};
