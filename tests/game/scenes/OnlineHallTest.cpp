// The score screen's online half against test peers on 127.0.0.1: the eleven tables, the
// upload of a finished run and the champion banner, stepped frame by frame as the game runs.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/HttpService.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/profile/ProfileKeys.h"
#include "game/scenes/HighScoreScene.h"
#include "game/scores/DropDownHighScore.h"
#include "game/scores/HighScoreItemPrefab.h"
#include "game/scores/HighScoreScript.h"
#include "game/scores/OnlineScoreTables.h"
#include "game/scores/ScoreUpload.h"
#include "tests/game/ShippedContent.h"
#include "tests/game/TestSupport.h"
#include "tests/support/HttpPeer.h"

using namespace ember;

namespace {

// One row as the player sees it, copied out of the widgets so it can be compared after the list
// changes. Rows and the expected tables both fill it by position, so the field order must match in
// all of them.
struct ShownRow {
    std::string name, score, number, picture, background;
    bool numberShown;
};

// The score screen over a scratch profile, its network service aimed at `base`.
struct ScoreScreen {
    SoundRecorder sounds{{"click"}, 0.1};
    ScratchProfile scratch;
    // Members are destroyed in reverse order, so the scene goes before the service and the profile
    // context it was built on. Keep scene last and net after scratch.
    std::unique_ptr<HttpService> net;
    std::unique_ptr<Scene> scene;

    explicit ScoreScreen(const std::string& base) : net(std::make_unique<HttpService>(base)) {
        // The context only borrows the service; net owns it. The pointer must be in place before
        // Open hands the context to Build.
        scratch.context.net = net.get();
        WithShippedContent(scratch.context);
    }
    void Open() {
        scene = std::make_unique<Scene>("HighScore");
        HighScoreScene::Build(*scene, scratch.context);
    }
    // The scene ticks first, then the service advances its requests. The 1 ms sleep gives the
    // peer's threads time to answer, so a frame limit is also a minimum time: 3000 frames last at
    // least 3 seconds.
    void Frame() {
        scene->Tick();
        net->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Frames until the test holds or `frames` have passed; returns how many ran.
    template <class Pred>
    int FramesUntil(Pred done, int frames = 3000) {
        // The condition is tested before each frame, so one that already holds runs none and
        // returns 0. Reaching the limit is not reported as a failure; callers check the outcome
        // themselves.
        int n = 0;
        while (!done() && n < frames) Frame(), ++n;
        return n;
    }
    HighScoreScript& Script() { return *scene->FindObjectOfType<HighScoreScript>(); }
    std::vector<ShownRow> Rows(Node* list) {
        std::vector<ShownRow> rows;
        for (std::size_t i = 0; i < list->ChildCount(); ++i) {
            Node* r = list->Child(i);
            auto* item = r->Get<HighScoreItemPrefab>();
            // The place text is read even where its object is hidden, so the first three rows give
            // "1." to "3." with numberShown false.
            rows.push_back({item->characterText->text, item->scoreText->text,
                            item->numberText->text, item->characterImage->picture,
                            r->Get<Image>()->picture, item->numberObject->ActiveSelf()});
        }
        return rows;
    }
};

// Every table answers one row, the all-time table `allTime`; the day table answers dayStatus, or
// hangs when dayStatus is 0.
void ServeTables(HttpPeer& peer, const std::string& allTime, int dayStatus = 200) {
    // Must be called before the peer starts. In kOnlineScoreTables, index 0 is the all-time table
    // and index 1 the day table; the others get the same single row.
    for (const auto& t : kOnlineScoreTables) {
        const std::string path = t.path;
        if (dayStatus == 0 && path == kOnlineScoreTables[1].path) {
            peer.Hang(path);
            continue;
        }
        // The handler runs long after this function has returned, so it captures by value.
        peer.Server().Get(path, [=](const httplib::Request&, httplib::Response& res) {
            // A failing day table still sends a well-formed row, so an empty list shows that the
            // status was respected and not that there was nothing to read.
            if (path == kOnlineScoreTables[1].path) res.status = dayStatus;
            res.set_content(path == kOnlineScoreTables[0].path ? allTime : "Row;7;1;0,",
                            "text/plain");
        });
    }
}

}  // namespace

// A row is name, score, time and hero code split by semicolons, and a comma closes it. Without its
// closing comma the last row is dropped: the second reply shows only Alpha and the third shows
// nothing. In the fourth, hero code 99 drops X, so Y takes place 1, and its score of 99999999999,
// too large for 32 bits, shows as "0".
TEST(OnlineHall, AllTimeRepliesFillTheirListInOrder) {
    struct Case {
        std::string reply;
        std::vector<ShownRow> rows;
    } cases[] = {
        {"Alpha;1520;612.5;9,Beta Two;900;700;2,",
         {{"Alpha", "1520", "1.", "portrait.mage.royal", "ui.row.gold", false},
          {"Beta Two", "900", "2.", "portrait.ranger.basic", "ui.row.silver", false}}},
        {"Alpha;1520;612.5;9,Beta Two;900;700;2",
         {{"Alpha", "1520", "1.", "portrait.mage.royal", "ui.row.gold", false}}},
        {"Alpha;1520;612.5;9", {}},
        {"X;5;1;99,Y;99999999999;1;3,",
         {{"Y", "0", "1.", "portrait.king.basic", "ui.row.gold", false}}},
        {"A;1;1;0,B;1;1;0,C;1;1;0,D;1;1;0,",
         {{"A", "1", "1.", "portrait.knight.basic", "ui.row.gold", false},
          {"B", "1", "2.", "portrait.knight.basic", "ui.row.silver", false},
          {"C", "1", "3.", "portrait.knight.basic", "ui.row.bronze", false},
          {"D", "1", "4.", "portrait.knight.basic", "ui.row.plain", true}}},
    };
    for (const auto& c : cases) {
        HttpPeer peer;
        ServeTables(peer, c.reply);
        peer.Start();
        ScoreScreen screen(peer.Base());
        screen.Open();
        // The Templar list is filled last, so once it has a row the all-time reply has been
        // handled. Waiting on the all-time list itself could not work for the reply that yields no
        // rows.
        screen.FramesUntil(
            [&] { return screen.Script().onlineParentTemplarObject->ChildCount() > 0; });
        const auto rows = screen.Rows(screen.Script().onlineParentObject);
        // Stops here on a mismatch, since the loop below indexes both vectors by the same count.
        ASSERT_EQ(rows.size(), c.rows.size()) << c.reply;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].name, c.rows[i].name) << c.reply;
            EXPECT_EQ(rows[i].score, c.rows[i].score) << c.reply;
            EXPECT_EQ(rows[i].number, c.rows[i].number) << c.reply;
            EXPECT_EQ(rows[i].picture, c.rows[i].picture) << c.reply;
            EXPECT_EQ(rows[i].background, c.rows[i].background) << c.reply;
            EXPECT_EQ(rows[i].numberShown, c.rows[i].numberShown) << c.reply;
        }
    }
}

