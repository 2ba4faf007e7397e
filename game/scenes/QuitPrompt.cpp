#include "game/scenes/QuitPrompt.h"

#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "game/run/GameContext.h"

void QuitPrompt::Update(float) {
    // Only a back press that no button took: with the question up, Stay takes it.
    if (context->app->Input().ControlPressed("back")) Ask();
}

void QuitPrompt::Ask() {
    if (quitPanel) quitPanel->SetActive(true);
}

void QuitPrompt::Stay() {
    if (quitPanel) quitPanel->SetActive(false);
}

void QuitPrompt::Leave() {
    context->app->Quit();
}
