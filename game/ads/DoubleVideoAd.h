#pragma once
// The video on the victory and game-over screens that pays the run's diamonds once more.
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/ads/AdPlacements.h"
#include "game/ads/AdService.h"

namespace ember {
class Button;
class Label;
}  // namespace ember
class StatsControler;
struct GameContext;

class DoubleVideoAd : public ember::Behaviour, public AdListener {
    EMBER_FIELDS(DoubleVideoAd, context, statsControler, playAdButtonWin, playAdButtonLose,
                 inactiveButtonSprite, winCountDiamonds, loseCountDiamonds, doubledFormat, gameId,
                 testMode, myPlacementId, startedVideo)

  public:
    GameContext* context = nullptr;
    StatsControler* statsControler = nullptr;
    ember::Button* playAdButtonWin = nullptr;
    ember::Button* playAdButtonLose = nullptr;
    std::string inactiveButtonSprite;
    ember::Label* winCountDiamonds = nullptr;
    ember::Label* loseCountDiamonds = nullptr;
    // How the doubled count is written ("{0}x"), from content.
    std::string doubledFormat = "{0}x";
    std::string gameId;
    bool testMode = false;
    std::string myPlacementId = kDoubleVideoPlacement;
    int startedVideo = 0;

    void Awake() override;
    void OnDestroy() override;
    void ShowRewardedVideo();
    void OnAdsFinished(const std::string& placement, int video, ShowResult result) override;

  private:
    void Spend(ember::Button* button);
};
