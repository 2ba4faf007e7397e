/*
 * Decides from two profile counts whether to ask for a rating, then runs the request and the
 * launch as one routine that waits on each.
 */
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
    request_ = _reviewManager->RequestReviewFlow();
    co_await WaitUntil([this] { return request_->done; });
    // The error and the ticket are copied out before the request is released.
    const bool failed = request_->error;
    _playReviewInfo = request_->ticket;
    request_.reset();
    if (failed) {
        asking = false;
        co_return;
    }
    launch_ = _reviewManager->LaunchReviewFlow(_playReviewInfo);
    co_await WaitUntil([this] { return launch_->done; });
    launch_.reset();
    // Counted only after the launch is done, so a failed request leaves the count unchanged.
    context->profile->AddInt(kReviewCount, 1);
    _playReviewInfo = 0;
    asking = false;
}
