#pragma once
// A review service for the tests and the console: requests end with a ticket (or, when told,
// with an error), and launched flows end at once. It counts both.
#include "game/ads/ReviewService.h"

class ScriptedReviewService : public ReviewService {
  public:
    std::shared_ptr<ReviewRequest> RequestReviewFlow() override;
    std::shared_ptr<ReviewLaunch> LaunchReviewFlow(int ticket) override;

    bool failRequests = false;
    int requests = 0;
    int launches = 0;
};
