#pragma once
// The title's question before leaving: Escape (or a phone's back) there asks whether to quit.
#include "engine/scene/Behaviour.h"

namespace ember {
class Node;
}
struct GameContext;

class QuitPrompt : public ember::Behaviour {
  public:
    EMBER_FIELDS(QuitPrompt, context, quitPanel)
    GameContext* context = nullptr;
    ember::Node* quitPanel = nullptr;

    void Update(float dt) override;
    void Ask();
    void Stay();
    void Leave();
};
