// The real game quits on the frame its finished run's upload starts: the upload still reaches a
// test peer on 127.0.0.1 once, the program waiting for its answer with the window gone, and a
// peer that never answers holds the program up for the short grace only, not the request's own
// ten seconds.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "game/scores/ScoreUpload.h"
#include "tests/server/TempFolder.h"
#include "tests/support/HttpPeer.h"

namespace {

using Clock = std::chrono::steady_clock;

// A Knight named Ash, past the tutorials, falls at once; the game quits in the frame the
// game-over screen shows.
constexpr const char* kScript = R"(tutorial off
click namePanel/card/inputField
type "Ash"
click namePanel/card/acceptButton
click playButton
frames 2
click playButton
wait 0.8
frames 2
end lose
until shown gameOverScreen == true 5
quit
)";

// Runs the game headless against `base`; returns its exit status.
int PlayAndQuit(const TempFolder& folder, const std::string& base) {
    const std::string script = folder.File("quit.txt");
    std::ofstream(script) << kScript;
    const std::string command = std::string("SDL_AUDIODRIVER=dummy '") + EMBER_GAME_BINARY +
                                "' --headless --seed 1 --profile '" + folder.File("p.db") +
                                "' --score-server " + base + " --script '" + script + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(QuitDuringUpload, TheUploadEndsAfterTheQuitAndIsSentOnce) {
    HttpPeer peer;
    std::atomic<int64_t> answeredAt{0};
    peer.Server().Post(ScoreUpload::kPath, [&](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        res.set_content("OK", "text/plain");
        answeredAt = Clock::now().time_since_epoch().count();
    });
    peer.Start();
    TempFolder folder;
    EXPECT_EQ(PlayAndQuit(folder, peer.Base()), 0);
    const int64_t exitedAt = Clock::now().time_since_epoch().count();
    int posts = 0;
    for (const auto& r : peer.Requests()) {
        if (r.method != "POST") continue;
        ++posts;
        EXPECT_EQ(r.body.rfind("player_name=Ash&player_score=", 0), 0u) << r.body;
        EXPECT_NE(r.body.find("&player_win=0&"), std::string::npos) << r.body;
    }
    EXPECT_EQ(posts, 1);
    ASSERT_NE(answeredAt.load(), 0);
    EXPECT_GT(exitedAt, answeredAt.load());  // the program waited for the answer
}

TEST(QuitDuringUpload, APeerThatNeverAnswersHoldsTheQuitForTheGraceOnly) {
    HttpPeer peer;
    std::atomic<int64_t> arrivedAt{0};
    peer.Server().Post(ScoreUpload::kPath, [&](const httplib::Request&, httplib::Response& res) {
        arrivedAt = Clock::now().time_since_epoch().count();
        while (!peer.release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        res.set_content("late", "text/plain");
    });
    peer.Start();
    TempFolder folder;
    EXPECT_EQ(PlayAndQuit(folder, peer.Base()), 0);
    const auto exitedAt = Clock::now();
    ASSERT_NE(arrivedAt.load(), 0);  // the upload was under way when the game quit
    const auto held = exitedAt - Clock::time_point(Clock::duration(arrivedAt.load()));
    EXPECT_LT(held, std::chrono::seconds(5));  // the request alone would have waited 10 s
    peer.release = true;
}
