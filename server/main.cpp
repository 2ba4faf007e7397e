// emberline-scores: the score server the game's online tables talk to.
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "server/BufferedLog.h"
#include "server/ScoreServer.h"
#include "server/ServerOptions.h"
#include "server/StoreAddress.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = scores::ParseOptions({argv + 1, argv + argc}, error);
    if (!options) {
        std::fprintf(stderr, "emberline-scores: %s\n%s", error.c_str(), scores::kUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(scores::kUsage, stdout);
        return 0;
    }
    // SIGTERM and SIGINT are taken by one thread that stops the server; every other thread
    // (the request pool included) inherits the blocked mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    scores::BufferedLog log(stderr);
    const auto logLine = [&log](const std::string& line) { log.Line(line); };
    const std::string shownDb = scores::RedactedAddress(options->db);
    std::unique_ptr<scores::ScoreStore> store;
    try {
        store = scores::OpenScoreStore(options->db);
    } catch (const scores::StoreError& e) {
        std::fprintf(stderr, "emberline-scores: %s: %s\n", shownDb.c_str(), e.what());
        return 2;
    }
    scores::ScoreServer server(*store, options->config, scores::SystemClockMs, logLine);
    const int port = server.Bind(options->bind, options->port);
    if (port < 0) {
        std::fprintf(stderr, "emberline-scores: cannot listen on %s:%d\n", options->bind.c_str(),
                     options->port);
        return 2;
    }
    logLine("emberline-scores: listening on http://" + options->bind + ":" + std::to_string(port) +
            " with " + (scores::IsPostgresAddress(options->db) ? "postgresql " : "sqlite ") +
            shownDb);

    std::atomic<bool> signalled = false;
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        signalled = true;
        server.Stop();
    });
    const bool served = server.Run();
    // Run can also end on its own: wake the stopper so it can be joined.
    if (!signalled) pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    logLine("emberline-scores: stopped");
    return served ? 0 : 1;
}
