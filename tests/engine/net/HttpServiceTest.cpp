/*
 * Drives HttpService against a local HTTP server and checks results, error texts and what the
 * server received. Send hands back an HttpCall at once, and its result arrives through repeated
 * calls of Step, or through Drain, which does its own waiting. The fixture gives each of its tests
 * a fresh peer with the same routes; the last two tests need no server.
 */
#include "engine/net/HttpService.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/support/HttpPeer.h"

using namespace ember;

namespace {

// Steps like the frame loop does until the call ends; returns how many frames that took.
int StepUntilDone(HttpService& net, const HttpCall& call, int maxFrames = 2000) {
    int frames = 0;
    // At 2 ms or more a frame, 2000 frames give up after 4 s at the earliest, so a call that never
    // ends cannot hang the run. Callers must still check the outcome.
    while (!call.Done() && frames < maxFrames) {
        net.Step();
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return frames;
}

// A port that was free a moment ago and that nobody listens on.
int ClosedPort() {
    // The address keeps port 0, which lets the system choose a free port, and getsockname reads
    // back which one. The socket never listens, so a later connection to that port is refused.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    bind(fd, reinterpret_cast<sockaddr*>(&addr), len);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

class HttpServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& s = peer.Server();
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("Alpha;1520;612;9,", "text/plain");
        });
        s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("store unavailable", "text/plain");
        });
        // The number in the path is the length of the body: /size/65536 answers with 65536 bytes.
        s.Get("/size/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1].str()), 'x'), "text/plain");
        });
        s.Post("/form", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("OK", "text/plain");
        });
        s.Get("/here",
              [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        // Leads back to this same server, but under the name localhost, which must count as
        // another host than the one in peer.Base().
        s.Get("/elsewhere", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://localhost:" + std::to_string(peer.Port()) + "/hello");
        });
        // Status 307 asks the client to repeat the same method and body at the new address, so
        // following it would send the form a second time.
        s.Post("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.status = 307;
            res.set_header("Location", "/form");
        });
        s.Post("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content("OK", "text/plain");
        });
        // Takes the form but holds the answer back until peer.release is set, so the client sees
        // an upload that does not end.
        s.Post("/hangpost", [this](const httplib::Request&, httplib::Response& res) {
            while (!peer.release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            res.set_content("late", "text/plain");
        });
        peer.Hang("/hang");
        // Started last, so that no request can arrive before its route exists.
        peer.Start();
    }
    HttpPeer peer;
};

TEST_F(HttpServiceTest, GetHandsOverStatusAndBody) {
    HttpService net(peer.Base());
    ASSERT_TRUE(net.Online());
    HttpCall ok = net.Send(HttpRequest::Get("/hello"));
    HttpCall bad = net.Send(HttpRequest::Get("/broken"));
    EXPECT_FALSE(ok.Done());  // nothing is waited for while sending
    StepUntilDone(net, ok);
    // Both requests run side by side, so this one may have ended during the loop above; then no
    // further frame is stepped.
    StepUntilDone(net, bad);
    EXPECT_TRUE(ok.Result().Ok());
    EXPECT_EQ(ok.Result().body, "Alpha;1520;612;9,");
    EXPECT_EQ(ok.Result().contentType, "text/plain");
    // A 500 is still a complete reply: it is not Ok but keeps its status, whereas a call that got
    // no reply has status 0.
    EXPECT_FALSE(bad.Result().Ok());
    EXPECT_EQ(bad.Result().status, 500);
    EXPECT_EQ(net.InFlight(), 0u);
}

