#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Wiring.h"
#include "tests/game/scenes/HeadlessGame.h"

using namespace ember;

// Every registered screen, as its builder leaves it and after its first frames: each reference
// field of each object points somewhere (the not-yet-built ones each class lists aside).
TEST(Wiring, EveryScreenWiresEveryReference) {
    StartHeadlessGame();
    App& app = HeadlessApp();
    WiringCheck old = SetWiringCheck(WiringCheck::Off);  // list them all rather than stop
    std::vector<std::string> unwired;
    const std::vector<std::string> names = app.SceneNames();
    ASSERT_GE(names.size(), 3u);
    for (const std::string& name : names) {
        ASSERT_TRUE(app.LoadSceneNow(name)) << name;
        for (int i = 0; i < 3; ++i) app.Frame(1.0f / 60.0f);
        ASSERT_NE(app.CurrentScene(), nullptr);
        for (const Behaviour* b : app.CurrentScene()->Behaviours())
            if (b)
                for (const std::string& field : UnwiredReferences(*b))
                    unwired.push_back(name + ": " + b->GetNode().Path() + ":" +
                                      std::string(b->GetClassInfo().name) + "." + field);
    }
    SetWiringCheck(old);
    EXPECT_TRUE(unwired.empty()) << [&] {
        std::string s;
        for (const auto& u : unwired) s += u + "\n";
        return s;
    }();
}
