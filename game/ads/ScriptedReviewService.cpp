/*
 * Finishes requests and launches at once, with failRequests choosing between an error and a
 * ticket.
 */
#include "game/ads/ScriptedReviewService.h"

std::shared_ptr<ReviewRequest> ScriptedReviewService::RequestReviewFlow() {
    ++requests;
    auto r = std::make_shared<ReviewRequest>();
    r->done = true;
    r->error = failRequests;
    // The ticket is the request count, so the first is 1; a failed request keeps 0.
    if (!failRequests) r->ticket = requests;
    return r;
}

std::shared_ptr<ReviewLaunch> ScriptedReviewService::LaunchReviewFlow(int) {
    ++launches;
    auto l = std::make_shared<ReviewLaunch>();
    l->done = true;
    return l;
}