TEST_F(HttpServiceTest, FormGoesOutEncodedInItsOrder) {
    HttpService net(peer.Base());
    HttpCall call = net.Send(HttpRequest::Post(
        "/form", {{"player_name", "Beta Two&x=1"}, {"player_score", "0"}, {"z", "a;b,c%"}}));
    StepUntilDone(net, call);
    ASSERT_TRUE(call.Result().Ok());
    const auto seen = peer.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded");
    // The separators inside a value are escaped, so "Beta Two&x=1" stays one field and does not
    // become a second one named x. A space is sent as %20, not as a plus sign.
    EXPECT_EQ(seen[0].body, "player_name=Beta%20Two%26x%3D1&player_score=0&z=a%3Bb%2Cc%25");
}

TEST_F(HttpServiceTest, ReplyLongerThanTheCapFails) {
    HttpService net(peer.Base());
    // The two sizes stand on either side of the limit: 65536 bytes is the longest body accepted,
    // and one byte more fails the call instead of handing over a shortened body.
    HttpCall full = net.Send(HttpRequest::Get("/size/65536"));
    HttpCall over = net.Send(HttpRequest::Get("/size/65537"));
    StepUntilDone(net, full);
    StepUntilDone(net, over);
    EXPECT_TRUE(full.Result().Ok());
    EXPECT_EQ(full.Result().body.size(), 65536u);
    EXPECT_FALSE(over.Result().Ok());
    EXPECT_EQ(over.Result().error, "reply too large");
}

TEST_F(HttpServiceTest, RedirectsStayOnTheSameHostAndNeverCarryAForm) {
    HttpService net(peer.Base());
    HttpCall same = net.Send(HttpRequest::Get("/here"));
    HttpCall other = net.Send(HttpRequest::Get("/elsewhere"));
    HttpCall form = net.Send(HttpRequest::Post("/moved", {{"a", "1"}}));
    StepUntilDone(net, same);
    StepUntilDone(net, other);
    StepUntilDone(net, form);
    EXPECT_TRUE(same.Result().Ok());
    EXPECT_EQ(same.Result().body, "Alpha;1520;612;9,");
    EXPECT_EQ(other.Result().error, "redirect refused");
    EXPECT_EQ(form.Result().error, "redirect refused");
    for (const auto& r : peer.Requests()) EXPECT_NE(r.path, "/form");  // the form was not resent
}

TEST_F(HttpServiceTest, HungPeerTimesOutWhileFramesGoOn) {
    HttpLimits limits;
    // Short enough for a test, yet long enough for the quick request to end first.
    limits.totalTimeoutMs = 300;
    HttpService net(peer.Base(), limits);
    HttpCall hung = net.Send(HttpRequest::Get("/hang"));
    HttpCall quick = net.Send(HttpRequest::Get("/hello"));
    StepUntilDone(net, quick);
    EXPECT_TRUE(quick.Result().Ok());  // a hung request does not hold up the others
    EXPECT_FALSE(hung.Done());
    // Counts only the frames after the quick call ended. Some 300 ms at about 2 ms a frame allows
    // over a hundred, so asking for more than 10 leaves room for a slow machine.
    const int frames = StepUntilDone(net, hung);
    EXPECT_TRUE(hung.Done());
    EXPECT_GT(frames, 10);  // the frames kept coming while it hung
    EXPECT_FALSE(hung.Result().Ok());
    EXPECT_EQ(hung.Result().status, 0);
    EXPECT_FALSE(hung.Result().error.empty());
}

