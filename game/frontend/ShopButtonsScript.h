#pragma once
// The menu's scene buttons and panel buttons, and the diamond counter that follows the balance.
// A scene button shows the loading dots first, so the frame the next screen takes to build is
// not a frozen one.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/seq/Routine.h"

namespace ember {
class AudioSource;
class Label;
class Node;
}  // namespace ember
struct GameContext;

class ShopButtonsScript : public ember::Behaviour {
    EMBER_FIELDS(ShopButtonsScript, context, diamondsCountText, clickAudio, loadingPanel, loading)

  public:
    GameContext* context = nullptr;
    ember::Label* diamondsCountText = nullptr;
    ember::AudioSource* clickAudio = nullptr;
    // Shown with its moving dots for the frame the next screen is built in.
    ember::Node* loadingPanel = nullptr;
    // A screen has been asked for: a second press before it is up asks for nothing more.
    bool loading = false;

    void Update(float dt) override;
    void ChangeScene(const std::string& sceneName);
    void InvokeSettings(ember::Node* panel);
    void CloseSettings(ember::Node* panel);

  private:
    ember::Routine LoadAfterThisFrame(std::string sceneName);
};
