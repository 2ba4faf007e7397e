#pragma once
// The interstitial video: no reward, no state.
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/ads/AdPlacements.h"

struct GameContext;

class ShortVideoAds : public ember::Behaviour {
    EMBER_FIELDS(ShortVideoAds, context, gameId, testMode, myPlacementId)

  public:
    GameContext* context = nullptr;
    std::string gameId;
    bool testMode = false;
    std::string myPlacementId = kInterstitialPlacement;

    // The service is started a moment after the others, when the screen starts.
    void Start() override;
    void ShowInterstitialAd();
};