TEST_F(HttpServiceTest, DroppedCallIsCancelledAndNeverCompleted) {
    HttpService net(peer.Base());
    {
        HttpCall gone = net.Send(HttpRequest::Get("/hang"));
        net.Step();
        EXPECT_EQ(net.InFlight(), 1u);
    }
    // The block's end dropped the only HttpCall for the request; by the end of the next Step it
    // must no longer count as in flight.
    net.Step();
    EXPECT_EQ(net.InFlight(), 0u);
    // A detached request runs on and reports when it ends.
    int completions = 0;
    // A good result adds 1 and a failed one 100, so a total of exactly 1 rules out a failure, a
    // second delivery and no delivery at all.
    net.SendDetached(HttpRequest::Post("/form", {{"a", "1"}}),
                     [&completions](const HttpResult& r) { completions += r.Ok() ? 1 : 100; });
    for (int i = 0; i < 2000 && net.InFlight() > 0; ++i) {
        net.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(completions, 1);
}

// At quit an upload that ends within the grace is finished and delivered once; one that hangs is
// dropped when the grace is over, long before its own time-out; a call its asker dropped is not
// waited for at all.
TEST_F(HttpServiceTest, DrainAtQuitFinishesAnUploadWithinItsGraceOnly) {
    using Clock = std::chrono::steady_clock;
    struct Case {
        const char* path;
        std::chrono::milliseconds grace;
        bool ends;
    } cases[] = {{"/slow", std::chrono::milliseconds(3000), true},
                 {"/hangpost", std::chrono::milliseconds(300), false}};
    for (const Case& c : cases) {
        HttpService net(peer.Base());
        int completions = 0;
        net.SendDetached(HttpRequest::Post(c.path, {{"a", "1"}}),
                         [&completions](const HttpResult& r) { completions += r.Ok() ? 1 : 100; });
        const auto start = Clock::now();
        // Drain steps the service itself and tells whether everything ended within the grace. The
        // slow upload needs about 300 ms of its 3000; the hanging one uses up its 300 and gives
        // false, and its callback must not run.
        EXPECT_EQ(net.Drain(c.grace), c.ends) << c.path;
        const auto spent = Clock::now() - start;
        EXPECT_EQ(completions, c.ends ? 1 : 0) << c.path;
        // The extra second allows for a busy machine: the hanging case must take at least 300 ms
        // and less than 1300.
        EXPECT_LT(spent, c.grace + std::chrono::milliseconds(1000)) << c.path;
        if (!c.ends) {
            EXPECT_GE(spent, c.grace) << c.path;
        }
    }
    int posts = 0;
    // Each comparison adds 0 or 1. One request seen by the server shows that draining did not send
    // the upload twice.
    for (const auto& r : peer.Requests()) posts += r.path == "/slow";
    EXPECT_EQ(posts, 1);

    HttpService net(peer.Base());
    { HttpCall gone = net.Send(HttpRequest::Get("/hang")); }
    // Had Drain waited for the dropped call, it would have used the whole 5000 ms and returned
    // false.
    const auto start = Clock::now();
    EXPECT_TRUE(net.Drain(std::chrono::milliseconds(5000)));
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1000));
}

TEST(HttpServiceOffline, RefusedOrEmptyAddressFailsAtOnce) {
    // In turn: no address, plain http to a distant host, a scheme other than http or https, and an
    // address carrying a user name and password.
    for (const char* base :
         {"", "http://example.com", "ftp://127.0.0.1/", "https://user:pw@x.org"}) {
        HttpService net(base);
        EXPECT_FALSE(net.Online()) << base;
        // No Step follows, because an offline service completes the call inside Send and puts
        // nothing in flight.
        HttpCall call = net.Send(HttpRequest::Get("/morvane-hs/get_highscore_savage.php"));
        EXPECT_TRUE(call.Done()) << base;
        EXPECT_EQ(call.Result().error, "offline") << base;
        EXPECT_EQ(net.InFlight(), 0u);
    }
}

TEST(HttpServiceDeadPeer, ClosedPortFailsWithoutAStatus) {
    const int port = ClosedPort();
    HttpService net("http://127.0.0.1:" + std::to_string(port));
    // The address itself is acceptable, so this failure arrives through Step like a time-out does.
    // Only the presence of an error text is checked, not its wording.
    HttpCall call = net.Send(HttpRequest::Get("/x"));
    StepUntilDone(net, call);
    ASSERT_TRUE(call.Done());
    EXPECT_EQ(call.Result().status, 0);
    EXPECT_FALSE(call.Result().error.empty());
}

}  // namespace
