#pragma once
// The shop's restock button in a run: for a few diamonds the five stock slots are filled afresh,
// once per act. Its look follows the balance and whether this act's restock is spent, every
// frame; the hero record clears the spent restock when act II and act III begin.
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/run/RunShopRestock.h"

namespace ember {
class AudioSource;
class Button;
class Image;
}  // namespace ember
class ShopGenerateItems;
class StatsControler;
struct GameContext;

class DiamondShopRestock : public ember::Behaviour, public RunShopRestock {
  public:
    EMBER_FIELDS(DiamondShopRestock, context, statsControler, shopGenerateItems, restockButton,
                 inActiveButton, activeButton, isShopRestock, clickAudio, diamondImage,
                 activeDiamond, inactiveDiamond, restockPrice)
    GameContext* context = nullptr;
    StatsControler* statsControler = nullptr;
    ShopGenerateItems* shopGenerateItems = nullptr;
    ember::Button* restockButton = nullptr;
    std::string inActiveButton, activeButton;
    // This act's restock is spent; false when the run begins.
    bool isShopRestock = false;
    ember::AudioSource* clickAudio = nullptr;
    ember::Image* diamondImage = nullptr;
    std::string activeDiamond, inactiveDiamond;
    int32_t restockPrice = 5;

    void Update(float dt) override;
    // The button's press: pays, spends this act's restock and fills the shop afresh.
    void RestockShopItems();
    void RestockReset() override;
    bool Available() const;

  private:
    void ShowLook(bool available);
};
