#pragma once
// A desktop has no in-app review service: every request ends at once with an error, so the
// review sequence stops and nothing is stored.
#include "game/ads/ReviewService.h"

class DesktopReviewService : public ReviewService {
  public:
    std::shared_ptr<ReviewRequest> RequestReviewFlow() override;
    std::shared_ptr<ReviewLaunch> LaunchReviewFlow(int ticket) override;
    int requests = 0;
};
