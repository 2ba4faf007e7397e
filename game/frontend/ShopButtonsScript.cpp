/*
 * Runs the menu's buttons and refreshes the diamond count each frame. A scene change raises the
 * loading panel at once and leaves the load itself to a routine.
 */
#include "game/frontend/ShopButtonsScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/WiredObjects.h"

void ShopButtonsScript::Update(float) {
    SetText(diamondsCountText, context->profile->readInt(kDiamonds));
}

void ShopButtonsScript::ChangeScene(const std::string& sceneName) {
    if (loading) return;
    // Set before the routine starts, so a second press cannot queue another load.
    loading = true;
    loadingPanel->SetActive(true);
    StartRoutine(LoadAfterThisFrame(sceneName));
    clickAudio->Play();
}

// Takes the name by value, because the routine outlives the call that passed the reference.
ember::Routine ShopButtonsScript::LoadAfterThisFrame(std::string sceneName) {
    // This frame is drawn with the dots; the next one builds the screen.
    co_await ember::NextFrame();
    context->loadScene(sceneName);
}

void ShopButtonsScript::InvokeSettings(ember::Node* panel) {
    panel->SetActive(true);
    clickAudio->Play();
}

void ShopButtonsScript::CloseSettings(ember::Node* panel) {
    panel->SetActive(false);
    clickAudio->Play();
}
