/*
 * Runs coroutines on scenes ticked by hand at 60 Hz and checks on which frame they go on. Waiter's
 * routines write the scene's frame number into resumedFrame, where -1 means not resumed yet. Time
 * moves only through Tick, so the expected frame counts are exact.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

using namespace ember;

namespace {

struct Waiter : Behaviour {
    EMBER_FIELDS(Waiter, resumedFrame, flag)
    int64_t resumedFrame = -1;
    bool flag = false;
    Routine WaitSeconds(double s) {
        co_await Wait(s);
        resumedFrame = GetScene()->Frame();
    }
    Routine WaitFlag() {
        co_await WaitUntil([this] { return flag; });
        resumedFrame = GetScene()->Frame();
    }
    // The inner routine sets resumedFrame and the outer one then adds 1000, so the sum shows both
    // that the inner one ended and that its caller went on: 0.1 s is 6 frames, giving 1006.
    Routine Nested() {
        co_await WaitSeconds(0.1);
        resumedFrame += 1000;
    }
};

constexpr float kDt = 1.0f / 60.0f;

}  // namespace

TEST(Routine, WaitResumesOnTheFirstFrameItsTimeHasPassed) {
    struct Case {
        double seconds;
        int64_t frames;
    };
    // 0.58 s at 60 Hz is 34.8 frames: the wait is over on the 35th frame after it began.
    for (Case c : {Case{0.58, 35}, Case{1.0, 60}, Case{0.0, 1}, Case{1.0 / 60.0, 1}}) {
        Scene scene("t");
        auto& w = scene.Root().AddChild("w")->Add<Waiter>();
        scene.Tick(kDt);
        int64_t startFrame = scene.Frame();
        w.StartRoutine(w.WaitSeconds(c.seconds));
        // The limit of 200 ticks keeps a routine that never resumes from hanging the test; the -1
        // then fails the comparison.
        for (int i = 0; i < 200 && w.resumedFrame < 0; ++i) scene.Tick(kDt);
        EXPECT_EQ(w.resumedFrame - startFrame, c.frames) << "wait " << c.seconds;
    }
}

TEST(Routine, WaitUntilResumesTheFrameAfterTheFlagIsSet) {
    Scene scene("t");
    auto& w = scene.Root().AddChild("w")->Add<Waiter>();
    w.StartRoutine(w.WaitFlag());
    for (int i = 0; i < 5; ++i) scene.Tick(kDt);
    EXPECT_EQ(w.resumedFrame, -1);
    w.flag = true;
    int64_t setAt = scene.Frame();
    scene.Tick(kDt);
    EXPECT_EQ(w.resumedFrame, setAt + 1);
}

TEST(Routine, NestedRoutineReturnsToItsCaller) {
    Scene scene("t");
    auto& w = scene.Root().AddChild("w")->Add<Waiter>();
    w.StartRoutine(w.Nested());
    for (int i = 0; i < 10; ++i) scene.Tick(kDt);
    EXPECT_EQ(w.resumedFrame, 1000 + 6);
}

TEST(Routine, RoutinesOfADestroyedObjectNeverResume) {
    Scene scene("t");
    Node* n = scene.Root().AddChild("w");
    auto& w = n->Add<Waiter>();
    w.StartRoutine(w.WaitFlag());
    // This wait would be due after 3 frames, well within the ticks below, so a routine left behind
    // would have its chance to run.
    w.StartRoutine(w.WaitSeconds(0.05));
    EXPECT_EQ(scene.Routines().Count(), 2u);
    n->Destroy();
    scene.Tick(kDt);
    EXPECT_EQ(scene.Routines().Count(), 0u);
    for (int i = 0; i < 10; ++i) scene.Tick(kDt);  // ASan would catch a resume of freed state
    EXPECT_EQ(scene.Routines().Count(), 0u);
}
