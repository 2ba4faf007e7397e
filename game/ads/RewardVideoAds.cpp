/*
 * Offers a video for diamonds and adds them to the profile when it finishes. ShowRewardedVideo
 * keeps the started video's number, and OnAdsFinished matches it against each end the service
 * reports.
 */
#include "game/ads/RewardVideoAds.h"

#include "game/ads/VideoOffer.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/StatsControler.h"
#include "game/run/WiredObjects.h"

void RewardVideoAds::Awake() {
    context->ads->Initialize(gameId, testMode);
    context->ads->AddListener(this);
}

void RewardVideoAds::OnDestroy() {
    if (context && context->ads) context->ads->RemoveListener(this);
}

void RewardVideoAds::ShowRewardedVideo() {
    // One video at a time: a second press while it plays starts nothing.
    if (startedVideo != 0) return;
    startedVideo = VideoOffer::Start(*context->ads, myPlacementId, isAdsReadyText);
}

void RewardVideoAds::OnAdsFinished(const std::string& placement, int video, ShowResult result) {
    // Runs before the early returns: otherwise a failed or skipped video would leave startedVideo
    // set and block later presses.
    const bool mine = VideoOffer::IsMine(video, startedVideo);
    // A failure leaves the offer open for another try, while a skip closes it.
    if (result == ShowResult::Failed) return;
    if (result == ShowResult::Skipped) {
        Show(playAdsUI, false);
        return;
    }
    if (mine && placement == kRewardedVideoPlacement) {
        context->profile->AddInt(kDiamonds, diamondReward);
        // Called after the diamonds are added, so the refresh can see the new balance.
        if (diamondShopManager) diamondShopManager();
    }
    if (statsControler) statsControler->UpdateAllStats();
    Show(playAdsUI, false);
}
