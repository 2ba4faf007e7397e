/*
 * Builds small scene trees and checks how nodes behave in them: deferred destruction, reparenting,
 * lookup by name or path, templates, hiding and anchoring. Behaviours such as Probe count their
 * own callbacks, so a test drives the scene with Tick, or with FlushAwake and RemoveDestroyed for
 * single steps, and then reads the counters. Some lookups are repeated after a change, since a
 * remembered result has to follow the tree.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

using namespace ember;

namespace {

struct Probe : Behaviour {
    EMBER_FIELDS(Probe, value, awoke, started, updates)
    int value = 0;
    int awoke = 0, started = 0, updates = 0;
    // Points at a counter outside the node, because the Probe itself may be gone when the test
    // reads it; it stays null in tests that don't need it.
    int* destroyed = nullptr;
    void Awake() override { ++awoke; }
    void Start() override { ++started; }
    void Update(float) override { ++updates; }
    void OnDestroy() override {
        if (destroyed) ++*destroyed;
    }
};

}  // namespace

TEST(Node, DestroyIsDeferredToTheEndOfTheFrame) {
    Scene scene("t");
    Node* parent = scene.Root().AddChild("parent");
    Node* child = parent->AddChild("child");
    int destroyed = 0;
    child->Add<Probe>().destroyed = &destroyed;
    scene.FlushAwake();
    // Only the parent is destroyed by name; the child goes with it, and its OnDestroy runs once,
    // in RemoveDestroyed.
    parent->Destroy();
    EXPECT_EQ(scene.Find("child"), child);  // still there during the frame
    EXPECT_EQ(destroyed, 0);
    scene.RemoveDestroyed();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(scene.Find("child"), nullptr);
    EXPECT_EQ(scene.Find("parent"), nullptr);
}

TEST(Node, ReparentingMovesTheObjectAndKeepsItsState) {
    Scene scene("t");
    Node* a = scene.Root().AddChild("a");
    Node* b = scene.Root().AddChild("b");
    b->position = {100, 0};
    Node* item = a->AddChild("item");
    item->position = {5, 6};
    item->Add<Probe>().value = 42;
    scene.Tick();
    // Keeps the local position: 5, 6 under b at 100, 0 becomes 105, 6 in the scene.
    item->SetParent(b);
    EXPECT_EQ(item->Parent(), b);
    EXPECT_EQ(a->ChildCount(), 0u);
    EXPECT_EQ(item->Get<Probe>()->value, 42);
    EXPECT_EQ(item->position, Vec2(5, 6));
    EXPECT_EQ(item->WorldPosition(), Vec2(105, 6));
    // With true the world position is kept instead, and the local one changes to suit the new
    // parent.
    item->SetParent(a, true);
    EXPECT_EQ(item->WorldPosition(), Vec2(105, 6));
    scene.Tick();
    EXPECT_EQ(item->Get<Probe>()->updates, 2);  // still updated once a frame, not twice
}

TEST(Node, FindByNameAndPath) {
    Scene scene("t");
    Node* slots = scene.Root().AddChild("inventorySlots");
    for (int i = 0; i < 3; ++i) slots->AddChild(std::to_string(i))->AddChild("item");
    std::string why;
    EXPECT_EQ(scene.Find("inventorySlots/1"), slots->Child(1));
    EXPECT_EQ(scene.Find("inventorySlots/2/item"), slots->Child(2)->Child(0));
    // A bare name shared by several objects finds none of them; why reports how many there were.
    EXPECT_EQ(scene.Find("item", &why), nullptr);
    EXPECT_NE(why.find("3 objects"), std::string::npos);
    EXPECT_EQ(scene.Find("nothing", &why), nullptr);
    EXPECT_NE(why.find("no object"), std::string::npos);
}

TEST(Node, InstantiateCopiesATemplateAndLeavesItUnchanged) {
    Scene scene("t");
    Node& tmpl = scene.AddTemplate("itemTemplate");
    tmpl.Add<Probe>().value = 7;
    tmpl.AddChild("ItemName")->position = {1, 2};
    Node* copy = scene.Instantiate(tmpl, &scene.Root());
    ASSERT_NE(copy->Get<Probe>(), nullptr);
    EXPECT_EQ(copy->Get<Probe>()->awoke, 1);  // awake at once, fields already copied
    EXPECT_EQ(copy->Get<Probe>()->value, 7);
    copy->Get<Probe>()->value = 9;
    copy->Find("ItemName")->position = {3, 4};
    EXPECT_EQ(tmpl.Get<Probe>()->value, 7);
    EXPECT_EQ(tmpl.Find("ItemName")->position, Vec2(1, 2));
    // A changed template gives changed copies: it is one live object.
    tmpl.Get<Probe>()->value = 11;
    EXPECT_EQ(scene.Instantiate(tmpl, &scene.Root())->Get<Probe>()->value, 11);
    scene.Tick();
    EXPECT_EQ(tmpl.Get<Probe>()->updates, 0);  // templates never run
    EXPECT_EQ(copy->Get<Probe>()->started, 1);
}

TEST(Node, HiddenParentHidesAndStopsItsChildren) {
    Scene scene("t");
    Node* panel = scene.Root().AddChild("panel");
    auto& p = panel->AddChild("label")->Add<Probe>();
    scene.Tick();
    panel->SetActive(false);
    scene.Tick();
    EXPECT_EQ(p.updates, 1);
    // Hiding the panel leaves the label's own flag set; ActiveInHierarchy also takes the parents
    // into account.
    EXPECT_FALSE(panel->Child(0)->ActiveInHierarchy());
    EXPECT_TRUE(panel->Child(0)->ActiveSelf());
}

TEST(Node, AnchoredObjectsKeepToTheWindowsEdgesOrCoverIt) {
    struct Case {
        Anchor anchor;
        Vec2 extent;
        Rect want;  // of a 1080 x 300 object at (0, 800)
    };
    // The rows are measured against a 1080 x 1920 layout. An extent 2400 high has 480 more, 240 at
    // each end: Top moves the lower edge from 650 up to 890, Bottom moves it down to 410, and Fill
    // stretches the object by 240 at both ends, from 300 to 780. Cover scales about the centre by
    // 2400 / 1920 = 1.25, so 300 becomes 375 and the lower edge is 800 - 187.5 = 612.5.
    for (const Case& c : {
             Case{Anchor::None, {1080, 2400}, {-540, 650, 1080, 300}},
             Case{Anchor::Top, {1080, 1920}, {-540, 650, 1080, 300}},
             Case{Anchor::Top, {1080, 2400}, {-540, 890, 1080, 300}},
             Case{Anchor::Bottom, {1080, 2400}, {-540, 410, 1080, 300}},
             Case{Anchor::Top, {3413, 1920}, {-540, 650, 1080, 300}},  // landscape: centred
             Case{Anchor::Fill, {1280, 2400}, {-640, 410, 1280, 780}},
             Case{Anchor::Cover, {1080, 2400}, {-675, 612.5f, 1350, 375}},
         }) {
        Scene scene("t");
        scene.extent = c.extent;
        Node* n = scene.Root().AddChild("n");
        n->position = {0, 800};
        n->size = {1080, 300};
        n->anchor = c.anchor;
        Rect r = n->WorldRect();
        int anchor = static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(r.x, c.want.x) << anchor << " " << c.extent.y;
        EXPECT_FLOAT_EQ(r.y, c.want.y) << anchor << " " << c.extent.y;
        EXPECT_FLOAT_EQ(r.w, c.want.w) << anchor << " " << c.extent.y;
        EXPECT_FLOAT_EQ(r.h, c.want.h) << anchor << " " << c.extent.y;
        // A child keeps its place on its anchored parent.
        Node* child = n->AddChild("child");
        child->position = {10, -20};
        // The child's offset is taken from the parent's centre and isn't scaled: under Cover the
        // centre is 612.5 + 187.5 = 800, so the child is at 780.
        EXPECT_FLOAT_EQ(child->WorldPosition().y, r.y + r.h / 2 - 20) << anchor;
    }
}

// A found path is remembered; every change to the tree that could send it elsewhere is seen.
TEST(Node, FindFollowsEveryChangeOfTheTree) {
    struct Case {
        const char* change;
        void (*apply)(Scene&, Node* a, Node* b);
        const char* path;
        const char* expected;  // path of the object found, or "" for none
    };
    // A path may skip levels: with a/x/z and a/y/z in place, a/z finds the z under x because x is
    // the first child. A z directly under a wins over both, and moving y to the front makes a/y/z
    // the answer. A node that was itself destroyed drops out of Find at once, before
    // RemoveDestroyed runs.
    const Case cases[] = {
        {"a second object of the name", [](Scene& s, Node*, Node*) { s.Root().AddChild("x"); }, "x",
         ""},
        {"the object destroyed", [](Scene&, Node* a, Node*) { a->Child(0)->Destroy(); }, "x", ""},
        {"the object moved", [](Scene&, Node* a, Node* b) { a->Child(0)->SetParent(b); }, "x",
         "b/x"},
        {"moved out of the path", [](Scene&, Node* a, Node* b) { a->Child(0)->SetParent(b); },
         "a/x", ""},
        {"a nearer one added", [](Scene&, Node* a, Node*) { a->AddChild("z"); }, "a/z", "a/z"},
        {"siblings reordered", [](Scene&, Node* a, Node*) { a->Child(1)->SetSiblingIndex(0); },
         "a/z", "a/y/z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Scene scene("t");
        Node* a = scene.Root().AddChild("a");
        Node* b = scene.Root().AddChild("b");
        a->AddChild("x")->AddChild("z");
        a->AddChild("y")->AddChild("z");
        // This lookup also gives the scene a result to remember; without it the second Find could
        // not show a stale one.
        ASSERT_NE(scene.Find(c.path), nullptr);  // found before the change
        c.apply(scene, a, b);
        Node* found = scene.Find(c.path);
        EXPECT_EQ(found ? found->Path() : "", c.expected);
    }
}

// Only behaviours with work to do are visited each frame, in creation order; one made while
// hidden starts once shown, and the class index sees objects come and go.
TEST(Node, UpdatesVisitOnlyWhatUpdatesAndTheClassIndexFollows) {
    struct Idle : Behaviour {
        EMBER_FIELDS(Idle, started)
        int started = 0;
        void Start() override { ++started; }
    };
    Scene scene("t");
    std::vector<int> order;
    struct Ordered : Behaviour {
        EMBER_FIELDS(Ordered, id)
        int id = 0;
        std::vector<int>* log = nullptr;
        void Update(float) override { log->push_back(id); }
    };
    Node* hidden = scene.Root().AddChild("hidden");
    // Hidden before Add, so the Idle below is created inside an inactive node and still has no
    // Start after two ticks.
    hidden->SetActive(false);
    auto& late = hidden->Add<Idle>();
    for (int i = 0; i < 3; ++i) {
        auto& o = scene.Root().AddChild("o" + std::to_string(i))->Add<Ordered>();
        o.id = i;
        o.log = &order;
    }
    auto& idle = scene.Root().AddChild("idle")->Add<Idle>();
    scene.Tick();
    scene.Tick();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(idle.started, 1);
    EXPECT_EQ(late.started, 0);
    hidden->SetActive(true);
    scene.Tick();
    EXPECT_EQ(late.started, 1);

    std::string why;
    EXPECT_EQ(scene.FindBehaviour("Ordered", &why), nullptr);
    EXPECT_NE(why.find("3 objects"), std::string::npos);
    scene.Find("o0")->Destroy();
    scene.Find("o1")->Destroy();
    // Two of the three are destroyed but no Tick has run since; they already don't count, so the
    // remaining one is unique. The next Tick must not change the answer.
    EXPECT_EQ(scene.FindBehaviour("Ordered"), scene.Find("o2")->Get<Ordered>());
    scene.Tick();
    EXPECT_EQ(scene.FindBehaviour("Ordered"), scene.Find("o2")->Get<Ordered>());
    scene.Find("o2")->Destroy();
    scene.Tick();
    EXPECT_EQ(scene.FindBehaviour("Ordered", &why), nullptr);
    EXPECT_NE(why.find("no Ordered"), std::string::npos);
}
