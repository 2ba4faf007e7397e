#pragma once
// The video that pays 10 diamonds, offered outside a run (and in the diamond shop). It pays only
// the video it started itself, once; another advert's video only refreshes the hero's displays
// and closes the offer.
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/ads/AdPlacements.h"
#include "game/ads/AdService.h"

namespace ember {
class Node;
}
class StatsControler;
struct GameContext;

class RewardVideoAds : public ember::Behaviour, public AdListener {
    // The hero's record only on a run screen.
    EMBER_UNWIRED_AT_START("statsControler")
    EMBER_FIELDS(RewardVideoAds, context, statsControler, playAdsUI, isAdsReadyText, gameId,
                 testMode, myPlacementId, startedVideo, diamondReward)

  public:
    GameContext* context = nullptr;
    StatsControler* statsControler = nullptr;
    ember::Node* playAdsUI = nullptr;
    ember::Node* isAdsReadyText = nullptr;
    std::string gameId;
    bool testMode = false;
    std::string myPlacementId = kRewardedVideoPlacement;
    // The video this advert started and has not heard the end of (0: none).
    int startedVideo = 0;
    int diamondReward = 10;
    // The diamond shop's refresh of its buttons, when the offer sits in the shop.
    std::function<void()> diamondShopManager;

    void Awake() override;
    void OnDestroy() override;
    void ShowRewardedVideo();
    void OnAdsFinished(const std::string& placement, int video, ShowResult result) override;
};
