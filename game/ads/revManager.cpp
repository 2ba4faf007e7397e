#include "game/ads/revManager.h"

#include "game/ads/ReviewService.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"

using namespace ember;

bool revManager::ShouldAsk(int reviewCount, int winCount) {
    // A player whose first look at this screen with a victory comes after a second victory is
    // never asked.
    return (reviewCount == 0 && winCount == 1) || (reviewCount == 1 && winCount > 1);
}

void revManager::Awake() {
    const ProfileStore& p = *context->profile;
    if (ShouldAsk(p.readInt(kReviewCount), p.readInt(kWinCount))) StartRoutine(ReviewSequence());
}

Routine revManager::ReviewSequence() {
    asking = true;
    _reviewManager = context->review;
    std::shared_ptr<ReviewRequest> request = _reviewManager->RequestReviewFlow();
    co_await WaitUntil([request] { return request->done; });
    if (request->error) {
        asking = false;
        co_return;
    }
    _playReviewInfo = request->ticket;
    std::shared_ptr<ReviewLaunch> launch = _reviewManager->LaunchReviewFlow(_playReviewInfo);
    co_await WaitUntil([launch] { return launch->done; });
    context->profile->AddInt(kReviewCount, 1);
    _playReviewInfo = 0;
    asking = false;
}
