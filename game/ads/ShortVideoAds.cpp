/*
 * Plays an interstitial if one is ready, and otherwise does nothing and shows no notice.
 */
#include "game/ads/ShortVideoAds.h"

#include "game/ads/AdService.h"
#include "game/run/GameContext.h"

void ShortVideoAds::Start() {
    context->ads->Initialize(gameId, testMode);
}

void ShortVideoAds::ShowInterstitialAd() {
    if (context->ads->IsReady(myPlacementId)) context->ads->Show(myPlacementId);
}
