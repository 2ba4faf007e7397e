/*
 * Checks two ways of reporting references left null in a behaviour: as a list of field names, and
 * as a stop of the whole process on the scene's first tick. Both use Wired, whose fields include a
 * node, another behaviour, a list of nodes and a plain number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Wiring.h"

namespace {

// A behaviour with the kinds of references a builder wires, and one set only in play.
class Wired : public ember::Behaviour {
  public:
    EMBER_FIELDS(Wired, target, partner, slots, current, count)
    EMBER_UNWIRED_AT_START("current")
    ember::Node* target = nullptr;
    Wired* partner = nullptr;
    std::vector<ember::Node*> slots;
    ember::Node* current = nullptr;  // set in play
    int count = 0;
};

}  // namespace

TEST(Wiring, ListsEveryNullReferenceButTheOnesSetInPlay) {
    ember::Scene scene("wiring");
    ember::Node* a = scene.Root().AddChild("a");
    Wired& w = a->Add<Wired>();
    struct Case {
        const char* what;
        void (*wire)(Wired&, ember::Node*);
        std::vector<std::string> unwired;
    };
    // An empty list is no missing wire, so slots is absent from the first case, while a null among
    // its entries reports the list by name. The names are expected in the order of EMBER_FIELDS.
    const Case cases[] = {
        {"nothing wired", [](Wired&, ember::Node*) {}, {"target", "partner"}},
        {"all wired",
         [](Wired& x, ember::Node* n) {
             x.target = n;
             x.partner = &x;
             x.slots = {n, n};
         },
         {}},
        {"a list with a hole",
         [](Wired& x, ember::Node* n) {
             x.target = n;
             x.partner = &x;
             x.slots = {n, nullptr};
         },
         {"slots"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the fields back to their defaults, so a case does not inherit the wires of the one
        // before.
        w = Wired{};
        c.wire(w, a);
        EXPECT_EQ(ember::UnwiredReferences(w), c.unwired);
    }
}

// In a debug build a forgotten wire stops the game before the object's first frame, naming it.
TEST(WiringDeathTest, AnUnwiredReferenceStopsBeforeTheFirstFrameNamingTheField) {
    // Set before the death test so that its child process runs with it, and put back afterwards
    // for the tests that follow.
    ember::WiringCheck old = ember::SetWiringCheck(ember::WiringCheck::Stop);
    EXPECT_DEATH(
        {
            ember::Scene scene("wiring");
            Wired& w = scene.Root().AddChild("holder")->Add<Wired>();
            w.partner = &w;
            scene.Tick();
        },
        "Wired.target on \"holder\" is not wired");
    ember::SetWiringCheck(old);
}
