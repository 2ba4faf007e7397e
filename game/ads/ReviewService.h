#pragma once
// What the game asks of an in-app review service: a request for one review flow, which ends with
// an error or a ticket, and the launch of the flow with that ticket. Both end later; the game
// polls `done` from a timed sequence.
#include <memory>

struct ReviewRequest {
    bool done = false;
    bool error = false;
    int ticket = 0;
};

struct ReviewLaunch {
    bool done = false;
};

class ReviewService {
  public:
    virtual ~ReviewService() = default;
    virtual std::shared_ptr<ReviewRequest> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewLaunch> LaunchReviewFlow(int ticket) = 0;
};