TEST(OnlineHall, AFailedDayTableLeavesTheOtherTenFilledInTheirOrder) {
    HttpPeer peer;
    ServeTables(peer, "Alpha;1520;612.5;9,", 500);
    peer.Start();
    ScoreScreen screen(peer.Base());
    screen.Open();
    screen.FramesUntil([&] { return screen.Script().onlineParentTemplarObject->ChildCount() > 0; });
    const auto seen = peer.Requests();
    ASSERT_GE(seen.size(), 11u);
    HighScoreScript& s = screen.Script();
    // Same order as kOnlineScoreTables, so one index pairs a request with its list. The Week
    // object at index 1 is the one the day table fills.
    Node* lists[11] = {
        s.onlineParentObject,       s.onlineParentWeekObject,      s.onlineParentMonthObject,
        s.onlineParentKnightObject, s.onlineParentMageObject,      s.onlineParentRangerObject,
        s.onlineParentKingObject,   s.onlineParentBarbarianObject, s.onlineParentWarlockObject,
        s.onlineParentRogueObject,  s.onlineParentTemplarObject};
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(seen[i].path, kOnlineScoreTables[i].path);
        EXPECT_EQ(lists[i]->ChildCount(), i == 1 ? 0u : 1u) << kOnlineScoreTables[i].path;
    }
    EXPECT_TRUE(s.splitArrayWeek.empty());
    // Splitting "Row;7;1;0," at the comma leaves an empty last piece, which is how a closed row is
    // told from a cut-off one.
    EXPECT_EQ(s.splitArrayMonth, (std::vector<std::string>{"Row;7;1;0", ""}));
}

