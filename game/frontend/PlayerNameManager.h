#pragma once
// The name panel, shown on every start until the player has accepted a name once. The field
// takes only what a name may hold (letters, digits, spaces, "-", "_", "."; at most 12), and a
// blank name is refused: the online tables split their rows on ";" and ",".
#include <string>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Node;
class TextField;
}  // namespace ember
struct GameContext;

class PlayerNameManager : public ember::Behaviour {
    EMBER_FIELDS(PlayerNameManager, context, namePanel, inputField, acceptSound)

  public:
    GameContext* context = nullptr;
    ember::Node* namePanel = nullptr;
    ember::TextField* inputField = nullptr;
    ember::AudioSource* acceptSound = nullptr;

    // The characters the name field lets through.
    static std::string AllowedChars();
    void Awake() override;
    void AcceptName();
};
