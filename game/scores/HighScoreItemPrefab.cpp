/*
 * Ties a row to its parts by node name and holds its scale at 1. A part that is not found is null,
 * so users test each pointer first.
 */
#include "game/scores/HighScoreItemPrefab.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {
template <class T>
T* Under(const ember::Node& row, const char* name) {
    const ember::Node* n = row.Find(name);
    return n ? n->Get<T>() : nullptr;
}
}  // namespace

void HighScoreItemPrefab::Awake() {
    const ember::Node& row = GetNode();
    characterText = Under<ember::Label>(row, "characterText");
    scoreText = Under<ember::Label>(row, "scoreText");
    numberText = Under<ember::Label>(row, "numberText");
    characterImage = Under<ember::Image>(row, "characterImage");
    numberObject = row.Find("numberObject");
}

void HighScoreItemPrefab::Update(float) {
    // Set again each frame, so a scale given elsewhere does not last.
    GetNode().scale = {1, 1};
}
