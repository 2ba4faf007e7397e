/*
 * Pays the run's diamonds a second time for a finished video and writes the doubled count on both
 * end screens. A press stores the number of the started video; the service later calls
 * OnAdsFinished, which pays only for that number and then makes both buttons inert.
 */
#include "game/ads/DoubleVideoAd.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads/VideoOffer.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/StatsControler.h"
#include "game/run/WiredObjects.h"

void DoubleVideoAd::Awake() {
    context->ads->Initialize(gameId, testMode);
    context->ads->AddListener(this);
}

void DoubleVideoAd::OnDestroy() {
    if (context && context->ads) context->ads->RemoveListener(this);
}

void DoubleVideoAd::ShowRewardedVideo() {
    // The win button stands for both, since Spend always disables the pair.
    if (startedVideo != 0 || !playAdButtonWin->interactable) return;
    if (context->ads->IsReady(myPlacementId)) startedVideo = context->ads->Show(myPlacementId);
}

void DoubleVideoAd::Spend(ember::Button* button) {
    button->interactable = false;
    button->picture = button->inertPicture = inactiveButtonSprite;
    if (auto* image = button->GetNode().Get<ember::Image>()) image->picture = inactiveButtonSprite;
}

void DoubleVideoAd::OnAdsFinished(const std::string& placement, int video, ShowResult result) {
    // Asked before the result is checked, so a skipped or failed video also clears startedVideo
    // and the button works again.
    const bool mine = VideoOffer::IsMine(video, startedVideo);
    if (result != ShowResult::Finished) return;
    // The buttons are spent after one payment, so a repeated end pays nothing more.
    if (mine && placement == kDoubleVideoPlacement && playAdButtonWin->interactable) {
        // With 7 diamonds the profile gains 7 and the default format shows "14x".
        const int32_t d = statsControler->diamondCount;
        context->profile->AddInt(kDiamonds, d);
        std::string text = doubledFormat;
        if (auto at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(2 * d));
        SetText(winCountDiamonds, text);
        SetText(loseCountDiamonds, text);
        Spend(playAdButtonWin);
        Spend(playAdButtonLose);
    }
    statsControler->UpdateAllStats();
}
