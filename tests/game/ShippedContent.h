#pragma once
// The shipped content, loaded the way the game loads it at start and installed for the scene
// builders. A bad file throws out of the first test that asks, naming file, record and field.
#include "game/scenes/GameContent.h"

inline const GameContent& UseShippedContent() {
    static const bool installed = [] {
        GameContent::Install(LoadGameContent(EMBER_CONTENT_DIR, EMBER_ASSETS_DIR "/pictures"));
        return true;
    }();
    (void)installed;
    return GameContent::Get();
}
