#include "game/scenes/QuitPrompt.h"

#include "engine/app/App.h"
#include "engine/scene/Node.h"

void QuitPrompt::Update(float) {
    // Only a back press that no button took: with the question up, Stay takes it.
    if (ember::App::Get().Input().ControlPressed("back")) Ask();
}

void QuitPrompt::Ask() {
    if (quitPanel) quitPanel->SetActive(true);
}

void QuitPrompt::Stay() {
    if (quitPanel) quitPanel->SetActive(false);
}

void QuitPrompt::Leave() {
    ember::App::Get().Quit();
}
