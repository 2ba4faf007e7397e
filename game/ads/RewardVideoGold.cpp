/*
 * Trades one finished video for gold in the current run, then disables the gold button. The press
 * records the video's number and whether gold was asked for; OnAdsFinished needs both, and
 * goldReward blocks later payments.
 */
#include "game/ads/RewardVideoGold.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/VideoOffer.h"
#include "game/run/GameContext.h"
#include "game/run/StatsControler.h"
#include "game/run/WiredObjects.h"

void RewardVideoGold::Awake() {
    context->ads->Initialize(gameId, testMode);
    context->ads->AddListener(this);
}

void RewardVideoGold::OnDestroy() {
    if (context && context->ads) context->ads->RemoveListener(this);
}

void RewardVideoGold::ShowRewardedVideo(bool isAdsGold) {
    if (startedVideo != 0 || goldReward) return;
    startedVideo = VideoOffer::Start(*context->ads, myPlacementId, isAdsReadyText);
    // The choice is stored only when a video started, so a refused press leaves the earlier value
    // alone.
    if (startedVideo != 0) isAdsGolds = isAdsGold;
}

void RewardVideoGold::OnAdsFinished(const std::string& placement, int video, ShowResult result) {
    // Clears startedVideo whatever the result, so a failed or skipped video can be followed by
    // another.
    const bool mine = VideoOffer::IsMine(video, startedVideo);
    if (result == ShowResult::Failed) return;
    if (result == ShowResult::Skipped) {
        Show(playAdsUI, false);
        return;
    }
    if (mine && placement == kGoldVideoPlacement && isAdsGolds && !goldReward) {
        statsControler->goldsStats += goldAmount;
        statsControler->UpdateAllStats();
        if (auto* image = goldPlusButton->GetNode().Get<ember::Image>())
            image->picture = inactiveGold;
        goldPlusButton->picture = inactiveGold;
        // Both pictures change, so the button looks spent whether it is drawn as active or inert.
        goldPlusButton->inertPicture = inactiveGold;
        goldPlusButton->interactable = false;
        goldReward = true;
    }
    Show(playAdsUI, false);
}
