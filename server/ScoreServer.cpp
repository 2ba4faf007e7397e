/*
 * Ties the HTTP loop to the score store. Handle runs on the loop's thread and sends a request to a
 * table, to the upload or to the fixed 404. Tables come from the reply cache, or from the store on
 * a miss, and are answered before the handler returns. Uploads pass the rate limiter and the form
 * parser, then go to the commit queue, whose callback makes the cached tables stale and answers.
 * The fixed replies are built once and shared by all requests.
 */
#include "server/ScoreServer.h"

#include <chrono>
#include <ctime>
#include <string_view>
#include <unordered_map>

#include "server/ScoreTables.h"
#include "server/UploadForm.h"

namespace scores {

namespace {

// One slot per table, then the champion's.
constexpr size_t kChampionSlot = kTables.size();

const std::unordered_map<std::string_view, size_t>& SlotsByPath() {
    static const auto slots = [] {
        std::unordered_map<std::string_view, size_t> map;
        for (size_t i = 0; i < kTables.size(); ++i) map.emplace(kTables[i].path, i);
        map.emplace(kChampionPath, kChampionSlot);
        return map;
    }();
    return slots;
}

Window WindowOf(size_t slot) {
    return slot == kChampionSlot ? Window::Day : kTables[slot].window;
}

// Text as the log shows it: printable ASCII only, so a request cannot write lines of its own.
void AppendPrintable(std::string& out, std::string_view text) {
    constexpr size_t kMax = 200;
    for (char c : text.substr(0, kMax)) out += (c >= 0x21 && c <= 0x7e) ? c : '?';
    if (text.size() > kMax) out += "...";
}

// Made once a second: a busy server logs thousands of lines in the same second.
std::string_view UtcStamp(int64_t ms) {
    // Each thread has its own buffer, so the view returned needs no lock; it changes when the same
    // thread formats a later second.
    thread_local std::time_t lastSecond = -1;
    thread_local char text[32];
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    if (seconds != lastSecond) {
        std::tm tm{};
        gmtime_r(&seconds, &tm);
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
        lastSecond = seconds;
    }
    return text;
}

}  // namespace

int64_t SystemClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Members are initialised in the order they are declared, so limiter_ has to be declared before
// tooMany_, which asks it for the retry time. The cache gets one slot more than there are tables,
// for the champion.
ScoreServer::ScoreServer(ScoreStore& store, ServerConfig config, Clock clock, LogSink log)
    : store_(store),
      config_(config),
      clock_(std::move(clock)),
      log_(std::move(log)),
      limiter_(config.uploadsPerMinute, config.uploadBurst),
      cache_(kTables.size() + 1),
      loop_(
          HttpLoopConfig{kMaxUploadBytes}, [this](const HttpRequest& req) { Handle(req); },
          [this](const HttpExchange& exchange) { LogRequest(exchange); }),
      commits_(store),
      stored_(MakeHttpReply(200, "OK")),
      unavailable_(MakeHttpReply(500, "store unavailable")),
      tooMany_(
          MakeHttpReply(429, "too many uploads",
                        "Retry-After: " + std::to_string(limiter_.RetryAfterSeconds()) + "\r\n")),
      notFound_(MakeHttpReply(404, "not found")) {}

int ScoreServer::Bind(const std::string& host, int port) {
    return loop_.Bind(host, port);
}

bool ScoreServer::Run() {
    return loop_.Run();
}

void ScoreServer::Stop() {
    loop_.Stop();
}

void ScoreServer::Handle(const HttpRequest& req) {
    if (req.method == "GET") {
        const auto found = SlotsByPath().find(req.path);
        if (found != SlotsByPath().end()) return AnswerTable(req, found->second);
    } else if (req.method == "POST" && req.path == kUploadPath) {
        return Upload(req);
    }
    // Also reached by a GET of the upload path, unless a table has that path, and by methods other
    // than GET and POST.
    loop_.Answer(req.connection, notFound_);
}

void ScoreServer::AnswerTable(const HttpRequest& req, size_t slot) {
    // The clock counts milliseconds, the windows whole seconds.
    const int64_t now = clock_() / 1000;
    std::shared_ptr<const HttpReply> reply = cache_.Find(slot, WindowStart(WindowOf(slot), now));
    if (!reply) {
        try {
            reply = MakeReply(slot, now);
        } catch (const StoreError& e) {
            log_(std::string("store: ") + e.what());
            // The failure reply is not put in the cache, so the next request asks the store again.
            reply = unavailable_;
        }
    }
    loop_.Answer(req.connection, std::move(reply));
}

std::shared_ptr<const HttpReply> ScoreServer::MakeReply(size_t slot, int64_t now) {
    // If this reads 5 and a commit raises it to 6 during the query, the reply is kept under 5 and
    // the next Find misses it.
    const uint64_t generation = cache_.Generation();
    const int64_t windowStart = WindowStart(WindowOf(slot), now);
    std::shared_ptr<const HttpReply> reply;
    if (slot == kChampionSlot) {
        const std::vector<ScoreRow> best = store_.Top({windowStart, std::nullopt, 1});
        // The 404 is cached like a table, so an empty day does not cost a query per request.
        reply = best.empty() ? MakeHttpReply(404, "nobody has played today")
                             : MakeHttpReply(200, FormatChampion(best.front()));
    } else {
        reply = MakeHttpReply(200, FormatTable(store_.Top(QueryFor(kTables[slot], now))));
    }
    cache_.Keep(slot, windowStart, generation, reply);
    return reply;
}

// The commit callback captures only the connection number, because the request's views end when
// this handler returns.
void ScoreServer::Upload(const HttpRequest& req) {
    const int64_t nowMs = clock_();
    // Asked before the body is parsed, so a malformed upload uses up allowance too.
    if (config_.rateLimit && !limiter_.Allow(std::string(req.remoteAddr), nowMs)) {
        return loop_.Answer(req.connection, tooMany_);
    }
    UploadParse parsed = ParseUpload(req.body);
    if (!parsed.run) return loop_.Answer(req.connection, MakeHttpReply(400, parsed.error));
    StoredRun& run = *parsed.run;
    run.name = StoredName(run.name);
    run.arrivedAt = nowMs / 1000;
    // Answered from the commit's thread, once the run is in the store (or the store failed).
    commits_.Add(std::move(run), [this, connection = req.connection](const std::string& error) {
        if (error.empty()) {
            // Must come before the answer: a client that has read its OK and then asks for a table
            // must not get the reply cached before its run.
            cache_.DropAll();
            return loop_.Answer(connection, stored_);
        }
        log_("store: " + error);
        loop_.Answer(connection, unavailable_);
    });
}

void ScoreServer::LogRequest(const HttpExchange& exchange) const {
    // Reused by each thread, so its capacity carries over and most lines need no allocation.
    thread_local std::string line;
    line.clear();
    line += UtcStamp(clock_());
    line += ' ';
    AppendPrintable(line, exchange.remoteAddr);
    line += ' ';
    AppendPrintable(line, exchange.method);
    line += ' ';
    AppendPrintable(line, exchange.path);
    line += ' ';
    line += std::to_string(exchange.status);
    line += ' ';
    line += std::to_string(exchange.bodyBytes);
    log_(line);
}

}  // namespace scores
