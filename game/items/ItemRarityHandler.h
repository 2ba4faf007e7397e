#pragma once
// Sits on every holder that shows an item picture (inventory, equipment and shop slots) and
// draws the frame of the held item's rarity around it.
#include <string>

#include "engine/scene/Behaviour.h"

namespace ember {
class Image;
}

class ItemRarityHandler : public ember::Behaviour {
    EMBER_FIELDS(ItemRarityHandler, standard, common, rare, legendary, thisObject)

  public:
    std::string standard = "ui.frame.standard";
    std::string common = "ui.frame.common";
    std::string rare = "ui.frame.rare";
    std::string legendary = "ui.frame.legendary";
    ember::Image* thisObject = nullptr;

    void Awake() override { RaritySet(); }
    void Update(float) override { RaritySet(); }
    void RaritySet();
};