TEST(OnlineHall, AHungDayTableHoldsUpNoFrameAndTheRestFillAfterItsTimeout) {
    HttpPeer peer;
    ServeTables(peer, "Alpha;1520;612.5;9,", 0);
    peer.Start();
    ScoreScreen screen(peer.Base());
    screen.Open();
    HighScoreScript& s = screen.Script();
    screen.FramesUntil([&] { return s.onlineParentObject->ChildCount() == 1; });
    // This condition never holds, so all 200 frames run while the day request is open. The month
    // list still being empty afterwards shows that tables are fetched one after another.
    const int hung = screen.FramesUntil([] { return false; }, 200);
    EXPECT_EQ(hung, 200);  // frames go on while the day table hangs
    EXPECT_EQ(s.onlineParentMonthObject->ChildCount(), 0u);
    const auto start = std::chrono::steady_clock::now();
    screen.FramesUntil([&] { return s.onlineParentTemplarObject->ChildCount() == 1; }, 30000);
    EXPECT_EQ(s.onlineParentTemplarObject->ChildCount(), 1u);
    EXPECT_EQ(s.onlineParentWeekObject->ChildCount(), 0u);
    // The clock started when the request had already hung for 200 frames, so this bound covers
    // only the rest of the timeout and the nine tables after it.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
    peer.release = true;
}

TEST(OnlineHall, LeavingTheScreenCancelsItsTablesButNotTheUpload) {
    struct Case {
        int uploadStatus;
    } cases[] = {{200}, {500}};
    for (const auto& c : cases) {
        HttpPeer peer;
        ServeTables(peer, "Alpha;1520;612.5;9,", 0);  // the day table hangs
        peer.Server().Post(ScoreUpload::kPath,
                           [&](const httplib::Request&, httplib::Response& res) {
                               res.status = c.uploadStatus;
                               res.set_content("x", "text/plain");
                           });
        peer.Start();
        ScoreScreen screen(peer.Base());
        screen.Open();
        // With the all-time list filled, the day table is next, and it hangs. The screen is
        // therefore left with a table request pending beside the upload.
        screen.FramesUntil([&] { return screen.Script().onlineParentObject->ChildCount() > 0; });
        // A run ends without a name stored, and the screen is left at once.
        screen.Script().SaveHighScore(9, -35, 612.9f, 1, 40);
        screen.scene.reset();
        // The scene is gone, so only the service is stepped. 2000 steps of about 1 ms end well
        // before the hung table's timeout, so reaching zero means it was cancelled.
        for (int i = 0; i < 2000 && screen.net->InFlight() > 0; ++i) {
            screen.net->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(screen.net->InFlight(), 0u);  // the hung table went with its screen
        // Many frames later the run was still posted exactly once, whatever the answer.
        for (int i = 0; i < 100; ++i) screen.net->Step();
        int posts = 0;
        for (const auto& r : peer.Requests()) {
            EXPECT_NE(r.path, kOnlineScoreTables[2].path);  // no table after the one left hanging
            if (r.method != "POST") continue;
            ++posts;
            EXPECT_EQ(r.path, ScoreUpload::kPath);
            // Follows from SaveHighScore(9, -35, 612.9f, 1, 40): the negative score is sent as 0,
            // the time is cut to 612, and the missing name goes out empty.
            EXPECT_EQ(r.body,
                      "player_name=&player_score=0&player_time=612&player_hero=9&player_win=1&"
                      "player_exp=40");
        }
        EXPECT_EQ(posts, 1) << c.uploadStatus;
        peer.release = true;
    }
}

TEST(OnlineHall, SwitchingHallsShowsTheAllTimeListAgain) {
    ScoreScreen screen("");
    screen.Open();
    screen.Frame();
    HighScoreScript& s = screen.Script();
    s.ShowOnline();
    EXPECT_EQ(s.highScoreTitle->text, "Online Hall");
    // Moves the menu off its first entry, so the return to the all-time list below is a real
    // change.
    s.tableMenu->_dropdown->Choose(2);  // the day list
    EXPECT_TRUE(s.panelWeek->ActiveSelf());
    s.ShowOffline();
    EXPECT_EQ(s.highScoreTitle->text, "Local Hall");
    EXPECT_FALSE(s.onlineScore->ActiveSelf());
    EXPECT_TRUE(s.offlineScore->ActiveSelf());
    EXPECT_TRUE(s.noResultsObject->ActiveSelf());  // no local table yet
    s.ShowOnline();
    EXPECT_TRUE(s.tableMenu->panelAll->ActiveSelf());
    EXPECT_FALSE(s.panelWeek->ActiveSelf());
    EXPECT_FALSE(s.noResultsObject->ActiveSelf());
    // The menu's value must go back together with the panel, or it would name a list that is not
    // shown.
    EXPECT_EQ(s.tableMenu->_dropdown->value, 0);
}
