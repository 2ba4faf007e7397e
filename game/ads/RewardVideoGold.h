/*
 * Declares the gold offer, whose state spans two calls: a press sets startedVideo and isAdsGolds,
 * and the service's later report reads them.
 */
#pragma once
// The video that pays 5 gold to the run, once per run screen, from the gold button.
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/ads/AdPlacements.h"
#include "game/ads/AdService.h"

namespace ember {
class Button;
class Image;
class Node;
}  // namespace ember
class StatsControler;
struct GameContext;

class RewardVideoGold : public ember::Behaviour, public AdListener {
    EMBER_FIELDS(RewardVideoGold, context, playAdsUI, statsControler, goldPlusButton,
                 isAdsReadyText, inactiveGold, isAdsGolds, goldReward, gameId, testMode,
                 myPlacementId, startedVideo, goldAmount)

  public:
    GameContext* context = nullptr;
    ember::Node* playAdsUI = nullptr;
    StatsControler* statsControler = nullptr;
    ember::Button* goldPlusButton = nullptr;
    ember::Node* isAdsReadyText = nullptr;
    std::string inactiveGold;  // the button's spent picture
    // Whether the press that started the video asked for gold; when false, a finished video pays
    // nothing.
    bool isAdsGolds = false;
    // Set on payment and not cleared by this class, so neither a new press nor a repeated end pays
    // again.
    bool goldReward = false;
    std::string gameId;
    bool testMode = false;
    std::string myPlacementId = kGoldVideoPlacement;
    // Number of the video still running, 0 for none.
    int startedVideo = 0;
    int goldAmount = 5;

    void Awake() override;
    void OnDestroy() override;
    void ShowRewardedVideo(bool isAdsGold);
    void OnAdsFinished(const std::string& placement, int video, ShowResult result) override;
};
