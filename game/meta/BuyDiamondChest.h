#pragma once
// The diamond chest's buy button. Paying and drawing the skin are one step: the skin is the
// player's from the frame the diamonds leave, and the chest panel only reveals it.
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
class OpenDiamondChest;
struct GameContext;

class BuyDiamondChest : public ember::Behaviour {
  public:
    EMBER_FIELDS(BuyDiamondChest, context, diamondShopManager, itemCost, chestPanel, buyChestButton,
                 buttonText, buttonDiamond, greenDoneSprite, buyButton, openDiamondChest,
                 activeButton, inactiveButton, activeDiamond, inactiveDiamond, soldOutObject)
    GameContext* context = nullptr;
    DiamondShopManager* diamondShopManager = nullptr;
    int32_t itemCost = 1;
    ember::Node* chestPanel = nullptr;
    ember::Button* buyChestButton = nullptr;
    ember::Node* buttonText = nullptr;
    ember::Image* buttonDiamond = nullptr;
    std::string greenDoneSprite;
    ember::AudioSource* buyButton = nullptr;
    OpenDiamondChest* openDiamondChest = nullptr;
    std::string activeButton, inactiveButton, activeDiamond, inactiveDiamond;
    // The caption of the sold-out button.
    ember::Node* soldOutObject = nullptr;

    void Start() override;
    // Pays, draws a skin the player does not own and stores both in the same frame, then opens
    // the panel on the closed chest.
    void ClickBuyDiamondChest();
    // The affordable or the too-dear look while a skin is left.
    void CheckDiamonds();
    // The sold-out look once every skin is owned.
    void DeactiveBuyButton();
};
