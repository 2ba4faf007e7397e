#pragma once
// One upgrade of the diamond shop: a button that sets its flag for good. It shows one of three
// looks: bought (no price, inert, the bought picture), affordable, or too dear (inert).
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Button;
class Image;
class Node;
}  // namespace ember
class DiamondShopManager;
struct GameContext;

class BuyUpgrade : public ember::Behaviour {
  public:
    EMBER_FIELDS(BuyUpgrade, context, diamondShopManager, saveVariableName, costObject,
                 diamondObject, buttonObject, greeenSpriteButton, itemCost, buyButton, activeButton,
                 inactiveButton, activeDiamond, inactiveDiamond, boughtObject)
    GameContext* context = nullptr;
    DiamondShopManager* diamondShopManager = nullptr;
    // The upgrade's flag key, one of the shop's upgrade keys.
    std::string saveVariableName;
    ember::Node* costObject = nullptr;
    ember::Image* diamondObject = nullptr;
    ember::Button* buttonObject = nullptr;
    std::string greeenSpriteButton;
    int32_t itemCost = 1;
    ember::AudioSource* buyButton = nullptr;
    std::string activeButton, inactiveButton, activeDiamond, inactiveDiamond;
    // The caption that says the upgrade is the player's, in place of the price.
    ember::Node* boughtObject = nullptr;

    void Start() override;
    void ClickBuyUpgrade();
    // The affordable or the too-dear look; a bought upgrade keeps its look.
    void CheckDiamonds();
    bool IsBought() const;

  private:
    void ShowBought();
};
