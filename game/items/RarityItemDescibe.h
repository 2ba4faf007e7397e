#pragma once
// Sits on the detail view's picture and frames it by the rarity of the selected item.
#include <string>

#include "engine/scene/Behaviour.h"

namespace ember {
class Image;
}
class UseItem;

class RarityItemDescibe : public ember::Behaviour {
    EMBER_FIELDS(RarityItemDescibe, useItem, standard, common, rare, legendary, thisObject)

  public:
    UseItem* useItem = nullptr;
    std::string standard = "ui.frame.standard";
    std::string common = "ui.frame.common";
    std::string rare = "ui.frame.rare";
    std::string legendary = "ui.frame.legendary";
    ember::Image* thisObject = nullptr;

    void Update(float) override { RaritySet(); }
    void RaritySet();
};
