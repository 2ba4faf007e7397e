#pragma once
// Asks the platform for its rating dialog after the player's first victory, and once more after
// a later one. The count of finished review flows only grows after a flow has run, so a request
// that fails is tried again the next time this screen is made.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/seq/Routine.h"

class ReviewService;
struct ReviewRequest;
struct ReviewLaunch;
struct GameContext;

class revManager : public ember::Behaviour {
    // The review client is taken from the context when a request starts.
    EMBER_UNWIRED_AT_START("_reviewManager")
    EMBER_FIELDS(revManager, context, _reviewManager, _playReviewInfo, asking)

  public:
    GameContext* context = nullptr;
    ReviewService* _reviewManager = nullptr;
    int _playReviewInfo = 0;  // the ticket of one flow, between its request and its launch
    bool asking = false;

    // Whether a profile with these counts is asked now.
    static bool ShouldAsk(int reviewCount, int winCount);
    void Awake() override;

  private:
    ember::Routine ReviewSequence();
    std::shared_ptr<ReviewRequest> request_;
    std::shared_ptr<ReviewLaunch> launch_;
};
