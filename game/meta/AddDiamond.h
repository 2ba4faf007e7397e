#pragma once
// Ten free diamonds, for trying the shop out. No screen shows a control for it: the console's
// "adddiamond" presses it.
#include "engine/scene/Behaviour.h"

class DiamondShopManager;
struct GameContext;

class AddDiamond : public ember::Behaviour {
  public:
    EMBER_FIELDS(AddDiamond, context, diamondShopManager)
    static constexpr int32_t kGift = 10;
    GameContext* context = nullptr;
    DiamondShopManager* diamondShopManager = nullptr;

    void TestAddDiamond();
};
