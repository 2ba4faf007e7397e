/*
 * Opens the credits panel with a click sound when its button is pressed.
 */
#include "game/frontend/CreditsScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"

void CreditsScript::ClickCredits() {
    creditsPanel->SetActive(true);
    clickAudio->Play();
}
