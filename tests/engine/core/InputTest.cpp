/*
 * Feeds made-up pointer and key events through InputSystem::Dispatch into small scenes and checks
 * which control answers. Each test builds its nodes with the helpers, dispatches batches of
 * events, then reads counters or a log that the controls wrote to. Nodes added later lie on top of
 * earlier siblings, so the order of the helper calls decides what the pointer meets first.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/PointerTargets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitGroup.h"
#include "engine/ui/Image.h"

using namespace ember;

namespace {

struct Dragged : Behaviour, DragTarget {
    EMBER_FIELDS(Dragged, log)
    std::string log;
    bool TakesHits() const override { return true; }
    void OnBeginDrag(Vec2) override { log += "begin,"; }
    void OnEndDrag(Vec2) override { log += "end,"; }
};

struct Slot : Behaviour, DropTarget {
    EMBER_FIELDS(Slot, drops)
    int drops = 0;
    // OnDrop writes through this pointer, so a test sets it before any drop can arrive.
    std::string* log = nullptr;
    bool TakesHits() const override { return true; }
    void OnDrop(Node&) override {
        ++drops;
        *log += "drop,";
    }
};

// pos is the node's centre, relative to its parent: a 200 x 100 box at 0, 0 spans -100 to 100
// across and -50 to 50 in height.
Node* Box(Node& parent, const char* name, Vec2 pos, Vec2 size) {
    Node* n = parent.AddChild(name);
    n->position = pos;
    n->size = size;
    return n;
}

// The handler holds a reference to count, so the counter must still exist whenever the button is
// pressed.
Button& CountingButton(Node& parent, const char* name, int& count) {
    auto& b = Box(parent, name, {0, 0}, {200, 100})->Add<Button>();
    b.onPress = [&count] { ++count; };
    return b;
}

void Press(InputSystem& in, Scene& s, Vec2 p) {
    in.Dispatch(s, {{InputEvent::Type::PointerDown, p, {}}, {InputEvent::Type::PointerUp, p, {}}});
}

}  // namespace

TEST(Input, PressReachesTheTopmostPressableControl) {
    Scene s("t");
    InputSystem in;
    int below = 0, above = 0;
    CountingButton(s.Root(), "below", below);
    Button& top = CountingButton(s.Root(), "above", above);
    Press(in, s, {10, 10});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    // An unpressable control still takes the hit: nothing under it is pressed.
    top.interactable = false;
    Press(in, s, {10, 10});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    // Outside every control nothing happens; release elsewhere cancels the press.
    Press(in, s, {500, 500});
    // Made pressable again, so that only the release at 400, 0, outside the 200-wide button, can
    // explain why the count stays at 1.
    top.interactable = true;
    in.Dispatch(s, {{InputEvent::Type::PointerDown, {0, 0}, {}},
                    {InputEvent::Type::PointerUp, {400, 0}, {}}});
    EXPECT_EQ(above, 1);
}

TEST(Input, AHitGroupThatTakesNoHitsLetsThePressThrough) {
    Scene s("t");
    InputSystem in;
    int below = 0;
    CountingButton(s.Root(), "below", below);
    Node* panel = Box(s.Root(), "panel", {0, 0}, {400, 400});
    panel->Add<Image>().raycastTarget = true;
    Press(in, s, {0, 0});
    EXPECT_EQ(below, 0);  // the panel stops it
    // Turning off blocksHits on the panel's group lets the pointer through the Image on the same
    // node as well.
    panel->Add<HitGroup>().blocksHits = false;
    Press(in, s, {0, 0});
    EXPECT_EQ(below, 1);
    // A group that takes hits but is not interactable makes its buttons inert.
    int inside = 0;
    Node* group = Box(s.Root(), "group", {0, 0}, {400, 400});
    // This group leaves blocksHits at its default, so the press ends here: inside does not fire
    // and below stays at 1.
    group->Add<HitGroup>().interactable = false;
    CountingButton(*group, "inside", inside);
    Press(in, s, {0, 0});
    EXPECT_EQ(inside, 0);
    EXPECT_EQ(below, 1);
}

TEST(Input, ADropReachesTheSlotUnderThePointerBeforeTheDragEnds) {
    Scene s("t");
    InputSystem in;
    std::string log;
    auto& slotA = Box(s.Root(), "a", {-300, 0}, {200, 200})->Add<Slot>();
    auto& slotB = Box(s.Root(), "b", {300, 0}, {200, 200})->Add<Slot>();
    slotA.log = slotB.log = &log;
    auto& item = Box(slotA.GetNode(), "item", {0, 0}, {150, 150})->Add<Dragged>();
    using T = InputEvent::Type;
    // The dragged object sits over slot A the whole way; the drop still finds slot B under it.
    in.Dispatch(s, {{T::PointerDown, {-300, 0}, {}},
                    {T::PointerMove, {-290, 0}, {}},
                    {T::PointerMove, {0, 0}, {}},
                    {T::PointerMove, {300, 0}, {}}});
    EXPECT_TRUE(in.IsDragging());
    // Dragged logs to its own string and Slot to the shared one, so the item's entries are carried
    // over after each batch.
    log += item.log;
    item.log.clear();
    in.Dispatch(s, {{T::PointerUp, {300, 0}, {}}});
    log += item.log;
    EXPECT_EQ(log, "begin,drop,end,");
    EXPECT_EQ(slotB.drops, 1);
    EXPECT_EQ(slotA.drops, 0);
    // A small wobble is a press, not a drag.
    item.log.clear();
    // The move is 5 across and 2 in height, about 5.4 units, which is too short to start a drag,
    // so neither begin nor end is logged.
    in.Dispatch(s, {{T::PointerDown, {-300, 0}, {}},
                    {T::PointerMove, {-295, 2}, {}},
                    {T::PointerUp, {-295, 2}, {}}});
    EXPECT_EQ(item.log, "");
}

TEST(Input, AKeyPressesTheHighestRankedThenTopmostButtonBoundToIt) {
    struct Case {
        int firstRank, secondRank;
        bool secondCovered;
        int wantFirst, wantSecond;
    };
    // The second button is drawn over the first (beside it, or, when covered, under a sheet).
    for (const Case& c : {Case{0, 0, false, 0, 1}, Case{1, 0, false, 1, 0}, Case{0, 1, false, 0, 1},
                          Case{0, 1, true, 1, 0}}) {
        Scene s("t");
        InputSystem in;
        int first = 0, second = 0;
        Button& a = CountingButton(s.Root(), "first", first);
        a.GetNode().position = {-300, 0};
        a.shortcut = "back";
        a.shortcutRank = c.firstRank;
        Button& b = CountingButton(s.Root(), "second", second);
        // The buttons sit side by side, at -400 to -200 and 200 to 400. The sheet spans 100 to
        // 500, so it covers only the second, which then loses despite its higher rank.
        b.GetNode().position = {300, 0};
        // A shortcut may list several keys separated by spaces; back matches the second one here.
        b.shortcut = "action back";
        b.shortcutRank = c.secondRank;
        if (c.secondCovered)
            Box(s.Root(), "sheet", {300, 0}, {400, 400})->Add<Image>().raycastTarget = true;
        in.BeginFrame();
        in.Dispatch(s, {{InputEvent::Type::Key, {}, "back"}});
        EXPECT_EQ(first, c.wantFirst) << c.firstRank << c.secondRank << c.secondCovered;
        EXPECT_EQ(second, c.wantSecond) << c.firstRank << c.secondRank << c.secondCovered;
        EXPECT_FALSE(in.ControlPressed("back")) << "a button took it";
    }
    // A key no button answers is left for whoever asks.
    Scene s("t");
    InputSystem in;
    in.BeginFrame();
    in.Dispatch(s, {{InputEvent::Type::Key, {}, "back"}});
    EXPECT_TRUE(in.ControlPressed("back"));
}
