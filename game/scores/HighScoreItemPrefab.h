#pragma once
// One shown row of a score list: place number, hero picture and name, score.
#include "engine/scene/Behaviour.h"

namespace ember {
class Image;
class Label;
class Node;
}  // namespace ember

class HighScoreItemPrefab : public ember::Behaviour {
    EMBER_FIELDS(HighScoreItemPrefab, characterText, scoreText, numberText, characterImage,
                 numberObject)

  public:
    ember::Label* characterText = nullptr;
    ember::Label* scoreText = nullptr;
    ember::Label* numberText = nullptr;
    ember::Image* characterImage = nullptr;
    ember::Node* numberObject = nullptr;

    // A copy of the row template finds its own labels and pictures, by their names, under it.
    void Awake() override;
    // A row keeps its natural scale whatever list it was put into.
    void Update(float dt) override;
};
