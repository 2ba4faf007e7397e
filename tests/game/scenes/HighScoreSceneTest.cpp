/*
 * Writes a score table into the profile store, loads the score screen and checks the nodes it
 * built. The fixture's Open must run first in a test, because it fills the scene and list pointers
 * that the other helpers read. One test feeds tables that yield no row, the other a table with one
 * unusable row among good ones. Both also check that showing the table leaves the stored text as
 * it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "tests/game/scenes/HeadlessGame.h"

using namespace ember;

namespace {

// Only the hero code and score vary; the win flag and time are fixed because no check here reads
// them.
std::string Row(int32_t character, int32_t score) {
    return R"({"character":)" + std::to_string(character) + R"(,"score":)" + std::to_string(score) +
           R"(,"isWin":0,"time":10.0})";
}

class HighScoreSceneTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { StartHeadlessGame(); }

    // Opens the score screen on a stored table.
    void Open(const std::string& table) {
        // The table has to be stored before the scene loads, so that the screen is built from it.
        ProfileStore(HeadlessApp().Store()).writeString(kScoreTable, table);
        ASSERT_TRUE(HeadlessApp().LoadSceneNow("HighScore"));
        HeadlessApp().Frame(1.0f / 60);
        scene = HeadlessApp().CurrentScene();
        list = scene->Find("localList");
        ASSERT_TRUE(list);
    }
    bool NoticeShown() const { return scene->Find("noResultsObject")->ActiveSelf(); }
    std::string Text(std::size_t row, const char* label) const {
        return list->Child(row)->Find(label)->Get<Label>()->text;
    }
    Scene* scene = nullptr;
    Node* list = nullptr;
};

TEST_F(HighScoreSceneTest, NoReadableRowShowsTheNoResultsNoticeAndKeepsTheText) {
    // The first table breaks off inside its JSON. The second parses, but its only row has hero
    // code 40, which gives no row either.
    for (const std::string& table : {std::string("{\"highScoreEntryList\":[{\"x\""),
                                     "{\"highScoreEntryList\":[" + Row(40, 5) + "]}"}) {
        SCOPED_TRACE(table);
        Open(table);
        EXPECT_TRUE(NoticeShown());
        EXPECT_EQ(list->ChildCount(), 0u);
        EXPECT_EQ(ProfileStore(HeadlessApp().Store()).readString(kScoreTable), table);
    }
}

TEST_F(HighScoreSceneTest, RowsShowBestFirstWithMedalsOnTheFirstThreeAndTheHeroOfTheirCode) {
    const std::string table = "{\"highScoreEntryList\":[" + Row(0, 900) + "," + Row(99, 850) + "," +
                              Row(9, 800) + "," + Row(17, 700) + "," + Row(26, 600) + "]}";
    Open(table);
    EXPECT_FALSE(NoticeShown());
    ASSERT_EQ(list->ChildCount(), 4u) << "the row with hero code 99 is left out";
    const char* medals[3] = {"ui.row.gold", "ui.row.silver", "ui.row.bronze"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list->Child(i)->Get<Image>()->picture, medals[i]);
        EXPECT_FALSE(list->Child(i)->Find("numberObject")->ActiveSelf());
    }
    EXPECT_EQ(list->Child(3)->Get<Image>()->picture, "ui.row.plain");
    EXPECT_TRUE(list->Child(3)->Find("numberObject")->ActiveSelf());
    // Places count the rows shown, not the rows stored: code 26 is fifth in the table, but with
    // code 99 dropped it stands at index 3 and reads "4.".
    EXPECT_EQ(Text(3, "numberText"), "4.");
    EXPECT_EQ(Text(0, "scoreText"), "900");
    EXPECT_EQ(Text(1, "characterText"), "Royal Mage");
    EXPECT_EQ(Text(3, "characterText"), "Savage Ranger");
    EXPECT_EQ(list->Child(3)->Find("characterImage")->Get<Image>()->picture,
              "portrait.ranger.savage");
    // Rows stand one under the other, the first at the top.
    EXPECT_GT(list->Child(0)->WorldPosition().y, list->Child(3)->WorldPosition().y);
    EXPECT_EQ(ProfileStore(HeadlessApp().Store()).readString(kScoreTable), table);
}

}  // namespace
