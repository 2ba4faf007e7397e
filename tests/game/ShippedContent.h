#pragma once
// The shipped content, loaded once the way the game loads it at start, for the tests that build
// screens. A bad file throws out of the first test that asks, naming file, record and field.
#include <memory>

#include "game/run/GameContext.h"
#include "game/scenes/GameContent.h"

inline const GameContent& UseShippedContent() {
    static const std::unique_ptr<const GameContent> content =
        LoadGameContent(EMBER_CONTENT_DIR, EMBER_ASSETS_DIR "/pictures");
    return *content;
}

// The context handed the shipped content, for a builder under test.
inline GameContext& WithShippedContent(GameContext& context) {
    context.content = &UseShippedContent();
    return context;
}
