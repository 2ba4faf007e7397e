/*
 * Each button on the end screens passes its scene name to one shared helper, which plays the click
 * and then loads that scene.
 */
#include "game/run/GameOverButtons.h"

#include "game/run/GameContext.h"
#include "game/run/WiredObjects.h"

void GameOverButtons::Leave(const char* scene) {
    Play(clickAudio);
    context->loadScene(scene);
}

void GameOverButtons::PlayAgainClick() {
    Leave("GameScene");
}

void GameOverButtons::MainMenuClick() {
    Leave("MainMenu");
}

void GameOverButtons::HighScoreClick() {
    Leave("HighScore");
}
