#include "game/scores/ScoreListScroll.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace ember;

TEST(ScoreListScroll, ADragMovesTheWindowOverTheRowsWithinTheList) {
    Scene scene("list");
    Node* list = scene.Root().AddChild("list");
    list->size = {960, 72 * 4};
    auto& scroll = list->Add<ScoreListScroll>();
    scroll.visibleRows = 4;
    for (int i = 0; i < 10; ++i) list->AddChild(std::to_string(i));
    struct Case {
        float dragRows;  // how far up the pointer moves, in rows
        const char* shown;
    } cases[] = {
        {0, "1111000000"},  {2, "0011110000"},   {2.4f, "0011110000"},
        {40, "0000001111"}, {-40, "1111000000"},
    };
    for (const auto& c : cases) {
        scroll.first = 0;
        scroll.OnBeginDrag({0, 0});
        scroll.OnDrag({0, c.dragRows * 72});
        scroll.Update(0);
        std::string shown;
        for (std::size_t k = 0; k < list->ChildCount(); ++k)
            shown += list->Child(k)->ActiveSelf() ? '1' : '0';
        EXPECT_EQ(shown, c.shown) << c.dragRows;
        // The first shown row sits at the top of the list.
        EXPECT_FLOAT_EQ(list->Child(static_cast<std::size_t>(scroll.first))->position.y, 72 * 1.5f);
    }
}
