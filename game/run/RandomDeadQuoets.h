#pragma once
// The game-over screen's epitaph: one of the scene's five, drawn when the screen first shows.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ember {
class Label;
}
struct GameContext;

class RandomDeadQuoets : public ember::Behaviour {
    EMBER_FIELDS(RandomDeadQuoets, context, deadQuoteText, deadQuotes, randomNumber)

  public:
    GameContext* context = nullptr;
    ember::Label* deadQuoteText = nullptr;
    std::vector<std::string> deadQuotes;
    int32_t randomNumber = 0;

    // Runs before the screen's first frame shown, so the epitaph is drawn once per screen.
    void Start() override;
};
