// The network service's cost per frame: Step with nothing in flight, and with a table GET, an
// upload and the champion GET in flight at once (the peer holds every reply back, so the three
// stay in flight for the whole measurement).
#include <benchmark/benchmark.h>

#include "engine/net/HttpService.h"
#include "tests/support/HttpPeer.h"

namespace {

void BM_NetStepIdle(benchmark::State& state) {
    ember::HttpService net("http://127.0.0.1:9");
    for (auto _ : state) net.Step();
}
BENCHMARK(BM_NetStepIdle);

void BM_NetStepThreeInFlight(benchmark::State& state) {
    HttpPeer peer;
    peer.Hang("/morvane-hs/get_highscore_savage.php");
    peer.Hang("/morvane-hs/get_highscore_day_single_savage_update.php");
    peer.Server().Post("/morvane-hs/send_score_savage.php",
                       [&peer](const httplib::Request&, httplib::Response& res) {
                           while (!peer.release)
                               std::this_thread::sleep_for(std::chrono::milliseconds(5));
                           res.set_content("OK", "text/plain");
                       });
    peer.Start();
    ember::HttpLimits limits;
    limits.totalTimeoutMs = 600000;
    ember::HttpService net(peer.Base(), limits);
    ember::HttpCall table =
        net.Send(ember::HttpRequest::Get("/morvane-hs/get_highscore_savage.php"));
    ember::HttpCall champion =
        net.Send(ember::HttpRequest::Get("/morvane-hs/get_highscore_day_single_savage_update.php"));
    net.SendDetached(
        ember::HttpRequest::Post("/morvane-hs/send_score_savage.php", {{"player_name", "Alpha"},
                                                                       {"player_score", "1520"},
                                                                       {"player_time", "612"},
                                                                       {"player_hero", "9"},
                                                                       {"player_win", "0"},
                                                                       {"player_exp", "40"}}));
    // Let the three connect and send before measuring the frames that wait for the replies.
    for (int i = 0; i < 200; ++i) {
        net.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (auto _ : state) net.Step();
    state.counters["inFlight"] = static_cast<double>(net.InFlight());
    peer.release = true;
}
BENCHMARK(BM_NetStepThreeInFlight);

}  // namespace

BENCHMARK_MAIN();
