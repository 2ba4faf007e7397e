/*
 * Answers both review calls with objects that are already done, so a caller polling them never
 * waits.
 */
#include "game/ads/DesktopReviewService.h"

std::shared_ptr<ReviewRequest> DesktopReviewService::RequestReviewFlow() {
    ++requests;
    auto r = std::make_shared<ReviewRequest>();
    r->done = true;
    r->error = true;
    return r;
}

std::shared_ptr<ReviewLaunch> DesktopReviewService::LaunchReviewFlow(int) {
    auto l = std::make_shared<ReviewLaunch>();
    l->done = true;
    return l;
}
