#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/ads/DesktopReviewService.h"
#include "game/ads/ScriptedReviewService.h"
#include "game/ads/revManager.h"
#include "game/profile/ProfileKeys.h"
#include "tests/game/TestSupport.h"

using namespace ember;

// The review prompt on a screen made with the given counts and service; "reviewCount" after it
// has had time to run, and how many requests the service saw.
TEST(revManager, AsksAfterTheFirstVictoryAndOnceLater) {
    enum Service { Succeeds, Fails, Desktop };
    struct Case {
        int winCount, reviewCount;
        Service service;
        int reviewCountAfter, requests;
    };
    const Case cases[] = {
        {1, 0, Succeeds, 1, 1}, {1, 0, Desktop, 0, 1},
        {1, 0, Fails, 0, 1},    {1, 1, Succeeds, 1, 0},  // waits for a second victory
        {2, 1, Succeeds, 2, 1}, {5, 2, Succeeds, 2, 0},  // asked twice already
        {3, 0, Succeeds, 0, 0},  // the first look with a victory came after the second
        {0, 0, Succeeds, 0, 0},
    };
    for (const Case& c : cases) {
        ScratchProfile scratch;
        ScriptedReviewService scripted;
        scripted.failRequests = c.service == Fails;
        DesktopReviewService desktop;
        scratch.context.review =
            c.service == Desktop ? static_cast<ReviewService*>(&desktop) : &scripted;
        scratch.profile.writeInt(kWinCount, c.winCount);
        scratch.profile.writeInt(kReviewCount, c.reviewCount);
        Scene scene("MainMenu");
        auto& review = scene.Root().AddChild("revManager")->Add<revManager>();
        review.context = &scratch.context;
        scene.FlushAwake();
        for (int i = 0; i < 5; ++i) scene.Tick();
        SCOPED_TRACE(testing::Message() << "winCount " << c.winCount << ", reviewCount "
                                        << c.reviewCount << ", service " << c.service);
        EXPECT_EQ(scratch.profile.readInt(kReviewCount), c.reviewCountAfter);
        EXPECT_EQ(c.service == Desktop ? desktop.requests : scripted.requests, c.requests);
        EXPECT_EQ(scripted.launches, c.service == Succeeds ? c.requests : 0);
    }
}
