// The champion of the day's banner against a test peer on 127.0.0.1, stepped frame by frame.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/anim/Animator.h"
#include "engine/net/HttpService.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/profile/ProfileKeys.h"
#include "game/scenes/ChampionBanner.h"
#include "game/scores/ChampionOfDay.h"
#include "game/scores/OnlineScoreTables.h"
#include "tests/game/TestSupport.h"
#include "tests/support/HttpPeer.h"

using namespace ember;

namespace {

// Members are destroyed in reverse order, so the scene goes before the HTTP service and the
// profile that its banner was built with. Keep scratch and net declared above scene.
struct Banner {
    ScratchProfile scratch;
    HttpService net;
    Scene scene{"banner"};
    // Null until Build() runs; the object belongs to the scene.
    ChampionOfDay* champion = nullptr;

    // Puts the service into the context but builds nothing yet, so a test can still store a
    // champion in the profile before Build().
    explicit Banner(const std::string& base) : net(base) { scratch.context.net = &net; }
    void Build() {
        champion = &ChampionBanner::Build(&scene.Root(), {0, 0}, scratch.context, "Champion",
                                          "Disconnect");
    }
    // The first tick comes before the loop because the loop ends at once when no request is in
    // flight. It makes up to 3000 steps with a sleep of 1 ms each, so a reply that never comes
    // ends the wait after some seconds instead of hanging the test.
    void FramesUntilDone() {
        scene.Tick();
        for (int i = 0; i < 3000 && net.InFlight() > 0; ++i) {
            net.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Gives the scene frames to take in the finished request before anything is checked.
        scene.Tick();
        scene.Tick();
    }
};

}  // namespace

TEST(ChampionBanner, ShowsTheServersChampionOrKeepsTheStoredOne) {
    // A reply replaces the stored champion only with status 200 and the form name;code. Spaces are
    // dropped, so "Alpha Beta;9" is kept as "AlphaBeta". An error status, markup around the text
    // or a third field leaves "Zed" and 20 in place. With nothing stored, the banner shows
    // "Disconnect" and figure 99, but neither is saved.
    struct Case {
        int status;
        std::string reply;
        bool storedBefore;  // "Zed", hero code 20
        std::string name;
        int figure;
        std::string flag;  // the one figure flag set, or "" for none
        // In these cases the width is 78 plus 30 for each letter: 3 letters give 168, 9 give 348
        // and 10 give 378. Fifteen would give 528, but the panel stops at 410.
        float width;
        std::string storedAfter;
        int storedCode;
    } cases[] = {
        {200, "Alpha Beta;9", false, "AlphaBeta", 9, "MageKing", 348, "AlphaBeta", 9},
        {200, "Mightyroyalking;11", false, "Mightyroyalking", 11, "", 410, "Mightyroyalking", 11},
        {500, "Alpha;9", true, "Zed", 20, "BarbarianKing", 168, "Zed", 20},
        {200, "<html>Alpha;9</html>", true, "Zed", 20, "BarbarianKing", 168, "Zed", 20},
        {200, "Alpha;9;2", true, "Zed", 20, "BarbarianKing", 168, "Zed", 20},
        {404, "nobody has played today", false, "Disconnect", 99, "", 378, "", 3},
    };
    const char* flags[7] = {"KnightKing",  "MageKing",  "RangerKing", "BarbarianKing",
                            "WarlockKing", "RogueKing", "TemplarKing"};
    for (const auto& c : cases) {
        HttpPeer peer;
        peer.Server().Get(kChampionPath, [&c](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            res.set_content(c.reply, c.reply[0] == '<' ? "text/html" : "text/plain");
        });
        // The route is set before the server starts, and the banner is made afterwards from the
        // running peer's address.
        peer.Start();
        Banner b(peer.Base());
        if (c.storedBefore) {
            b.scratch.profile.writeString(kChampion, "Zed");
            b.scratch.profile.writeInt(kChampionSkin, 20);
        }
        b.Build();
        b.FramesUntilDone();
        ChampionOfDay& ch = *b.champion;
        EXPECT_EQ(ch.championName->text, c.name) << c.reply;
        EXPECT_EQ(ch.championAnimation->GetInteger("ChampionSkin"), c.figure) << c.reply;
        EXPECT_FLOAT_EQ(ch.championPanel->size.x, c.width) << c.reply;
        Animator* figures[7] = {ch.knightAnimation,    ch.mageAnimation,    ch.rangerAnimation,
                                ch.barbarianAnimation, ch.warlockAnimation, ch.rogueAnimation,
                                ch.templarAnimation};
        // Figures and flags are paired by index, so both arrays must keep the same class order. An
        // empty flag in the case matches none of them.
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(figures[i]->GetBool(flags[i]), flags[i] == c.flag) << c.reply << flags[i];
            // The crown over a class figure follows its flag.
            EXPECT_EQ(figures[i]->GetNode().Find("crown")->ActiveSelf(), flags[i] == c.flag);
        }
        EXPECT_EQ(b.scratch.profile.readString(kChampion), c.storedAfter) << c.reply;
        EXPECT_EQ(b.scratch.profile.readInt(kChampionSkin), c.storedCode) << c.reply;
    }
}

TEST(ChampionBanner, AFreshProfileWithNoServerShowsDisconnect) {
    Banner b("");  // offline
    b.Build();
    b.scene.Tick();
    // Before the fetch ends: the stored name (none) and the King's code.
    EXPECT_EQ(b.champion->championName->text, "");
    // The key has not been written, so the code read is its default, 3.
    EXPECT_EQ(b.champion->championAnimation->GetInteger("ChampionSkin"), 3);
    b.FramesUntilDone();
    EXPECT_EQ(b.champion->championName->text, "Disconnect");
    EXPECT_EQ(b.champion->championAnimation->GetInteger("ChampionSkin"), 99);
    EXPECT_EQ(b.champion->championAnimation->GetNode().Get<Image>()->picture,
              "hero.king.silhouette");
    // The failed fetch changes only what is shown; the key must still be absent.
    EXPECT_FALSE(b.scratch.profile.contains(kChampion));
}
